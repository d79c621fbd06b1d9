#pragma once

#include "engine/core/Ref.h"
#include "navigation/mvvm/IView.h"
#include "navigation/mvvm/IViewModel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Brambly::Library::MVVM {

class View;

// Base of all view models; shared between its views through std::shared_ptr.
class ViewModelBase : public IViewModel, public std::enable_shared_from_this<ViewModelBase> {
public:
    ViewModelBase() = default;
    ViewModelBase(const ViewModelBase&) = delete;
    ViewModelBase& operator=(const ViewModelBase&) = delete;

    // Appends the view unless it is attached already.
    void AttachView(IView& view) override;
    void DetachView(IView& view) override;
    bool IsAttached(const IView& view) const;
    std::size_t AttachedViewCount() const { return _attachedViews.size(); }
    // The attached view at `index` as a View, or nullptr when it is none; std::out_of_range past the end.
    View* GetAttachedView(std::size_t index) const;

    // Tells the views attached when the call starts, in order, skipping any detached on the way; views
    // attached meanwhile hear of the next change.
    void NotifyViews(const std::string& propertyName) override;

protected:
    // Stores and notifies, also when the value did not change: write only to redraw.
    template <class T>
    void SetProperty(T& storage, T value, const std::string& propertyName) {
        storage = std::move(value);
        NotifyViews(propertyName);
    }

private:
    std::vector<Engine::Ref<IView>> _attachedViews;
};

}
