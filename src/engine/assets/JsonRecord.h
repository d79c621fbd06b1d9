#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Declares to_json/from_json for a record by its field list, next to the record (same namespace):
//     struct GameDifficulty { int id = 0; std::string name; float timeLimit = 0.0f; };
//     ENGINE_JSON_RECORD(GameDifficulty, id, name, timeLimit)
// Keys are the field names. Reading keeps the current (default) value of a missing or null key, also
// inside a nested record, and ignores unknown keys;
// a value of the wrong type throws Engine::Json::FieldError naming the key path. A record of one file
// (anonymous namespace) is often only read or only written, hence maybe_unused.
#define ENGINE_JSON_RECORD(Type, ...) \
    [[maybe_unused]] inline void to_json(nlohmann::json& engineJson, const Type& engineRecord) { \
        engineJson = nlohmann::json::object(); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__)) \
    } \
    [[maybe_unused]] inline void from_json(const nlohmann::json& engineJson, Type& engineRecord) { \
        ::Engine::Json::ExpectObject(engineJson, #Type); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_FIELD, __VA_ARGS__)) \
    }

#define ENGINE_JSON_WRITE_FIELD(field) engineJson[#field] = engineRecord.field;
#define ENGINE_JSON_READ_FIELD(field) ::Engine::Json::ReadField(engineJson, #field, engineRecord.field);

// Declares the member names of an enumeration, written and read by name:
//     ENGINE_JSON_ENUM(FontStyle, Normal, Bold)
// The _OR_NUMBER form also reads a member's number (1 for Underwater); anything else throws FieldError.
#define ENGINE_JSON_ENUM(Type, ...) ENGINE_JSON_ENUM_DECLARE(Type, false, __VA_ARGS__)
#define ENGINE_JSON_ENUM_OR_NUMBER(Type, ...) ENGINE_JSON_ENUM_DECLARE(Type, true, __VA_ARGS__)

#define ENGINE_JSON_ENUM_DECLARE(Type, numbersAccepted, ...) \
    inline ::Engine::Json::EnumMembers<Type> EngineJsonEnumMembers(Type) { \
        using EngineEnum = Type; \
        static constexpr std::pair<EngineEnum, std::string_view> members[] = { \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_ENUM_MEMBER, __VA_ARGS__))}; \
        return {#Type, members, numbersAccepted}; \
    } \
    inline void to_json(nlohmann::json& engineJson, Type engineValue) { \
        ::Engine::Json::WriteEnum(engineJson, engineValue); \
    } \
    inline void from_json(const nlohmann::json& engineJson, Type& engineValue) { \
        engineValue = ::Engine::Json::ReadEnum<Type>(engineJson); \
    }

#define ENGINE_JSON_ENUM_MEMBER(member) std::pair<EngineEnum, std::string_view>{EngineEnum::member, #member},

namespace Engine::Json {

// A value of the wrong type or an unknown enumeration member; what() starts with the key path.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct EnumMembers {
    std::string_view typeName;
    std::span<const std::pair<T, std::string_view>> members;
    bool numbersAccepted = false;
};

inline void ExpectObject(const nlohmann::json& json, const char* typeName) {
    if (!json.is_object()) throw FieldError(std::string(typeName) + " expected an object, found " + json.type_name());
}

// A number for an arithmetic field, refused rather than cast when the field cannot hold it: the cast would
// be undefined beyond the type's range, and a fraction for a whole number would be silently cut.
template <class T>
T CheckedNumber(const nlohmann::json& json) {
    if constexpr (std::is_floating_point_v<T>) {
        const double value = json.template get<double>();
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
            throw FieldError(json.dump() + " is out of range");
        }
        return static_cast<T>(value);
    } else {
        if (json.is_number_unsigned()) {
            const auto value = json.template get<std::uint64_t>();
            if (!std::in_range<T>(value)) throw FieldError(json.dump() + " is out of range");
            return static_cast<T>(value);
        }
        if (json.is_number_integer()) {
            const auto value = json.template get<std::int64_t>();
            if (!std::in_range<T>(value)) throw FieldError(json.dump() + " is out of range");
            return static_cast<T>(value);
        }
        const double value = json.template get<double>();
        if (value != std::trunc(value)) throw FieldError(json.dump() + " is no whole number");
        // Every whole double in this range converts exactly (limit is 2^digits).
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lowest = std::is_signed_v<T> ? -limit : 0.0;
        if (value < lowest || value >= limit) throw FieldError(json.dump() + " is out of range");
        return static_cast<T>(value);
    }
}

template <class T>
void ReadField(const nlohmann::json& object, const char* key, T& field) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (found->is_number()) {
            try {
                field = CheckedNumber<T>(*found);
            } catch (const FieldError& error) {
                throw FieldError(std::string(key) + ": " + error.what());
            }
            return;
        }
    }
    try {
        found->get_to(field);
    } catch (const FieldError& error) {
        throw FieldError(std::string(key) + "." + error.what());
    } catch (const nlohmann::json::exception& error) {
        throw FieldError(std::string(key) + ": " + error.what());
    }
}

// The member's name, or empty for a value that is no declared member.
template <class T>
std::string_view EnumName(T value) {
    for (const auto& [member, name] : EngineJsonEnumMembers(T{}).members) {
        if (member == value) return name;
    }
    return {};
}

template <class T>
std::optional<T> EnumFromName(std::string_view name) {
    for (const auto& [member, memberName] : EngineJsonEnumMembers(T{}).members) {
        if (memberName == name) return member;
    }
    return std::nullopt;
}

// A value that is no declared member keeps its number, so nothing is lost on a round trip.
template <class T>
void WriteEnum(nlohmann::json& json, T value) {
    std::string_view name = EnumName(value);
    if (name.empty()) {
        json = static_cast<std::underlying_type_t<T>>(value);
    } else {
        json = name;
    }
}

template <class T>
T ReadEnum(const nlohmann::json& json) {
    EnumMembers<T> table = EngineJsonEnumMembers(T{});
    if (json.is_string()) {
        if (auto member = EnumFromName<T>(json.template get_ref<const std::string&>())) return *member;
    } else if (table.numbersAccepted && json.is_number_integer()) {
        for (const auto& [member, name] : table.members) {
            if (static_cast<std::int64_t>(member) == json.template get<std::int64_t>()) return member;
        }
    }
    throw FieldError(json.dump() + " is no member of " + std::string(table.typeName));
}

}  // namespace Engine::Json
