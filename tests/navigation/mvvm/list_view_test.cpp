/*
 * Tests that ListView keeps one item object per view model in step with an observable collection.
 * Elements derive from Entry and may be view models, plain entries or null; a change to the
 * collection is passed on to the list, which creates, moves or destroys objects made from the item
 * template. Results are read in two ways, as children of the list parent and as the list's own
 * cache, and the two must agree in order. ScriptedSource sends hand-made changes where a real
 * collection would not produce them.
 */
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "navigation/mvvm/ListView.h"
#include "navigation/mvvm/MissingComponentError.h"
#include "navigation/mvvm/NotImplementedError.h"
#include "navigation/mvvm/ObservableCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Brambly::Library::MVVM;

namespace ListViewTest {

// Elements of a mixed collection: view models and plain entries.
struct Entry {
    // The virtual destructor makes Entry polymorphic, which is what allows the real type of an
    // element to be found through an Entry pointer.
    virtual ~Entry() = default;
};
// An element that is no view model, so the list has no item to build for it.
struct Plain : Entry {};

// Derives from both bases: Entry lets it into the mixed collection, ViewModelBase lets it be
// shown.
class WordViewModel : public ViewModelBase, public Entry {
public:
    explicit WordViewModel(std::string word_ = {}) : word(std::move(word_)) {}
    std::string word;
};

class WordView : public ViewBase<WordViewModel> {
public:
    using ViewBase<WordViewModel>::ViewModelUpdated;
    // Records the word at the moment of the update, so a test sees what the view was last told and
    // not what the model holds now. Without a view model the text is empty.
    void ViewModelUpdated() override { shown = ViewModel() ? ViewModel()->word : std::string(); }
    std::string shown;
};

class HeaderView : public ViewBase<WordViewModel> {
public:
    using ViewBase<WordViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override {}
};

// A source that reports whatever change a test hands it.
class ScriptedSource : public IObservableCollection {
public:
    // Reports no elements and throws on access, so a list can handle a sent change only from the
    // items carried in the change itself.
    std::size_t Count() const override { return 0; }
    CollectionItem ItemAt(std::size_t) const override { throw std::out_of_range("empty"); }
    void Send(const CollectionChange& change) { Raise(change); }
};

CollectionItem ItemOf(const std::shared_ptr<WordViewModel>& model) { return {model, model, "WordViewModel"}; }

using Words = ObservableCollection<std::shared_ptr<Entry>>;

std::shared_ptr<WordViewModel> Word(const std::string& word) { return std::make_shared<WordViewModel>(word); }

class ListViewFixture : public ::testing::Test {
protected:
    // The template and the naming option are set before the frame is stepped, so they are in place
    // when the component first runs.
    ListView* MakeList(bool renameItems = false) {
        auto* list = Engine::GameObject::Create("List")->AddComponent<ListView>();
        list->itemTemplate = itemTemplate;
        list->renameItems = renameItems;
        app.Step();
        return list;
    }

    // "name=word" of every child of the list parent, in child order.
    static std::vector<std::string> Children(const ListView& list) {
        std::vector<std::string> seen;
        const Engine::RectTransform& parent = *list.ListTransform();
        for (int i = 0; i < parent.childCount(); ++i) seen.push_back(Describe(parent.GetChild(i).gameObject()));
        return seen;
    }
    // The same for the cached item objects, in cache order.
    static std::vector<std::string> Cache(const ListView& list) {
        std::vector<std::string> seen;
        for (const auto& item : list) seen.push_back(Describe(*item));
        return seen;
    }
    static std::string Describe(const Engine::GameObject& object) {
        // Objects without a WordView are shown as "-", which keeps foreign children such as a
        // header visible in the comparison.
        const auto* view = object.GetComponent<WordView>();
        return object.name() + "=" + (view != nullptr ? view->shown : std::string("-"));
    }
    // Child order and cache agree and hold these words.
    static void ExpectWords(const ListView& list, const std::vector<std::string>& words) {
        // The "(Clone)" names hold for lists made without `renameItems`; renamed items have to be
        // compared through Children() directly.
        std::vector<std::string> expected;
        for (const auto& word : words) expected.push_back("Item(Clone)=" + word);
        EXPECT_EQ(Children(list), expected);
        EXPECT_EQ(Cache(list), expected);
    }

