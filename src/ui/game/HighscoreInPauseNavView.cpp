#include "ui/game/HighscoreInPauseNavView.h"

#include "core/ScoreData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/Panel.h"
#include "ui/score/ScoreEntryView.h"

#include <algorithm>

namespace Quillet::UI {

void HighscoreInPauseNavView::ShowHighscores(std::shared_ptr<GameInfo> gameInfo) {
    _newScore.reset();
    Open(std::move(gameInfo), false);
}

void HighscoreInPauseNavView::ShowHighscoresInResults(std::shared_ptr<GameInfo> gameInfo, ScoreEntry newScore) {
    _newScore = std::move(newScore);
    Open(std::move(gameInfo), true);
}

void HighscoreInPauseNavView::Open(std::shared_ptr<GameInfo> gameInfo, bool overResults) {
    if (panel) panel->Show();
    if (fader) fader->SetActive(overResults);
    _record = std::move(gameInfo);
    ViewModelUpdated();
}

void HighscoreInPauseNavView::OnBackPressed() {
    if (panel) panel->Hide();
}

void HighscoreInPauseNavView::ViewModelUpdated() {
    if (titleText) titleText->SetText(_record ? _record->gameTitle : std::string());
    if (difficultyText)
        difficultyText->SetText(_record && _record->SelectedDifficulty ? _record->SelectedDifficulty->name
                                                                       : std::string());
    if (iconImage && _record && !_record->icon.empty()) {
        if (Engine::SpritePtr icon = Engine::Assets::Main().LoadSprite("Textures/GameIcons/" + _record->icon))
            iconImage->SetSprite(std::move(icon));
    }
    RebuildRows();
}

void HighscoreInPauseNavView::RebuildRows() {
    Engine::RectTransform* list = contentList.Get();
    if (list) {
        // At once: rows destroyed at the end of the frame would still count among the new rows' siblings.
        for (int i = list->childCount() - 1; i >= 0; --i)
            Engine::Object::DestroyImmediate(&list->GetChild(i).gameObject());
    }
    struct Row {
        ScoreEntry entry;
        bool isNew;
    };
    std::vector<Row> rows;
    if (_store && _record) {
        for (ScoreEntry& entry : ScoreData::GetScoreList(*_store, _record.get(), _record->CurrentTheme))
            rows.push_back({std::move(entry), false});
    }
    if (_newScore) {
        rows.push_back({*_newScore, true});
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.entry.scorePoints > b.entry.scorePoints; });
    }
    if (list && rowTemplate) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Engine::GameObject* row = rowTemplate->Instantiate(*list);
            if (!row) continue;
            row->SetActive(true);
            if (auto* view = row->GetComponent<ScoreEntryView>()) {
                view->Show(rows[i].entry, static_cast<int>(i), rows[i].isNew);
                view->SetPlacement(static_cast<std::int32_t>(i) + 1);
            }
        }
    }
    if (noEntries) noEntries->SetActive(rows.empty());
}

}
