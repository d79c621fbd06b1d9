#include "engine/assets/Json.h"

#include "engine/core/Log.h"

namespace Engine::Json {

std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error("JSON: malformed '" + std::string(source) + "' at byte " + std::to_string(error.byte) + ": " +
                   error.what());
        return std::nullopt;
    }
}

void ReportConversionError(std::string_view source, const std::exception& error) {
    Log::Error("JSON: '" + std::string(source) + "' does not fit its record: " + error.what());
}

std::string Dump(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine::Json
