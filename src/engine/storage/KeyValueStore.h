#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Integers and strings by key in one SQLite file (WAL). Every Set and Delete commits at once, so an
// acknowledged write survives a crash of the game; Save() also checkpoints the log into the file.
// A value read with the other type's getter reads as the default. Main thread only.
class KeyValueStore {
public:
    static constexpr const char* IN_MEMORY = ":memory:";
    static constexpr const char* FILE_NAME = "store.db";

    // Opens or creates the file and its folder. A corrupt file, one that refuses every write although the
    // system allows it, or one of another schema is logged, moved aside as "<file>.corrupt-<UTC time>" and
    // replaced by a fresh store. Any other failure (a full disk, missing rights, a read-only folder) leaves
    // the file alone: the store then lives in memory for this run (IsPersistent() is then false).
    explicit KeyValueStore(std::string path = IN_MEMORY);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Makes every write durable against power loss too, not only against a crash of the process.
    void Save();

    [[nodiscard]] const std::string& Path() const;
    [[nodiscard]] bool IsPersistent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
