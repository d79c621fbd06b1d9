/*
 * Binds recording views to view models on a headless engine and checks who is notified, when and
 * in which order. A write to a model reaches its attached views by property name; the view logs
 * the name, then passes it to its base, which ends in the redraw counted by the parameterless
 * overload. The views write to one static log, so a test can compare the order across several
 * views, and the fixture empties it before each test.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "navigation/mvvm/ViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Brambly::Library::MVVM;

namespace ViewModelTest {

class LabelViewModel : public ViewModelBase {
public:
    // Goes through SetProperty, so the write and the notification under the name "Label" are one
    // step. Assigning the field directly would leave the views unaware.
    void SetLabel(std::string label) { SetProperty(_label, std::move(label), "Label"); }
    const std::string& Label() const { return _label; }

private:
    std::string _label;
};

class OtherViewModel : public ViewModelBase {};

// Records the property names it hears; `onUpdate` lets a test act in the middle of a notification.
class RecordingView : public ViewBase<LabelViewModel> {
public:
    using ViewBase<LabelViewModel>::ViewModelUpdated;
    // Logs before running the hook, so the entry of this view precedes whatever the hook causes.
    // The base call comes last and must stay: without it the redraw counts in the tests would
    // remain at zero.
    void ViewModelUpdated(const std::string& propertyName) override {
        Shared().push_back(gameObject().name() + ":" + propertyName);
        if (onUpdate) onUpdate(propertyName);
        ViewBase<LabelViewModel>::ViewModelUpdated(propertyName);
    }
    void ViewModelUpdated() override { ++redraws; }

    std::function<void(const std::string&)> onUpdate;
    int redraws = 0;

    // A function-local static outlives the fixture, so names left by one test would show up in the
    // next without the clear in SetUp.
    static std::vector<std::string>& Shared() {
        static std::vector<std::string> all;
        return all;
    }
};

class ViewModelBinding : public ::testing::Test {
protected:
    void SetUp() override { RecordingView::Shared().clear(); }

    RecordingView* MakeView(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<RecordingView>();
    }
    std::vector<std::string>& Heard() { return RecordingView::Shared(); }

    // As a fixture member the application is constructed before the test body creates objects and
    // is destroyed after it.
    Engine::Application app{Engine::ApplicationOptions::Headless()};
};

TEST_F(ViewModelBinding, AViewHoldsItsOwnViewModelAndAttachesWhenItStarts) {
    RecordingView* view = MakeView("V");
    ASSERT_TRUE(view->ViewModel());
    EXPECT_FALSE(view->ViewModel()->IsAttached(*view));
    // The first step starts the view. Before it the view model exists but has no view attached.
    app.Step();
    EXPECT_TRUE(view->ViewModel()->IsAttached(*view));
    EXPECT_EQ(Heard(), std::vector<std::string>({"V:ViewModel"}));
    EXPECT_EQ(view->redraws, 1);
}

TEST_F(ViewModelBinding, EveryWriteNotifiesAlsoOfAnUnchangedValue) {
    RecordingView* view = MakeView("V");
    app.Step();
    view->ViewModel()->SetLabel("Haus");
    view->ViewModel()->SetLabel("Haus");
    EXPECT_EQ(Heard(), std::vector<std::string>({"V:ViewModel", "V:Label", "V:Label"}));
    EXPECT_EQ(view->redraws, 3);
}

TEST_F(ViewModelBinding, NotificationWalksTheViewsAttachedWhenItStarts) {
    auto model = std::make_shared<LabelViewModel>();
    RecordingView* first = MakeView("A");
    RecordingView* second = MakeView("B");
    RecordingView* third = MakeView("C");
    RecordingView* late = MakeView("D");
    for (RecordingView* view : {first, second, third}) view->SetViewModel(model);
    late->SetViewModel(nullptr);
    Heard().clear();

    // Changes the list in mid-notification: A and B leave, D joins. B is then skipped although it
    // was attached at the start, and D has to wait for the next write.
    first->onUpdate = [&](const std::string&) {
        model->DetachView(*first);
        model->DetachView(*second);
        model->AttachView(*late);
    };
    model->SetLabel("Maus");
    EXPECT_EQ(Heard(), std::vector<std::string>({"A:Label", "C:Label"}));

    Heard().clear();
    model->SetLabel("Baum");
    EXPECT_EQ(Heard(), std::vector<std::string>({"C:Label", "D:Label"}));
}

TEST_F(ViewModelBinding, WritingTheViewModelMovesTheView) {
    RecordingView* view = MakeView("V");
    app.Step();
    const auto before = view->ViewModel();
    auto after = std::make_shared<LabelViewModel>();
    Heard().clear();
    // One assignment through the untyped interface detaches the old model, attaches the new one
    // and raises a single "ViewModel" notification.
    view->SetIViewModel(after);
    EXPECT_FALSE(before->IsAttached(*view));
    EXPECT_TRUE(after->IsAttached(*view));
    EXPECT_EQ(view->GetIViewModel(), after);
    EXPECT_EQ(after->GetAttachedView(0), view);
    EXPECT_THROW(after->GetAttachedView(1), std::out_of_range);
    EXPECT_EQ(Heard(), std::vector<std::string>({"V:ViewModel"}));

    // The view is typed to LabelViewModel, so another model type is refused before the current
    // binding is touched.
    EXPECT_THROW(view->SetIViewModel(std::make_shared<OtherViewModel>()), InvalidCastError);
    EXPECT_EQ(view->ViewModel(), after) << "a refused view model changes nothing";

    // The test still holds the model, so it outlives the view here. Destruction has to remove the
    // view from it, or the model would keep a dangling entry.
    Engine::Object::DestroyImmediate(&view->gameObject());
    EXPECT_EQ(after->AttachedViewCount(), 0u);
}

}
