#pragma once

#include <string>

// Constants only, so every layer that plays a cue (the game service included) can use them.
namespace Quillet::AudioCues {

// Categories the app stops by name; the audio configuration puts every item in one of them.
inline constexpr const char* SPEECH = "Speech";
inline constexpr const char* MOTIVATION = "Motivation";
inline constexpr const char* GAME_INTROS = "Game_Intros";

// Items the app's code plays by id.
inline constexpr const char* SWITCH = "switch";
inline constexpr const char* CORRECT = "correct";
inline constexpr const char* WRONG = "wrong";
inline constexpr const char* COUNTDOWN = "countdown";
inline constexpr const char* COUNTDOWN_LAST = "countdown_last";
inline constexpr const char* RESULTS_ANIM = "results_anim";
inline constexpr const char* RESULTS = "results";
inline constexpr const char* HIGHSCORE = "Highscore";
inline constexpr const char* GRADE_SELECTION = "gradeSelection";
inline constexpr const char* GAME_SELECTION_TUTORIAL = "OnFistStartGameSelectionTutorial";
inline constexpr const char* DELETE_ALL = "D_DeleteAll";
inline constexpr const char* CLOSE_APP = "D_CloseApp";
inline constexpr const char* PUZZLE_LOCKED = "puzzleLocked";
inline constexpr const char* COMING_SOON = "comingSoon";
inline constexpr const char* CHOOSE_GRADE = "chooseGrade";
inline constexpr const char* HELP_GAME_SELECTION = "H_GameSelection";
inline constexpr const char* BEST_RESULTS = "Beste_Ergebnisse";
inline constexpr const char* HELP_PUZZLE_OVERVIEW = "H_PuzzleOverview";

// The praise clips "Spielende_01" ... "Spielende_07".
inline constexpr const char* MOTIVATION_PREFIX = "Spielende_0";
inline constexpr int MOTIVATION_CLIPS = 7;
inline std::string MotivationClip(int n) { return MOTIVATION_PREFIX + std::to_string(n); }

// What the audio configuration must give each fixed id above: a clip, and the category that silences it
// (nullptr: any). A prompt outside "Speech" would talk over the next screen's prompt.
struct CueRule {
    const char* id;
    const char* category;
};
inline constexpr CueRule CUE_RULES[] = {
    {SWITCH, nullptr},         {CORRECT, nullptr},
    {WRONG, nullptr},          {COUNTDOWN, nullptr},
    {COUNTDOWN_LAST, nullptr}, {RESULTS_ANIM, nullptr},
    {RESULTS, nullptr},        {HIGHSCORE, nullptr},
    {GRADE_SELECTION, SPEECH}, {GAME_SELECTION_TUTORIAL, SPEECH},
    {DELETE_ALL, SPEECH},      {CLOSE_APP, SPEECH},
    {PUZZLE_LOCKED, SPEECH},   {HELP_GAME_SELECTION, SPEECH},
    {BEST_RESULTS, SPEECH},    {HELP_PUZZLE_OVERVIEW, SPEECH},
    {COMING_SOON, SPEECH},     {CHOOSE_GRADE, SPEECH},
};

}
