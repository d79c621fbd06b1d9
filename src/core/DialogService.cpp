/*
 * Turns each dialog request into a call on the matching view. FindView asks the container for the
 * screen registered for a view interface and takes that interface from the screen's game object.
 * Nothing is cached, so every request looks the view up again, and a request whose view is not
 * found ends quietly here.
 */
#include "core/DialogService.h"

#include "core/DialogViews.h"
#include "core/GameInfo.h"
#include "core/ScoreEntry.h"
#include "engine/core/GameObject.h"
#include "library/ioc/Container.h"

namespace Quillet::Services {

namespace {

// The view of type TView on the screen registered for it, or nullptr (the registry has logged why).
template <class TView>
TView* FindView() {
    // The registry yields the screen as a plain component, so the view is fetched from its game
    // object, which must carry it itself; children are not searched.
    Engine::Component* screen = Brambly::Library::IoC::Container::Instance().ResolveNavigationScreen<TView>();
    return screen ? screen->gameObject().GetComponent<TView>() : nullptr;
}

}

void DialogService::ShowHelp() {
    if (auto* view = FindView<IHelpView>()) view->ShowHelp();
}

void DialogService::ShowDifficultyDialog(std::shared_ptr<GameInfo> gameInfo) {
    if (auto* view = FindView<IDifficultyDialogView>()) view->ShowDialog(std::move(gameInfo));
}

void DialogService::ShowDeleteAllDialog() {
    if (auto* view = FindView<IDeleteScoresDialogView>()) view->ShowDialog();
}

void DialogService::ShowCloseAppDialog() {
    if (auto* view = FindView<ICloseAppDialogView>()) view->ShowDialog();
}

void DialogService::ShowPauseMenu() {
    if (auto* view = FindView<IPauseMenuView>()) view->ShowPauseMenu();
}

void DialogService::ShowResultScreen(std::shared_ptr<GameInfo> gameInfo, std::int32_t score) {
    if (auto* view = FindView<IResultScreenView>()) view->ShowResults(std::move(gameInfo), score);
}

void DialogService::ShowHighscoresInPause(std::shared_ptr<GameInfo> gameInfo) {
    if (auto* view = FindView<IHighscoreInPauseView>()) view->ShowHighscores(std::move(gameInfo));
}

void DialogService::ShowHighscoresInResults(std::shared_ptr<GameInfo> gameInfo, ScoreEntry newScore, bool stored) {
    // Results use the same view interface as the pause table, so one registered screen serves
    // both.
    if (auto* view = FindView<IHighscoreInPauseView>())
        view->ShowHighscoresInResults(std::move(gameInfo), std::move(newScore), stored);
}

}
