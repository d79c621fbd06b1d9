#pragma once

#include "core/AppNavViews.h"
#include "engine/audio/AudioHandle.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class AudioManager;
class GameObject;
class KeyValueStore;
class RectTransform;
}

namespace Brambly::OldScripts {
class Pager;
class ScrollRectGridLoopable;
}

namespace Quillet {
class GameInfo;
}

namespace Quillet::Services {
class AppInfoService;
class DialogService;
class NavigationService;
}

namespace Quillet::UI {

class GameSelectorView;

// The swipeable row of the current grade's games with its page dots. The cards are rebuilt whenever the
// grade changes, also while another screen is shown; the row returns to the first playable card when shown next.
class GameSelectionNavView
    : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
      public Services::IGameSelectionNavView {
public:
    static constexpr const char* FIRST_START_KEY = "FirstStartGameSelectionScreen";
    // Seconds of the tutorial that count as heard.
    static constexpr double TUTORIAL_HEARD_AFTER = 5.0;

    void Construct(Services::AppInfoService& appInfo, Services::NavigationService& navService,
                   Engine::AudioManager& audio, Engine::KeyValueStore& store);

    // Makes one card under the row.
    std::function<GameSelectorView*(Engine::RectTransform& row)> cardTemplate;
    Engine::Ref<Engine::RectTransform> contentRow;
    Engine::Ref<Brambly::OldScripts::ScrollRectGridLoopable> carousel;
    Engine::Ref<Brambly::OldScripts::Pager> pager;

    const std::vector<Engine::Ref<GameSelectorView>>& Cards() const { return _cards; }
    void CreateGameSelectors();
    void OnSelectionSwitched(int index);
    void OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) override;
    void OnBackPressed() override;

    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    void ViewModelUpdated() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine FirstVisitTutorial();
    // The row opens on a game a child can play, not on a "Kommt bald!" card.
    Engine::Routine MoveToFirstCard();
    int FirstPlayableCard() const;
    // The tutorial clip's length, when its file can be decoded.
    double TutorialLength() const;

    Services::AppInfoService* _appInfo = nullptr;
    Services::NavigationService* _navService = nullptr;
    Engine::AudioManager* _audio = nullptr;
    Engine::KeyValueStore* _store = nullptr;
    std::vector<Engine::Ref<GameSelectorView>> _cards;
    bool _moveToFirstPending = false;
    // The menu scene lives as long as the app runs: this is "played since the app started".
    bool _tutorialPlayed = false;
};

}
