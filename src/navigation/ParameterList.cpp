/*
 * Splits a query text into decoded entries and joins entries back into an encoded one. Every
 * lookup goes through a linear search in insertion order, so the first of several equal keys wins.
 * Values parsed from a query stay texts until a getter converts them.
 */
#include "navigation/ParameterList.h"

#include "navigation/PercentEncoding.h"

#include <cstdint>

namespace Brambly::Library::Navigation {

namespace {

// Reads one UTF-8 code point at text[i], advancing i; malformed bytes read as themselves.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte gives the number of following bytes: E2 80 83 has two, the mask keeps 2 from
    // E2, and the result is 0x2003, a white space.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    std::uint32_t codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
    // The size check keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 0; k < extra && i < text.size(); ++k)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return codePoint;
}

bool IsWhiteSpace(std::uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsBlank(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size())
        if (!IsWhiteSpace(NextCodePoint(text, i))) return false;
    return true;
}

}

ParameterList::ParameterList(std::string_view queryText) {
    // Blank text gives an empty list; the return also guarantees a first character for front().
    if (IsBlank(queryText)) return;
    if (queryText.front() == '?') queryText.remove_prefix(1);
    while (true) {
        const auto ampersand = queryText.find('&');
        const std::string_view segment = queryText.substr(0, ampersand);
        const auto equals = segment.find('=');
        // A segment without an equals sign is dropped, and only the first one splits:
        // "a=1&b&c=x=y" gives a as "1" and c as "x=y".
        if (equals != std::string_view::npos) {
            Add(PercentEncoding::Decode(segment.substr(0, equals)),
                ParameterValue(PercentEncoding::Decode(segment.substr(equals + 1))));
        }
        if (ampersand == std::string_view::npos) break;
        queryText.remove_prefix(ampersand + 1);
    }
}

std::vector<std::string> ParameterList::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
}

ParameterValue ParameterList::operator[](std::string_view key) const {
    const ParameterValue* value = Find(key);
    return value ? *value : ParameterValue();
}

void ParameterList::Add(std::string key, ParameterValue value) {
    _entries.emplace_back(std::move(key), std::move(value));
}

bool ParameterList::ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

std::string ParameterList::ToString() const {
    std::string text;
    for (const auto& [key, value] : _entries) {
        // The text is empty only before the first entry, since that entry always writes the
        // question mark.
        text += text.empty() ? '?' : '&';
        text += PercentEncoding::Encode(key);
        text += '=';
        text += PercentEncoding::Encode(value.ToText());
    }
    return text;
}

// The pointer leads into the entry vector, so a later Add may invalidate it.
const ParameterValue* ParameterList::Find(std::string_view key) const {
    for (const auto& [entryKey, value] : _entries)
        if (entryKey == key) return &value;
    return nullptr;
}

}
