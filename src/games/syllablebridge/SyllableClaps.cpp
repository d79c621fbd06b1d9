/*
 * Fades in a word split into syllables, then lights them one after another, each with a clap sound
 * and a small punch of the label. Show stores the syllables and starts the Clap routine, which
 * reads them again at each step; Hide stops that routine and fades the group out.
 */
#include "games/syllablebridge/SyllableClaps.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Quillet::Games::SyllableBridge {

namespace {

// The syllables are joined by a middle dot, the way a reading book sets them apart.
constexpr const char* SEPARATOR = " · ";

std::string Hex(Engine::Color c) {
    char text[8];
    // Clamping keeps each channel within 0 to 255, so it fills exactly two hex digits and the text
    // fits its eight characters with the terminator.
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

}

void SyllableClaps::Awake() {
    if (group) group->SetAlpha(0.0f);
}

// One fade plus one interval per syllable: three syllables take 0.2 + 3 * 0.4 = 1.4 seconds.
float SyllableClaps::Duration(std::size_t count) { return FADE_TIME + CLAP_INTERVAL * static_cast<float>(count); }

std::string SyllableClaps::Markup(std::size_t lit) const {
    std::string text;
    for (std::size_t i = 0; i < _syllables.size(); ++i) {
        if (i > 0) text += "<color=" + Hex(dimColour) + ">" + SEPARATOR + "</color>";
        text += "<color=" + Hex(i == lit ? litColour : dimColour) + ">" + _syllables[i] + "</color>";
    }
    return text;
}

void SyllableClaps::Show(std::vector<std::string> syllables) {
    // The running routine indexes _syllables across its waits, so it must stop before the list is
    // replaced.
    StopRoutine(_routine);
    _syllables = std::move(syllables);
    // An index equal to the size matches no syllable, so the whole word starts out dim.
    if (label) label->SetText(Markup(_syllables.size()));
    if (group) Engine::Tweens::Fade(*group, 1.0f, FADE_TIME);
    _routine = StartRoutine(Clap());
}

void SyllableClaps::Hide() {
    StopRoutine(_routine);
    if (group) Engine::Tweens::Fade(*group, 0.0f, FADE_TIME);
}

Engine::Routine SyllableClaps::Clap() {
    co_await Engine::WaitSeconds(FADE_TIME);
    for (std::size_t i = 0; i < _syllables.size(); ++i) {
        if (label) {
            label->SetText(Markup(i));
            Engine::Tweens::PunchScale(label->transform(), {0.12f, 0.12f, 0.0f}, CLAP_INTERVAL * 0.8f, 4);
        }
        if (Engine::AudioManager* audio = Engine::AudioManager::Main()) audio->Play(CLAP_SOUND);
        ++_claps;
        co_await Engine::WaitSeconds(CLAP_INTERVAL);
    }
    if (label) label->SetText(Markup(_syllables.size()));
}

}
