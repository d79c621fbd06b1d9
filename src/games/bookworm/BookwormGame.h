/*
 * Declares the component between the game's controller and the worm's chain. The scene fills the
 * public values first, then InitGame loads the design and sets up the worm, and StartGame lets it
 * crawl. Outside code reads the state through the small getters and listens to the two events,
 * which carry the end of loading and the points earned.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "games/bookworm/BookWormLevels.h"
#include "games/bookworm/WordClips.h"

#include <optional>
#include <string>

namespace Quillet::Games::Bookworm {

// Only declared here, as the header holds them just through Ref and pointers.
class BookWormGraphicTheme;
class FollowPathChain;

// Loads the design and the level data, sets the worm up, starts and pauses it, and speaks the found words.
class BookwormGame : public Engine::Component {
public:
    // A found word is spoken just after the game service's "correct", not over it.
    static constexpr double WORD_CLIP_DELAY = 0.3;

    // Scene values.
    Engine::Ref<Engine::RectTransform> _levelDesignHolder;
    // The JSON text itself, not a path. It is parsed at the first setup, so a later change has no
    // effect; empty means there are no levels.
    std::string _gameConfig;
    std::string _hiddenWords;
    // The speed StartGame gives the chain; SetPathChainSpeed can change it afterwards.
    float speedSlow = 50.0f;
    int pointsIncreaseValuePerCorrectWord = 1;

    void InitGame(const std::string& graphicDesignId, int difficulty);
    void SetDifficulty(int difficulty);
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void SetPathChainSpeed(float speed);
    bool RotateGfxAsLookAtNextWaypoint() const { return _rotateGfxAsLookAtNextWaypoint; }
    void SetRotateGfxAsLookAtNextWaypoint(bool rotate);

    FollowPathChain* PathChain() const { return _pathChain.Get(); }
    BookWormGraphicTheme* GraphicTheme() const { return _theme.Get(); }
    bool IsStarted() const { return _started; }
    bool IsPaused() const { return _paused; }

    Engine::Event<> initialized;
    Engine::Event<int, Engine::Vec3> pointsEarned;

private:
    void LoadGraphicDesignTheme();
    void SetupWorm(const std::string& graphicDesignId, int difficulty, BookWormGraphicTheme* theme);
    const Configuration* GetConfigurationToPlay(const std::string& graphicDesignId, int difficulty);
    void OnPoints(int points, Engine::Vec3 position);
    void SpeakWord(const std::string& word);

    // Stays empty until the first lookup, and also after it when the text was missing or could not
    // be parsed; _levelsParsed tells the two apart. Configuration pointers lead into it.
    std::optional<BookWormLevels> _bookWormLevels;
    bool _levelsParsed = false;
    std::string _currentGraphicDesignId;
    int _currentDifficulty = 1;
    bool _rotateGfxAsLookAtNextWaypoint = false;
    bool _started = false;
    bool _paused = false;
    Engine::Ref<BookWormGraphicTheme> _theme;
    // Taken from the theme at each setup and null when there is none.
    Engine::Ref<FollowPathChain> _pathChain;
    WordClips _clips;
};

}
