#pragma once

#include "engine/assets/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Json {

// Parses JSON text. A syntax error is logged with the source name and the parser's byte position, and
// gives none.
std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source);

// Logs a conversion failure of a parsed document.
void ReportConversionError(std::string_view source, const std::exception& error);

// Parses text and converts it to T (a record, a list of records, ...); any failure is logged and gives none.
template <class T>
std::optional<T> Read(std::string_view text, std::string_view source) {
    std::optional<nlohmann::json> json = Parse(text, source);
    if (!json) return std::nullopt;
    try {
        return json->template get<T>();
    } catch (const std::exception& error) {
        ReportConversionError(source, error);
        return std::nullopt;
    }
}

// Compact text (no spaces or line breaks); UTF-8 is written as is, invalid bytes are replaced.
std::string Dump(const nlohmann::json& json);

template <class T>
std::string Write(const T& value) {
    return Dump(nlohmann::json(value));
}

}  // namespace Engine::Json
