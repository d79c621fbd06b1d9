/*
 * Fills a looping card row with the games offered in the current theme and keeps carousel and
 * pager in step with it. Awake builds the cards and subscribes to theme changes, which rebuild
 * them. A rebuild only notes that the row should return to its first playable card; the move
 * itself starts on the next navigation to the screen. The first visit also plays a spoken
 * tutorial, which is remembered in the store once enough of it was heard.
 */
#include "ui/menus/GameSelectionNavView.h"

#include "core/AppInfoService.h"
#include "core/NavigationService.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/storage/KeyValueStore.h"
#include "ui/menus/GameSelectorView.h"
#include "ui/menus/MenuSounds.h"
#include "util/carousel/Pager.h"
#include "util/carousel/ScrollRectGridLoopable.h"

namespace Quillet::UI {

void GameSelectionNavView::Construct(Services::AppInfoService& appInfo, Services::NavigationService& navService,
                                     Engine::AudioManager& audio, Engine::KeyValueStore& store) {
    _appInfo = &appInfo;
    _navService = &navService;
    _audio = &audio;
    _store = &store;
}

// Construct must have run before this: without _appInfo no cards are built and no theme handler is
// added.
void GameSelectionNavView::Awake() {
    CreateGameSelectors();
    if (_appInfo) _appInfo->ThemeChanged.Add(this, &GameSelectionNavView::CreateGameSelectors);
    if (carousel) carousel->CurrentElementChanged.Add(this, &GameSelectionNavView::OnSelectionSwitched);
}

void GameSelectionNavView::OnDestroy() {
    if (_appInfo) _appInfo->ThemeChanged.Remove(this, &GameSelectionNavView::CreateGameSelectors);
    if (carousel) carousel->CurrentElementChanged.Remove(this, &GameSelectionNavView::OnSelectionSwitched);
    ViewBase::OnDestroy();
}

void GameSelectionNavView::CreateGameSelectors() {
    if (!contentRow || !cardTemplate || !_appInfo) return;
    // The references go first, so _cards never points at cards that are being destroyed below.
    _cards.clear();
    // Cards leave the row before they go, so the carousel never counts one that is on its way out.
    while (contentRow->childCount() > 0) {
        Engine::GameObject& old = contentRow->GetChild(contentRow->childCount() - 1).gameObject();
        old.transform().SetParent(nullptr, false);
        Engine::Object::Destroy(&old);
    }
    for (const std::shared_ptr<GameInfo>& info : _appInfo->GameInfoList()) {
        // Skipped games get no card, so a card's index is not its index in GameInfoList: if the
        // first record is skipped, the second becomes card 0.
        if (!info->IsOfferedIn(_appInfo->CurrentTheme())) continue;
        GameSelectorView* card = cardTemplate(*contentRow);
        card->ViewModel()->SetModel(info);
        _cards.emplace_back(card);
    }
    _moveToFirstPending = true;
    if (carousel) carousel->RefreshCells();
    if (pager) pager->SetPageCount(static_cast<int>(_cards.size()));
}

void GameSelectionNavView::OnNavigatedTo(Brambly::Library::Navigation::NavigationBag) {
    if (!_tutorialPlayed && _store && _store->GetInt(FIRST_START_KEY, 0) != 1) {
        // Set before the routine starts, so coming back while the clip is still running does not
        // start it again. The stored key is written only after enough was heard, so a tutorial cut
        // short can play again with a new view.
        _tutorialPlayed = true;
        StartRoutine(FirstVisitTutorial());
    }
    if (_moveToFirstPending) StartRoutine(MoveToFirstCard());
}

Engine::Routine GameSelectionNavView::MoveToFirstCard() {
    co_await Engine::NextFrame();
    _moveToFirstPending = false;
    // Checked after the wait, so a rebuild during that frame is taken into account.
    if (_cards.empty()) co_return;
    const int first = FirstPlayableCard();
    if (pager) pager->SetPage(first);
    if (carousel) carousel->MoveImmedaitelyTo(first);
}

// Falls back to card 0 when none is playable; the caller has already ruled out an empty row.
int GameSelectionNavView::FirstPlayableCard() const {
    for (std::size_t i = 0; i < _cards.size(); ++i)
        if (_cards[i]->IsPlayable()) return static_cast<int>(i);
    return 0;
}

// Returns 0.0 when the length is unknown, which the caller treats as no length to compare with.
double GameSelectionNavView::TutorialLength() const {
    const Engine::AudioItem* item = _audio ? _audio->FindItem(AudioCues::GAME_SELECTION_TUTORIAL) : nullptr;
    if (!item) return 0.0;
    return _audio->ClipLength(_audio->ResolveClipPath(item->clip)).value_or(0.0);
}

Engine::Routine GameSelectionNavView::FirstVisitTutorial() {
    if (!_audio) co_return;
    // Ends running speech before the tutorial begins, so the two do not overlap.
    _audio->StopCategory(AudioCues::SPEECH);
    Engine::AudioHandle tutorial = _audio->Play(AudioCues::GAME_SELECTION_TUTORIAL);
    const double length = TutorialLength();
    const double start = Engine::Time::realtimeSinceStartup();
    double heardFor = 0.0;
    // Real time: the check must not stall while a game is paused; a clip that ends by itself before the
    // five seconds is heard in full.
    while (tutorial.IsPlaying() && heardFor < TUTORIAL_HEARD_AFTER) {
        co_await Engine::NextFrame();
        heardFor = Engine::Time::realtimeSinceStartup() - start;
    }
    // The 0.1 allows for time being sampled once per frame: a 3.0 second clip last measured at
    // 2.95 gives 3.05 and counts as heard. Stopped at 1.0 it gives 1.1, and the key stays unset.
    const bool heard = heardFor >= TUTORIAL_HEARD_AFTER || (length > 0.0 && heardFor + 0.1 >= length);
    if (heard && _store) _store->SetInt(FIRST_START_KEY, 1);
}

// Card changes made while another navigation state is current stay silent.
void GameSelectionNavView::OnSelectionSwitched(int) {
    if (_navService &&
        _navService->CurrentNavigationState() == Services::NavigationService::NavigationState::GameSelection)
        PlaySwitch(_audio);
}

void GameSelectionNavView::OnBackPressed() {
    if (_navService) _navService->NavigateToGradeSelection();
}

}
