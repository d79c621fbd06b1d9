#pragma once

#include "core/AndroidBackButtonService.h"
#include "engine/di/DiContainer.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace Quillet::Services {

class AppInfoService;
class DialogService;
class GameService;
class INavigationService;
class ISceneService;

// Binds the one instance of each long-lived service in the injection container, then injects the game
// service. The scene and navigation services are bound under their own types and their core interfaces.
class MainInstaller {
public:
    MainInstaller(AppInfoService& appInfoService, DialogService& dialogService, GameService& gameService);

    template <class T>
        requires std::is_base_of_v<ISceneService, T>
    void SetSceneService(T& service) { BindWithInterface<ISceneService>(service); }
    template <class T>
        requires std::is_base_of_v<INavigationService, T>
    void SetNavigationService(T& service) { BindWithInterface<INavigationService>(service); }

    void SetBackButtonService(AndroidBackButtonService& service) {
        _binders.push_back({[&service](Engine::DiContainer& c) { c.Bind<AndroidBackButtonService>(service); },
                            [&service](Engine::DiContainer& c) { UnbindIfOwn<AndroidBackButtonService>(c, service); }});
    }

    // Binds everything; false (logged) when the game service could not get every service it needs.
    bool Install(Engine::DiContainer& container) const;
    // Takes back every binding Install made that still names this installer's services, so a container
    // that outlives them never hands out a freed one.
    void Uninstall(Engine::DiContainer& container) const;

private:
    template <class Interface, class T>
    void BindWithInterface(T& service) {
        _binders.push_back({[&service](Engine::DiContainer& c) {
                                c.Bind<T>(service);
                                c.Bind<Interface>(service);
                            },
                            [&service](Engine::DiContainer& c) {
                                UnbindIfOwn<T>(c, service);
                                UnbindIfOwn<Interface>(c, service);
                            }});
    }
    template <class T>
    static void UnbindIfOwn(Engine::DiContainer& container, T& service) {
        if (container.TryResolve<T>() == &service) container.Unbind<T>();
    }

    struct Binder {
        std::function<void(Engine::DiContainer&)> bind;
        std::function<void(Engine::DiContainer&)> unbind;
    };

    AppInfoService& _appInfoService;
    DialogService& _dialogService;
    GameService& _gameService;
    std::vector<Binder> _binders;
};

}
