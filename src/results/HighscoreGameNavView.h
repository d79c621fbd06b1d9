#pragma once

#include "core/AppNavViews.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "ui/menus/GameInfoViewModel.h"

namespace Engine {
class GameObject;
class Image;
class KeyValueStore;
class RectTransform;
class Text;
}

namespace Quillet::Services {
class AppInfoService;
class NavigationService;
}

namespace Quillet::UI {
class ScoreListScroller;
}

namespace Quillet::Results {

// One game's highscore table of the current grade at the difficulty the overview showed, opened with the
// record as "gameinfo". Opened without one it shows an empty table.
class HighscoreGameNavView : public Brambly::Library::Navigation::NavigationViewBase<UI::GameInfoViewModel>,
                             public Services::IHighscoreGameNavView {
public:
    void Construct(Services::AppInfoService& appInfo, Services::NavigationService& navService,
                   Engine::KeyValueStore& store);

    // A row object carrying a ScoreEntryView.
    Engine::PrefabPtr rowTemplate;
    Engine::Ref<Engine::RectTransform> contentList;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> difficultyText;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::GameObject> noEntries;
    // Shows the top of the table each time it is filled.
    Engine::Ref<UI::ScoreListScroller> scroller;

    void OnNavigatedTo(Brambly::Library::Navigation::NavigationBag parameters) override;
    void OnBackPressed() override;

    using Brambly::Library::MVVM::ViewBase<UI::GameInfoViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override;

private:
    Services::AppInfoService* _appInfo = nullptr;
    Services::NavigationService* _navService = nullptr;
    Engine::KeyValueStore* _store = nullptr;
};

}
