/*
 * Fills an injection container with references to services that live elsewhere, then injects the
 * game service from it. The setters in the header only queue binders, so they have to be called
 * before Install, which runs the queue. Uninstall walks the same services and skips a type that is
 * by then bound to another instance.
 */
#include "core/MainInstaller.h"

#include "core/AppInfoService.h"
#include "core/DialogService.h"
#include "core/GameService.h"
#include "core/INavigationService.h"
#include "core/ISceneService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/di/Construct.h"
#include "engine/di/DiContainer.h"

namespace Quillet::Services {

MainInstaller::MainInstaller(AppInfoService& appInfoService, DialogService& dialogService, GameService& gameService)
    : _appInfoService(appInfoService), _dialogService(dialogService), _gameService(gameService) {}

bool MainInstaller::Install(Engine::DiContainer& container) const {
    container.Bind<AppInfoService>(_appInfoService);
    container.Bind<DialogService>(_dialogService);
    container.Bind<GameService>(_gameService);
    for (const Binder& binder : _binders) binder.bind(container);
    // Injection draws on the bindings made above, so it comes last. On failure those bindings stay
    // until Uninstall.
    if (Engine::InjectConstruct(_gameService, &container)) return true;
    Engine::Log::Error("MainInstaller: the game service lacks the scene or the navigation service");
    return false;
}

void MainInstaller::Uninstall(Engine::DiContainer& container) const {
    UnbindIfOwn<AppInfoService>(container, _appInfoService);
    UnbindIfOwn<DialogService>(container, _dialogService);
    UnbindIfOwn<GameService>(container, _gameService);
    for (const Binder& binder : _binders) binder.unbind(container);
}

}
