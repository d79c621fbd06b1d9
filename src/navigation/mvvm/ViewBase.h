#pragma once

#include "engine/core/TypeName.h"
#include "navigation/mvvm/InvalidCastError.h"
#include "navigation/mvvm/View.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Brambly::Library::MVVM {

// A view of one view model type. It holds a fresh view model from its creation (when VM can be made
// without arguments), attaches itself when it starts and detaches when it is destroyed.
template <class VM>
class ViewBase : public View {
    static_assert(std::is_base_of_v<ViewModelBase, VM>, "a view shows a view model");

public:
    ViewBase() {
        if constexpr (std::is_default_constructible_v<VM> && !std::is_abstract_v<VM>)
            _viewModel = std::make_shared<VM>();
    }

    virtual const std::shared_ptr<VM>& ViewModel() const { return _viewModel; }
    // Moves this view from the old view model to the new one and redraws (nothing to show for none).
    virtual void SetViewModel(std::shared_ptr<VM> viewModel) {
        if (_viewModel) _viewModel->DetachView(*this);
        _viewModel = std::move(viewModel);
        if (_viewModel) {
            _viewModel->AttachView(*this);
            ViewModelUpdated("ViewModel");
        }
    }

    std::shared_ptr<ViewModelBase> GetIViewModel() const override { return _viewModel; }
    // InvalidCastError for a view model that is not a VM.
    void SetIViewModel(std::shared_ptr<ViewModelBase> viewModel) override {
        std::shared_ptr<VM> typed = std::dynamic_pointer_cast<VM>(viewModel);
        if (viewModel && !typed) {
            const ViewModelBase& given = *viewModel;
            throw InvalidCastError("Unable to cast a view model of type " + Engine::TypeName(typeid(given)) + " to " +
                                   Engine::TypeName<VM>() + ".");
        }
        SetViewModel(std::move(typed));
    }

    void ViewModelUpdated(const std::string&) override { ViewModelUpdated(); }
    // The redraw.
    virtual void ViewModelUpdated() = 0;

protected:
    void Start() override {
        if (!_viewModel) return;
        _viewModel->AttachView(*this);
        ViewModelUpdated("ViewModel");
    }
    void OnDestroy() override {
        if (_viewModel) _viewModel->DetachView(*this);
    }

    std::shared_ptr<VM> _viewModel;
};

}
