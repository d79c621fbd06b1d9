/*
 * Loads a text asset and parses it into a T, with none when no text could be read.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"

namespace Engine {

template <class T>
std::optional<T> Assets::LoadJson(std::string_view path) {
    std::optional<TextSource> source = ReadText(path);
    if (!source) return std::nullopt;
    return Json::Read<T>(source->text, source->description);
}

}  // namespace Engine
