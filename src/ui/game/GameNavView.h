#pragma once

#include "core/AppNavViews.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/tween/Sequence.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <cstdint>
#include <functional>

namespace Engine {
class AudioManager;
class RectTransform;
}

namespace Quillet::Services {
class GameService;
}

namespace Quillet::UI {

// The in-game screen over a running game: the 3-2-1 countdown before it starts, and each point change
// rising or sinking where it was earned. Both live in a container of their own, so clearing them leaves
// the rest of the screen (the pause button) alone.
class GameNavView : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
                    public Services::IGameNavView {
public:
    void Construct(Services::GameService& gameService, Engine::AudioManager* audio);

    // Plays "3", "2", "1" on game time, then calls `done` once; a countdown already running is dropped.
    void ShowCountdown(std::function<void()> done);
    // Drops the countdown without calling its callback, and everything the container holds.
    void InterruptCountdown();
    void AnimateAchievedPoints(std::int32_t points, Engine::Vec3 position);
    void PauseGame();

    void OnNavigatedFrom(Brambly::Library::Navigation::NavigationBag parameters) override;
    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    void ViewModelUpdated() override {}

    // Holds the countdown numbers and the point floaters, nothing else.
    Engine::Ref<Engine::RectTransform> transientContainer;
    // A text object; each point change at its place is a copy.
    Engine::PrefabPtr achievedPointsTemplate;
    // A text inside an object with a canvas group; each number of the countdown is a copy.
    Engine::PrefabPtr countdownNumberTemplate;

protected:
    void OnDestroy() override;

private:
    void ClearTransient();
    void PlayCue(const char* id, float startOffset = 0.0f);

    Services::GameService* _gameService = nullptr;
    Engine::AudioManager* _audio = nullptr;
    Engine::Sequence _countdown;
};

}
