#include "navigation/mvvm/ViewModelBase.h"

#include "navigation/mvvm/View.h"

#include <algorithm>

namespace Brambly::Library::MVVM {

void ViewModelBase::AttachView(IView& view) {
    if (IsAttached(view)) return;
    const Engine::Ref<IView> ref(view);
    if (ref) _attachedViews.push_back(ref);
}

void ViewModelBase::DetachView(IView& view) {
    // By address: a view detaches itself while it is being destroyed, when its handle already reads empty.
    std::erase_if(_attachedViews,
                  [&view](const Engine::Ref<IView>& attached) { return attached.Unchecked() == &view; });
}

bool ViewModelBase::IsAttached(const IView& view) const {
    return std::any_of(_attachedViews.begin(), _attachedViews.end(),
                       [&view](const Engine::Ref<IView>& attached) { return attached.Unchecked() == &view; });
}

View* ViewModelBase::GetAttachedView(std::size_t index) const {
    return dynamic_cast<View*>(_attachedViews.at(index).Get());
}

void ViewModelBase::NotifyViews(const std::string& propertyName) {
    // A view may drop the last owner of this view model while it redraws.
    const auto keepAlive = weak_from_this().lock();
    std::erase_if(_attachedViews, [](const Engine::Ref<IView>& attached) { return !attached; });
    const std::vector<Engine::Ref<IView>> snapshot = _attachedViews;
    for (const Engine::Ref<IView>& attached : snapshot) {
        IView* view = attached.Get();
        if (view != nullptr && IsAttached(*view)) view->ViewModelUpdated(propertyName);
    }
}

}
