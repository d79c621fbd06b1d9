#pragma once

#include <memory>
#include <string>

namespace Brambly::Library::MVVM {

class ViewModelBase;

// Something that shows a view model and redraws when it reports a change.
class IView {
public:
    virtual ~IView() = default;

    virtual std::shared_ptr<ViewModelBase> GetIViewModel() const = 0;
    virtual void SetIViewModel(std::shared_ptr<ViewModelBase> viewModel) = 0;
    virtual void ViewModelUpdated(const std::string& propertyName) = 0;
};

}
