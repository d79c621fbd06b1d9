/*
 * Plays a single run of a registered game on top of the session and turns what happened into a
 * score and an error text. PlayGame checks the request, lets the session load the game's scene,
 * adds an autoplayer if asked and hands the run driver a set of callbacks that read the session,
 * the error log and the result screen. RunPlay builds the request from the program options and
 * maps the outcome to output and an exit code. PrintGameList plays nothing and joins the
 * registry's entries with the catalogue's titles and grades.
 */
#include "app/PlayCommand.h"

#include "app/Session.h"
#include "autoplay/RunDriver.h"
#include "core/AppInfoService.h"
#include "core/GameService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "games/registry/GameRegistry.h"
#include "library/ioc/Container.h"
#include "results/ResultAutoPlayer.h"
#include "results/ResultScreenNavView.h"

#include <iostream>
#include <limits>
#include <optional>

namespace Quillet::App {

namespace {

std::string KnownGames(const Games::GameRegistry& games) {
    std::string known;
    for (const std::string& id : games.Ids()) known += (known.empty() ? "" : ", ") + id;
    return known.empty() ? "none" : known;
}

// A run that logs an error has failed (a game without content, say) and reports it.
std::optional<std::string> FirstError(const Engine::LogCapture& log) {
    // Walks the entries from the front and stops at the first match, so what is reported is the
    // earliest kept error and not one that followed from it.
    for (const Engine::LogEntry& entry : log.entries())
        if (entry.level >= Engine::LogLevel::Error) return entry.message;
    return std::nullopt;
}

// Lists a grade once however many records share the game's id: the break leaves the record loop at
// the first one offered in that theme. A game offered in themes 1 and 3 gives "1, 3"; one without
// records gives an empty string.
std::string Grades(const std::string& gameId, const Services::AppInfoService& appInfo) {
    std::string grades;
    for (Theme theme : ALL_THEMES) {
        if (theme == Theme::None) continue;
        for (const std::shared_ptr<GameInfo>& info : appInfo.GameInfoList()) {
            if (info->id != gameId || !info->IsOfferedIn(theme)) continue;
            grades += (grades.empty() ? "" : ", ") + std::to_string(static_cast<int>(theme));
            break;
        }
    }
    return grades;
}

// Null when no result screen can be resolved; PlayGame then leaves the result callbacks empty.
Results::ResultScreenNavView* ResultScreen() {
    Engine::Component* screen =
        Brambly::Library::IoC::Container::Instance().ResolveNavigationScreen<Results::ResultScreenNavView>();
    return screen ? screen->gameObject().GetComponent<Results::ResultScreenNavView>() : nullptr;
}

}

PlayResult PlayGame(Session& session, Engine::Display* display, const Games::GameRegistry& games,
                    const PlayRequest& request) {
    PlayResult result;
    const Games::GameEntry* game = games.Find(request.gameId);
    if (!game) {
        result.error = "unknown game " + request.gameId + "; the known games are " + KnownGames(games);
        return result;
    }
    if (request.autoplay && !game->addAutoPlayer) {
        result.error = "no autoplayer for " + request.gameId;
        return result;
    }
    // Echoing: the lines still reach the console as they would without it.
    const Engine::LogCapture log(true);
    // The capture is already listening here, so an error logged while the scene loads counts
    // against the run as well.
    result.error = session.StartRun({request.gameId, request.grade, request.difficulty});
    if (!result.error.empty()) return result;
    Engine::Scene* scene = session.App().Scenes().GetSceneByName(request.gameId);
    if (request.autoplay) {
        if (!scene || scene->GetRootGameObjects().empty()) {
            result.error = "the scene of " + request.gameId + " has no root object for its autoplayer";
            return result;
        }
        // Sits on an object of the game scene, so it goes when that scene is unloaded.
        game->addAutoPlayer(*scene->GetRootGameObjects().front());
    }
    // An autoplayed run (a test, the demo) ends at its first error instead of playing on for minutes; a
    // child's run plays on, as the game falls back, and the error is reported when it ends.
    const bool stopOnError = request.autoplay;
    // The two empty members are the result callbacks, filled in below only if there is a result
    // screen to wait for.
    Autoplay::RunWatch watch{
        [&session] { return session.RunStarted(); },
        [&session, &log, stopOnError] { return session.RunOver() || (stopOnError && FirstError(log).has_value()); },
        {},
        {}};
    Autoplay::DriveOptions options{request.seconds, request.outDir, request.keepPlaying};
    // Looked up after StartRun, because the session's first run is what creates the screens.
    Results::ResultScreenNavView* resultScreen = ResultScreen();
    Engine::Ref<Results::ResultAutoPlayer> resultPlayer;
    if (resultScreen && (request.autoplay || request.childLeavesResult)) {
        Engine::Ref<Results::ResultScreenNavView> screen(resultScreen);
        // A destroyed screen counts as left, otherwise the wait could not end. A screen that
        // awaits a restart is still in use.
        watch.resultLeft = [screen] { return !screen || (!screen->IsShowingResult() && !screen->AwaitsRestart()); };
        if (request.autoplay) {
            resultPlayer = resultScreen->gameObject().AddComponent<Results::ResultAutoPlayer>();
            for (const auto& [name, phase] : {std::pair{"result", Results::ResultAutoPlayer::Phase::Typing},
                                              std::pair{"result_name", Results::ResultAutoPlayer::Phase::Typed}})
                watch.resultShots.emplace_back(name, [resultPlayer, phase = phase] {
                    // Compares with >= so that a phase passed between two checks still gets its
                    // picture; this relies on the order of the Phase values.
                    return resultPlayer && resultPlayer->phase() >= phase;
                });
        } else {
            options.resultLimit = std::numeric_limits<double>::infinity();
        }
    }
    const Autoplay::DriveResult drive = Autoplay::DriveRun(session.App(), display, watch, options);
    // The screen outlives the run, so an autoplayer left on it would also act in the session's
    // next run.
    if (resultPlayer) Engine::Object::Destroy(resultPlayer.Get());
    result.started = drive.started;
    result.gameSeconds = drive.gameSeconds;
    result.error = drive.error;
    // The driver's own error takes precedence; a logged one only fills an empty slot.
    if (auto error = FirstError(log); error && result.error.empty())
        result.error = "the run logged an error: " + *error;
    result.score = session.GameService().TotalScore();
    return result;
}

int RunPlay(Session& session, Engine::Display& display, const ProgramOptions& options, bool headless) {
    const Games::GameRegistry& games = Games::GameRegistry::BuiltIn();
    session.RegisterGames(games);
    PlayRequest request;
    request.gameId = options.play;
    request.grade = options.grade;
    request.difficulty = options.difficulty;
    request.autoplay = options.autoplay;
    request.seconds = options.seconds;
    // Without both conditions outDir stays empty and the run takes no screenshots.
    if (headless && options.autoplay) request.outDir = options.outDir;
    request.childLeavesResult = !headless && !options.autoplay;

    const PlayResult result = PlayGame(session, &display, games, request);
    if (!result.error.empty()) std::cerr << "quillet: " << result.error << "\n";
    // Printed after a failed run too; a run refused before it began shows the default score of 0.
    std::cout << "score: " << result.score << std::endl;
    return result.error.empty() ? 0 : 1;
}

void PrintGameList(const Games::GameRegistry& games, Session& session, std::ostream& out) {
    for (const Games::GameEntry& entry : games.Entries()) {
        std::string title;
        for (const std::shared_ptr<GameInfo>& info : session.AppInfo().GameInfoList())
            if (info->id == entry.id) {
                title = info->gameTitle;
                break;
            }
        const std::string grades = Grades(entry.id, session.AppInfo());
        out << entry.id << "\t" << (title.empty() ? "(not in the catalogue)" : title) << "\t"
            << (grades.empty() ? "no grade" : "grades " + grades) << "\n";
    }
}

}