    // Declared first, so the application is created before the other members and destroyed after
    // them.
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    Engine::LogCapture log;
    Engine::PrefabPtr itemTemplate =
        std::make_shared<Engine::Prefab>("Item", [](Engine::GameObject& root) { root.AddComponent<WordView>(); });
};

TEST_F(ListViewFixture, SourceChangesKeepChildrenAndCacheInItemOrder) {
    ListView* list = MakeList();
    auto words = std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast"), Word("Baum"), Word("Dach")});
    list->SetItemsSource(words);
    ExpectWords(*list, {"Ast", "Baum", "Dach"});

    words->Insert(1, Word("Ei"));
    ExpectWords(*list, {"Ast", "Ei", "Baum", "Dach"});
    words->Add(Word("Fuß"));
    ExpectWords(*list, {"Ast", "Ei", "Baum", "Dach", "Fuß"});
    words->RemoveAt(2);
    // a removed item leaves the list parent at once
    ExpectWords(*list, {"Ast", "Ei", "Dach", "Fuß"});
    words->Set(0, Word("Äpfel"));
    ExpectWords(*list, {"Äpfel", "Ei", "Dach", "Fuß"});
    // The target index counts after the element has been taken out: without "Äpfel" the rest is
    // Ei, Dach, Fuß, and position 2 lies between Dach and Fuß.
    words->Move(0, 2);
    ExpectWords(*list, {"Ei", "Dach", "Äpfel", "Fuß"});
    words->Move(3, 0);
    ExpectWords(*list, {"Fuß", "Ei", "Dach", "Äpfel"});
    words->Clear();
    ExpectWords(*list, {});
    EXPECT_EQ(list->GetItemCount(), 0);

    // A null element gets no item during a rebuild, so three elements give two items.
    list->SetItemsSource(
        std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Gans"), nullptr, Word("Hut")}));
    ExpectWords(*list, {"Gans", "Hut"});
    EXPECT_EQ(list->GetItems().size(), 2u);
}

TEST_F(ListViewFixture, ElementsWithoutAnItemDoNotShiftLaterChanges) {
    ListView* list = MakeList();
    auto words = std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast"), nullptr, Word("Dach")});
    list->SetItemsSource(words);
    // From here element and item positions differ. The collection is now Plain, Ast, null, Dach,
    // while the list shows Ast at 0 and Dach at 1. A plain entry that arrives as a change is
    // skipped with a warning.
    words->Insert(0, std::make_shared<Plain>());
    EXPECT_TRUE(log.Contains("An item of type ListViewTest::Plain could not be cast to ViewModelBase!",
                             Engine::LogLevel::Warning));
    words->Add(nullptr);
    ExpectWords(*list, {"Ast", "Dach"});

    // The collection holds Plain, Ast, null, Dach, null. Index 4 is behind Dach, which is item
    // position 2, as two of the four elements before it have no item.
    words->Insert(4, Word("Ei"));
    ExpectWords(*list, {"Ast", "Dach", "Ei"});
    // Element 3 is Dach, shown as item 1. Using the index unchanged would miss it, since the list
    // has just three items.
    words->RemoveAt(3);
    ExpectWords(*list, {"Ast", "Ei"});
    words->Move(3, 0);
    ExpectWords(*list, {"Ei", "Ast"});
    // The elements are Ei, Plain, Ast, null, null at this point. The last one turns into a view
    // model, so the replacement has to add an item behind Ast.
    words->Set(4, Word("Gans"));
    // an element that had no item gets one when replaced by a view model
    ExpectWords(*list, {"Ei", "Ast", "Gans"});
    words->Set(2, nullptr);
    ExpectWords(*list, {"Ei", "Gans"});
}

TEST_F(ListViewFixture, AnAddWithoutStartingIndexAppends) {
    ListView* list = MakeList();
    auto scripted = std::make_shared<ScriptedSource>();
    list->SetItemsSource(scripted);
    scripted->Send({CollectionChangeAction::Add, {ItemOf(Word("Ast"))}, 0, {}, -1});
    // The -1 in third place says that the change has no position. The item goes to the end, here
    // behind Ast.
    scripted->Send({CollectionChangeAction::Add, {ItemOf(Word("Baum"))}, -1, {}, -1});
    ExpectWords(*list, {"Ast", "Baum"});
}

TEST_F(ListViewFixture, ReplacingAnItemWhoseObjectWasDestroyedGivesItANewOne) {
    ListView* list = MakeList();
    auto words = std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast"), Word("Baum"), Word("Dach")});
    list->SetItemsSource(words);
    // Destroys Ast's object behind the list's back while the element stays in the collection.
    // Removing element 1 must still hit Baum, and replacing element 0 must build a new object in
    // front of Dach.
    Engine::Object::DestroyImmediate(list->GetItems().front());
    words->RemoveAt(1);
    words->Set(0, Word("Gans"));
    ExpectWords(*list, {"Gans", "Dach"});
}

TEST_F(ListViewFixture, RenamedItemsCarryTheirChildPosition) {
    ListView* list = MakeList(true);
    list->SetItemsSource(
        std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast"), Word("Baum"), Word("Dach")}));
    EXPECT_EQ(Children(*list), std::vector<std::string>({"Item(0)=Ast", "Item(1)=Baum", "Item(2)=Dach"}));
    // Replaces the source within the same frame. Numbering has to start again at 0 and not
    // continue after the three items just removed.
    list->SetItemsSource(std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ei")}));
    EXPECT_EQ(Children(*list), std::vector<std::string>({"Item(0)=Ei"}))
        << "the items removed in this frame do not count";
}

TEST_F(ListViewFixture, ChangesOfSeveralItemsAndUnknownActionsFail) {
    ListView* list = MakeList();
    auto words = std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast")});
    list->SetItemsSource(words);
    // AddRange reports both elements in one change. The exception passes through the collection to
    // the caller, and no item is made for either word.
    try {
        words->AddRange({Word("Baum"), Word("Dach")});
        FAIL() << "two added items must fail";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "More than one added item at a time is not yet supported.");
    }
    ExpectWords(*list, {"Ast"});

    auto scripted = std::make_shared<ScriptedSource>();
    list->SetItemsSource(scripted);
    const CollectionItem item{std::make_shared<int>(1), Word("X"), "WordViewModel"};
    const struct {
        CollectionChange change;
        const char* message;
    } failures[] = {
        {{CollectionChangeAction::Remove, {}, -1, {item, item}, 0},
         "More than one removed item at a time is not yet supported."},
        {{CollectionChangeAction::Move, {item, item}, 1, {item, item}, 0},
         "More than one moved item at a time is not yet supported."},
        {{static_cast<CollectionChangeAction>(7), {}, -1, {}, -1}, "Unhandled value of 7."},
    };
    for (const auto& failure : failures) {
        try {
            scripted->Send(failure.change);
            ADD_FAILURE() << failure.message;
        } catch (const NotImplementedError& e) {
            EXPECT_STREQ(e.what(), failure.message);
        }
    }
    // A single removed item is supported, but this list is empty, so there is nothing at index 0
    // to remove.
    EXPECT_THROW(scripted->Send({CollectionChangeAction::Remove, {}, -1, {item}, 0}), std::out_of_range);
}

TEST_F(ListViewFixture, RebuildRefusesElementsThatAreNoViewModels) {
    ListView* list = MakeList();
    try {
        // Unlike a single inserted element, which is skipped with a warning, a plain entry in a
        // newly assigned source throws.
        list->SetItemsSource(
            std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast"), std::make_shared<Plain>()}));
        FAIL() << "a plain entry must fail the rebuild";
    } catch (const InvalidCastError& e) {
        EXPECT_STREQ(e.what(), "An item of type ListViewTest::Plain could not be cast to ViewModelBase!");
    }
}

TEST_F(ListViewFixture, TemplateWithoutAViewFails) {
    ListView* list = MakeList();
    list->itemTemplate = std::make_shared<Engine::Prefab>("Bare", [](Engine::GameObject&) {});
    try {
        // The object is created before its view is looked up. After the failure it remains a child
        // of the list parent but is not counted as an item.
        list->SetItemsSource(std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast")}));
        FAIL() << "an item without a view must fail";
    } catch (const MissingComponentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Bare(Clone)"), std::string::npos) << message;
        EXPECT_NE(message.find("IView"), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with("Cannot assign a view model!")) << message;
    }
    EXPECT_EQ(list->ListTransform()->childCount(), 1) << "the new object stays";
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(ListViewFixture, FilterTemplateLeavesOtherChildrenAlone) {
    ListView* list = MakeList();
    Engine::GameObject* header = Engine::GameObject::Create("Header", list->gameObject());
    // The header has a view for the same view model type as the items, so it would be lost if the
    // filter went by that type alone.
    header->AddComponent<HeaderView>();
    Engine::GameObject::Create("Decoration", list->gameObject())->SetActive(false);

    list->filterTemplate = itemTemplate;
    list->SetItemsSource(std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast")}));
    // The second source forces a clean-up: Ast was made from the filter template and goes, while
    // the header and the inactive decoration stay in front.
    list->SetItemsSource(std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Baum")}));
    EXPECT_EQ(Children(*list), std::vector<std::string>({"Header=-", "Decoration=-", "Item(Clone)=Baum"}));

    list->filterTemplate = nullptr;
    list->SetItemsSource(nullptr);
    EXPECT_TRUE(Children(*list).empty()) << "without a filter every child, inactive ones too, is removed";
}

TEST_F(ListViewFixture, ListParentAndViewModelReplacement) {
    ListView* list = MakeList();
    list->SetItemsSource(std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast"), Word("Baum")}));
    // An inactive item must move to the new parent along with the active one.
    list->ListTransform()->GetChild(1).gameObject().SetActive(false);
    Engine::GameObject* content = Engine::GameObject::Create("Content");
    list->SetListTransform(content->transform());
    EXPECT_EQ(list->gameObject().transform().childCount(), 0);
    EXPECT_EQ(content->transform().childCount(), 2);
    ExpectWords(*list, {"Ast", "Baum"});

    auto replacement = std::make_shared<ListViewModel>();
    auto words = std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Dach")});
    // The source is filled before the view model is handed over, so the list has to build Dach
    // from what is already there and not from a change event.
    replacement->SetItemsSource(words);
    list->SetViewModel(replacement);
    // Replacing the view model is logged as an error but still carried out.
    EXPECT_TRUE(log.Contains(ListView::REPLACED_VIEW_MODEL, Engine::LogLevel::Error));
    ExpectWords(*list, {"Dach"});
    words->Add(Word("Ei"));
    // the list follows the changes of its new view model
    ExpectWords(*list, {"Dach", "Ei"});
}

TEST_F(ListViewFixture, DestroyedListLetsGoOfItsSource) {
    ListView* list = MakeList();
    auto words = std::make_shared<Words>(std::vector<std::shared_ptr<Entry>>{Word("Ast")});
    list->SetItemsSource(words);
    // Holds on to the view model beyond the life of the list, so that its cleared source can be
    // checked.
    const auto model = list->ViewModel();
    Engine::Object::DestroyImmediate(&list->gameObject());
    EXPECT_EQ(model->ItemsSource(), nullptr);
    EXPECT_EQ(words->CollectionChanged().HandlerCount(), 0u);
    // With no handler left, this change must not reach the destroyed list.
    words->Add(Word("Baum"));
}

}
