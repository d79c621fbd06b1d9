/*
 * Keeps at most one of four optional objects active, the one whose theme equals the app's current
 * theme. Start applies the theme once, and the ThemeChanged subscription, held from Awake to
 * OnDestroy, applies it again on a change. Construct must come before Awake, or no subscription is
 * made.
 */
#include "ui/menus/ThemeDependentActivator.h"

#include "core/AppInfoService.h"
#include "engine/core/GameObject.h"

namespace Quillet::UI {

void ThemeDependentActivator::Awake() {
    if (_appInfo) _appInfo->ThemeChanged.Add(this, &ThemeDependentActivator::UpdateItems);
}

void ThemeDependentActivator::OnDestroy() {
    if (_appInfo) _appInfo->ThemeChanged.Remove(this, &ThemeDependentActivator::UpdateItems);
}

void ThemeDependentActivator::UpdateItems() {
    // Theme::None equals none of the four entries below, so without a service the objects are all
    // switched off.
    const Theme theme = _appInfo ? _appInfo->CurrentTheme() : Theme::None;
    const std::pair<Theme, Engine::GameObject*> items[] = {{Theme::Underwater, _underwater.Get()},
                                                           {Theme::Jungle, _jungle.Get()},
                                                           {Theme::Fantasy, _fantasy.Get()},
                                                           {Theme::Space, _space.Get()}};
    for (const auto& [itemTheme, object] : items)
        if (object) object->SetActive(itemTheme == theme);
}

}
