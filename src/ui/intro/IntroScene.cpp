/*
 * Registers a scene whose content is built in code: a settings object, then a canvas with a
 * background and an animated logo. The scene manager gets a callback that runs BuildIntro, and the
 * Intro component added at the end carries the timed change to the menu.
 */
#include "ui/intro/IntroScene.h"

#include "core/SceneService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CoverBackground.h"
#include "engine/ui/Image.h"
#include "ui/intro/Intro.h"
#include "ui/widgets/MenuArt.h"

namespace Quillet::UI {

namespace {

using Brambly::Library::Build::AppSettings;
using Brambly::Library::Build::AppSettingsValues;

void BuildIntro(const AppSettingsValues& values) {
    Engine::GameObject* settingsObject = Engine::GameObject::Create("AppSettings");
    // Inactive until the scene values are in, so the settings apply them when they awake.
    settingsObject->SetActive(false);
    settingsObject->AddComponent<AppSettings>()->SetValues(values);
    settingsObject->SetActive(true);

    Engine::GameObject* root = MenuArt::Stretched("Intro", nullptr);
    root->AddComponent<Engine::Canvas>();
    Engine::GameObject* background = MenuArt::Stretched("Background", root);
    MenuArt::Art(*background, "Textures/Backgrounds/Start", MenuArt::NIGHT)->SetRaycastTarget(false);
    background->AddComponent<Engine::CoverBackground>();

    Engine::GameObject* logo = MenuArt::Place("Logo", *root, {0.0f, 60.0f}, {900.0f, 360.0f});
    // The last argument of Art is a colour constant here, as for the background above; neither
    // picture takes part in raycasts.
    Engine::Image* logoImage = MenuArt::Art(*logo, "Textures/UI/Logo", MenuArt::SUN);
    logoImage->SetPreserveAspect(true);
    logoImage->SetRaycastTarget(false);
    // The logo pops in and then breathes gently until the menu comes.
    logo->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
    // Grows from the 0.6 set above to full size in 0.6 seconds.
    Engine::Tweens::Scale(logo->transform(), 1.0f, 0.6f).SetEase(Engine::EaseCurve::Back).SetUnscaled();
    // The delay equals the length of the pop-in, so the two tweens do not drive the scale at the
    // same time. Each swing takes 0.7 seconds, so 0.6 + 0.7 + 0.7 fits one full breath into the
    // 2.0 seconds of Intro::PAUSE.
    Engine::Tweens::Scale(logo->transform(), 1.04f, 0.7f)
        .SetDelay(0.6f)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetUnscaled();

    root->AddComponent<Intro>();
}

}

// The callback captures the values by copy, because the caller's reference may no longer be valid
// when the scene is built.
void RegisterIntroScene(Engine::SceneManager& scenes, const AppSettingsValues& values) {
    scenes.RegisterScene(Services::SceneService::INTRO_SCENE, [values](Engine::Scene&) { BuildIntro(values); });
}

}
