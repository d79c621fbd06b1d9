#pragma once

#include "core/DialogService.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"
#include "ui/navigation/AppNavViews.h"

namespace Quillet::UI {

// The screen that stands for a running game in the menu's navigation; back pauses the game (also during
// its countdown) instead of leaving it.
class GameNavView : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
                    public Services::IGameNavView {
public:
    void Construct(Services::DialogService& dialogs) { _dialogs = &dialogs; }

    void OnBackPressed() override
    {
        if (_dialogs) _dialogs->ShowPauseMenu();
    }

    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    void ViewModelUpdated() override {}

private:
    Services::DialogService* _dialogs = nullptr;
};

}
