/*
 * Builds a single lookup from word to audio path out of two JSON lists and answers queries from
 * it. Load has to run before Find. The word list is read first and takes precedence over the
 * sentences. Keys keep the spelling of the JSON, so lookups are case-sensitive.
 */
#include "games/bookworm/WordClips.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Quillet::Games::Bookworm {

void WordClips::Load(Engine::Assets& assets) {
    _clips.clear();
    // With exceptions switched off, missing or malformed text parses to a value that is no array,
    // so the loop below runs zero times.
    const nlohmann::json words = nlohmann::json::parse(assets.LoadText(WORDS_PATH).value_or(""), nullptr, false);
    for (const nlohmann::json& entry : words.is_array() ? words : nlohmann::json::array()) {
        if (entry.is_object() && entry.value("word", "") != "" && entry.value("audio", "") != "")
            _clips[entry.value("word", "")] = entry.value("audio", "");
    }
    const nlohmann::json sentences =
        nlohmann::json::parse(assets.LoadText(SENTENCES_PATH).value_or(""), nullptr, false);
    for (const nlohmann::json& sentence : sentences.is_array() ? sentences : nlohmann::json::array()) {
        if (!sentence.is_object() || !sentence.contains("words") || !sentence.contains("wordAudios")) continue;
        const nlohmann::json& forms = sentence["words"];
        const nlohmann::json& clips = sentence["wordAudios"];
        if (!forms.is_array() || !clips.is_array()) continue;
        // Words and clips pair up by index, and the surplus of the longer list is ignored. emplace
        // leaves an existing entry alone, which keeps the clip from the word list.
        for (std::size_t i = 0; i < forms.size() && i < clips.size(); ++i)
            if (forms[i].is_string() && clips[i].is_string())
                _clips.emplace(forms[i].get<std::string>(), clips[i].get<std::string>());
    }
    if (_clips.empty()) Engine::Log::Warning("Bookworm: no word clips found");
}

std::string WordClips::Find(const std::string& word) const {
    const auto found = _clips.find(word);
    return found == _clips.end() ? std::string() : found->second;
}

}
