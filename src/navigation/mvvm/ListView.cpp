/*
 * Keeps one instantiated item object per view model of an observable collection. A full update
 * clears the list parent and rebuilds it from the source, while single changes arrive through the
 * view model's CollectionChanged event and touch only the objects concerned. _itemCache holds the
 * item objects in source order but skips elements that are not view models, so source indices must
 * be converted to cache indices first. Those conversions read the source as it is after the
 * change.
 */
#include "navigation/mvvm/ListView.h"

#include "engine/core/Log.h"
#include "navigation/mvvm/MissingComponentError.h"
#include "navigation/mvvm/NotImplementedError.h"

#include <stdexcept>
#include <string>

namespace Brambly::Library::MVVM {

namespace {

// Decides which elements take up a cache position. Adding and index counting must both use this
// test, or cache and source would drift apart.
bool Accepted(const CollectionItem& item) { return item.viewModel != nullptr; }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as the loop would then never end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}

// The static empty pointer gives the returned reference something to refer to when there is no
// view model.
const std::shared_ptr<IObservableCollection>& ListView::ItemsSource() const {
    static const std::shared_ptr<IObservableCollection> none;
    return _viewModel ? _viewModel->ItemsSource() : none;
}

void ListView::SetItemsSource(std::shared_ptr<IObservableCollection> itemsSource) {
    if (_viewModel) _viewModel->SetItemsSource(std::move(itemsSource));
}

// Logs an error on each call but still carries out the swap. The handler leaves the old view model
// before the base class takes the new one.
void ListView::SetViewModel(std::shared_ptr<ListViewModel> viewModel) {
    Engine::Log::Error(REPLACED_VIEW_MODEL);
    Unsubscribe();
    ViewBase<ListViewModel>::SetViewModel(std::move(viewModel));
    Subscribe();
}

// An entry is null when its object was destroyed without going through the list.
std::vector<Engine::GameObject*> ListView::GetItems() const {
    std::vector<Engine::GameObject*> items;
    for (const auto& item : _itemCache) items.push_back(item.Get());
    return items;
}

// Moves the existing children along; taking child 0 each time works because every move makes the
// next child the first.
void ListView::SetListTransform(Engine::RectTransform& newParent) {
    EnsureListTransform();
    Engine::RectTransform* current = _listTransform.Get();
    if (current == &newParent) return;
    while (current->childCount() > 0) current->GetChild(0).SetParent(newParent, true);
    _listTransform = &newParent;
}

void ListView::Awake() { EnsureListTransform(); }

void ListView::Start() {
    ViewBase<ListViewModel>::Start();
    Subscribe();
}

void ListView::OnDestroy() {
    ViewBase<ListViewModel>::OnDestroy();
    // Unsubscribing comes before the source is cleared, so a change reported by that clearing does
    // not reach this list.
    Unsubscribe();
    if (_viewModel) _viewModel->SetItemsSource(nullptr);
}

// Removing before adding keeps a single registration when SetViewModel has already subscribed
// before Start. _subscribedTo remembers which view model carries the handler, so Unsubscribe finds
// it even after _viewModel has changed.
void ListView::Subscribe() {
    if (!_viewModel) return;
    _subscribedTo = _viewModel;
    _subscribedTo->CollectionChanged.Remove(this, &ListView::OnCollectionChanged);
    _subscribedTo->CollectionChanged.Add(this, &ListView::OnCollectionChanged);
}

void ListView::Unsubscribe() {
    if (_subscribedTo) _subscribedTo->CollectionChanged.Remove(this, &ListView::OnCollectionChanged);
    _subscribedTo.reset();
}

void ListView::EnsureListTransform() {
    if (!_listTransform) _listTransform = &transform();
}

void ListView::ViewModelUpdated() {
    EnsureListTransform();
    Engine::RectTransform& parent = *_listTransform;
    // Runs backwards because RemoveItem takes the child out of the parent, which would shift later
    // children under a rising index. Children that IsListItem rejects stay.
    for (int i = parent.childCount() - 1; i >= 0; --i) RemoveItem(parent.GetChild(i).gameObject());
    const auto& source = ItemsSource();
    if (!source) return;
    for (std::size_t i = 0; i < source->Count(); ++i) {
        const CollectionItem item = source->ItemAt(i);
        // Empty elements are skipped, but one that is not a view model makes AddItem throw here,
        // whereas the Add event only logs a warning.
        if (!item.IsNone()) AddItem(item, -1);
    }
}

void ListView::OnCollectionChanged(const CollectionChange& change) {
    switch (change.action) {
        case CollectionChangeAction::Add: {
            if (change.newItems.size() > 1) throw NotImplementedError(MULTIPLE_ADDED);
            if (change.newItems.empty() || change.newItems[0].IsNone()) return;
            const CollectionItem& item = change.newItems[0];
            if (!Accepted(item)) {
                Engine::Log::Warning(NotAViewModel(item));
                return;
            }
            // An add that names no position appends.
            AddItem(item, change.newStartingIndex < 0 ? -1 : CacheIndexOf(change.newStartingIndex));
            return;
        }
        case CollectionChangeAction::Remove:
            if (change.oldItems.size() > 1) throw NotImplementedError(MULTIPLE_REMOVED);
            // The old index still works after the removal, since only the elements before it are
            // counted and those have not moved.
            if (!change.oldItems.empty() && Accepted(change.oldItems[0]))
                RemoveCachedAt(CacheIndexOf(change.oldStartingIndex));
            return;
        // An element that is not a view model has no item object, so a replacement may swap a view
        // model, remove an object, add one or do nothing.
        case CollectionChangeAction::Replace: {
            if (change.newItems.empty() || change.oldItems.empty()) return;
            const CollectionItem& item = change.newItems[0];
            const int at = CacheIndexOf(change.oldStartingIndex);
            const bool had = Accepted(change.oldItems[0]);
            if (!item.IsNone() && !Accepted(item)) Engine::Log::Warning(NotAViewModel(item));
            if (had && Accepted(item)) {
                Engine::GameObject* object = _itemCache.at(static_cast<std::size_t>(at)).Get();
                IView* view = object != nullptr ? object->GetComponent<IView>() : nullptr;
                if (view != nullptr) {
                    // The item object is kept and only shows another view model, so its place in
                    // the list does not change.
                    view->SetIViewModel(item.viewModel);
                    return;
                }
                // The item object went from under the list: a new one takes its place.
                RemoveCachedAt(at);
                AddItem(item, at);
            } else if (had)
                RemoveCachedAt(at);
            else if (Accepted(item))
                AddItem(item, at);
            return;
        }
        case CollectionChangeAction::Move:
            if (change.newItems.size() > 1 || change.oldItems.size() > 1) throw NotImplementedError(MULTIPLE_MOVED);
            if (!change.newItems.empty() && Accepted(change.newItems[0])) {
                MoveCached(CacheIndexBeforeMove(change.oldStartingIndex, change.newStartingIndex),
                           CacheIndexOf(change.newStartingIndex));
            }
            return;
        case CollectionChangeAction::Reset:
            // Works from the cache alone, so other children of the list parent stay. Each entry is
            // popped before its object is destroyed, and entries whose object is already gone are
            // just dropped.
            while (!_itemCache.empty()) {
                Engine::GameObject* object = _itemCache.back().Get();
                _itemCache.pop_back();
                if (object == nullptr) continue;
                object->SetActive(false);
                object->transform().SetParent(nullptr, false);
                Engine::Object::Destroy(object);
            }
            return;
    }
    // Every case above returns, so this is reached only by a value outside the enumeration.
    throw NotImplementedError("Unhandled value of " + std::to_string(static_cast<int>(change.action)) + ".");
}

// A position of -1 appends; otherwise it serves as both sibling index and cache index. Throws when
// the element is not a view model, the template is missing or the new object has no view.
void ListView::AddItem(const CollectionItem& item, int position) {
    if (!Accepted(item)) throw InvalidCastError(NotAViewModel(item));
    if (!itemTemplate) throw std::logic_error("ListView " + gameObject().name() + " has no item template.");
    EnsureListTransform();
    Engine::GameObject* object = itemTemplate->Instantiate(*_listTransform);
    if (object == nullptr) return;
    if (position >= 0) object->transform().SetSiblingIndex(position);
    // Comes after the object has been placed, so the number is its final sibling index: a name
    // like "Row(Clone)" at index 2 becomes "Row(2)".
    if (renameItems) {
        std::string name = object->name();
        ReplaceAll(name, "Clone", std::to_string(object->transform().GetSiblingIndex()));
        object->SetName(std::move(name));
    }
    IView* view = object->GetComponent<IView>();
    if (view == nullptr) {
        throw MissingComponentError("There is no component implementing " + Engine::TypeName<IView>() +
                                    " on the object " + object->name() + ". Cannot assign a view model!");
    }
    view->SetIViewModel(item.viewModel);
    const Engine::Ref<Engine::GameObject> ref(object);
    if (position < 0 || position >= GetItemCount())
        _itemCache.push_back(ref);
    else
        _itemCache.insert(_itemCache.begin() + position, ref);
}

void ListView::RemoveItem(Engine::GameObject& object) {
    if (!IsListItem(object)) return;
    std::erase(_itemCache, Engine::Ref<Engine::GameObject>(object));
    object.SetActive(false);
    // Out of the list parent at once: positions of items added in this frame must not count it.
    object.transform().SetParent(nullptr, false);
    Engine::Object::Destroy(object);
}

// If the object is already gone, its dead entry is still erased, so later entries keep matching
// the source. An index outside the cache throws std::out_of_range.
void ListView::RemoveCachedAt(int cacheIndex) {
    Engine::GameObject* object = _itemCache.at(static_cast<std::size_t>(cacheIndex)).Get();
    if (object != nullptr)
        RemoveItem(*object);
    else
        _itemCache.erase(_itemCache.begin() + cacheIndex);
}

// The target index counts positions after the moved entry has been taken out: moving 0 to 1 in A,
// B, C gives B, A, C.
void ListView::MoveCached(int from, int to) {
    const Engine::Ref<Engine::GameObject> moved = _itemCache.at(static_cast<std::size_t>(from));
    _itemCache.erase(_itemCache.begin() + from);
    _itemCache.insert(_itemCache.begin() + std::min(to, GetItemCount()), moved);
    if (moved) moved->transform().SetSiblingIndex(to);
}

// Without a filter every child counts as an item. With one, the child's view must have exactly the
// run-time type of the filter's view; a derived type does not match, and a filter without a view
// matches nothing. The learnt type is reused until filterTemplate changes.
bool ListView::IsListItem(const Engine::GameObject& object) {
    if (!filterTemplate) return true;
    if (_probedFilter != filterTemplate) {
        // A template is a builder: its view type is learnt from one copy built asleep and dropped at once.
        Engine::GameObject* scratch = Engine::GameObject::Create("ListView filter probe");
        scratch->SetActive(false);
        Engine::GameObject* probe = filterTemplate->Instantiate(scratch);
        const IView* view = probe != nullptr ? probe->GetComponent<IView>() : nullptr;
        _filterViewType = view != nullptr ? std::optional<std::type_index>(typeid(*view)) : std::nullopt;
        _probedFilter = filterTemplate;
        Engine::Object::DestroyImmediate(scratch);
    }
    const IView* view = object.GetComponent<IView>();
    return view != nullptr && _filterViewType && std::type_index(typeid(*view)) == *_filterViewType;
}

// Counts the view models before the source index: with a view model, an empty element and another
// view model, source index 2 gives cache index 1. The element at the index itself is not counted,
// so it does not matter that an added one is already there.
int ListView::CacheIndexOf(int sourceIndex) const {
    const auto& source = ItemsSource();
    if (!source) return sourceIndex;
    int count = 0;
    for (int i = 0; i < sourceIndex && i < static_cast<int>(source->Count()); ++i)
        if (Accepted(source->ItemAt(static_cast<std::size_t>(i)))) ++count;
    return count;
}

// Rebuilds the position from before the move out of the source after it. Leaving out the moved
// element at newIndex restores the old order of the rest, and the first oldIndex of those stood
// before it. Example: A, empty, B becomes B, A, empty by a move from 2 to 0; skipping B, the two
// others contain one view model, so B was at cache index 1.
int ListView::CacheIndexBeforeMove(int oldIndex, int newIndex) const {
    const auto& source = ItemsSource();
    if (!source) return oldIndex;
    int count = 0;
    int seen = 0;
    for (int i = 0; i < static_cast<int>(source->Count()) && seen < oldIndex; ++i) {
        if (i == newIndex) continue;
        ++seen;
        if (Accepted(source->ItemAt(static_cast<std::size_t>(i)))) ++count;
    }
    return count;
}

std::string ListView::NotAViewModel(const CollectionItem& item) {
    return "An item of type " + item.typeName + " could not be cast to ViewModelBase!";
}

}
