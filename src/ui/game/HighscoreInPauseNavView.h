#pragma once

#include "core/DialogViews.h"
#include "core/ScoreEntry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <memory>
#include <optional>

namespace Engine {
class GameObject;
class Image;
class KeyValueStore;
class RectTransform;
class Text;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::UI {

class ScoreListScroller;

// A game's highscore table over the pause menu, or over the result screen with the new result in its place
// and marked.
class HighscoreInPauseNavView
    : public Brambly::Library::Navigation::NavigationViewBase<Brambly::Library::MVVM::ViewModelBase>,
      public Services::IHighscoreInPauseView {
public:
    // Only the address is kept, so the store must outlive its use here.
    void Construct(Engine::KeyValueStore& store) { _store = &store; }

    void ShowHighscores(std::shared_ptr<GameInfo> gameInfo) override;
    void ShowHighscoresInResults(std::shared_ptr<GameInfo> gameInfo, ScoreEntry newScore, bool stored) override;
    void OnBackPressed() override;

    using Brambly::Library::MVVM::ViewBase<Brambly::Library::MVVM::ViewModelBase>::ViewModelUpdated;
    void ViewModelUpdated() override;

    const std::shared_ptr<GameInfo>& Model() const { return _record; }

    Engine::Ref<Brambly::Library::Navigation::Panel> panel;
    // Active only while the table is opened over the results.
    Engine::Ref<Engine::GameObject> fader;
    // A row object carrying a ScoreEntryView.
    Engine::PrefabPtr rowTemplate;
    Engine::Ref<Engine::RectTransform> contentList;
    Engine::Ref<ScoreListScroller> scroller;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> difficultyText;
    Engine::Ref<Engine::Image> iconImage;
    // Shown when there is no row at all; a new result alone hides it.
    Engine::Ref<Engine::GameObject> noEntries;

private:
    void Open(std::shared_ptr<GameInfo> gameInfo, bool overResults);
    void RebuildRows();

    Engine::KeyValueStore* _store = nullptr;
    std::shared_ptr<GameInfo> _record;
    std::optional<ScoreEntry> _newScore;
    // The new result is among the stored entries: it is marked there, not added.
    bool _newScoreStored = false;
};

}
