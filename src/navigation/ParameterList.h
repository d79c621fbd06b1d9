#pragma once

#include "navigation/ParameterValue.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brambly::Library::Navigation {

// An ordered list of (key, value) entries: keys compare ordinally, duplicates are kept, nothing is replaced.
class ParameterList {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    ParameterList() = default;
    // Entries parsed from a query text such as "?a=1&b=x%20y"; parsed values are texts.
    explicit ParameterList(std::string_view queryText);

    std::size_t Count() const { return _entries.size(); }
    std::vector<std::string> Keys() const;
    // The first matching entry's value, or null.
    ParameterValue operator[](std::string_view key) const;
    void Add(std::string key, ParameterValue value);
    bool ContainsKey(std::string_view key) const;

    template <class T>
    T GetValue(std::string_view key) const {
        const ParameterValue* value = Find(key);
        return value ? value->As<T>() : T{};
    }

    template <class T>
    bool TryGetValue(std::string_view key, T& value) const {
        const ParameterValue* found = Find(key);
        if (!found) {
            value = T{};
            return false;
        }
        value = found->As<T>();
        return true;
    }

    template <class T>
    std::vector<T> GetValues(std::string_view key) const {
        std::vector<T> values;
        for (const auto& entry : _entries)
            if (entry.first == key) values.push_back(entry.second.As<T>());
        return values;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // The query form: "" for an empty list, else "?" and the percent-encoded entries joined by "&".
    std::string ToString() const;

protected:
    const ParameterValue* Find(std::string_view key) const;

private:
    std::vector<Entry> _entries;
};

}
