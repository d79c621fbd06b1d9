#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cassert>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {

constexpr const char* SCHEMA =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";

// Errors that mean the file itself is unusable; others (busy, full disk) leave the file alone. Once the
// store is open only damage counts, so a passing I/O hiccup never sets the player's data aside.
bool IsBadFile(int code, bool opening) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return true;
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_IOERR:
            return opening;
        default:
            return false;
    }
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string BackupPath(const std::string& path) {
    std::string base = path + ".corrupt-" + UtcStamp();
    std::string candidate = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(candidate, error); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// A null pointer would bind SQL NULL, so empty views bind an empty text.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string FirstLine(std::string_view text) {
    std::string_view rest = text.substr(0, text.find('\n'));
    return std::string(rest.substr(0, 200));
}

struct Failure {
    int code = SQLITE_OK;
    std::string message;
};

}  // namespace

struct KeyValueStore::Impl {
    std::string path;
    bool persistent = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Impl() { Close(); }

    void Close() {
        for (sqlite3_stmt** statement : {&get, &set, &remove, &removeAll}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        sqlite3_close(db);
        db = nullptr;
    }

    Failure Fail(int code) const {
        return {code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    }

    Failure Open(const std::string& file) {
        Close();
        int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) return Fail(code);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        if ((code = sqlite3_exec(db, SCHEMA, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(code);
        if (Failure check = QuickCheck(); check.code != SQLITE_OK) return check;
        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&get, "SELECT value FROM kv WHERE key = ?1"},
            {&set, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)"},
            {&remove, "DELETE FROM kv WHERE key = ?1"},
            {&removeAll, "DELETE FROM kv"},
        };
        for (auto [statement, sql] : statements) {
            if ((code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr)) != SQLITE_OK) {
                return Fail(code);
            }
        }
        return {};
    }

    // Damage inside pages is not seen by the schema statements, so the pages are checked once at open.
    Failure QuickCheck() {
        sqlite3_stmt* check = nullptr;
        int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (code != SQLITE_OK) return Fail(code);
        Failure result;
        code = sqlite3_step(check);
        if (code != SQLITE_ROW) {
            result = Fail(code);
        } else if (auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                   text == nullptr || std::string_view(text) != "ok") {
            result = {SQLITE_CORRUPT, text != nullptr ? FirstLine(text) : "integrity check failed"};
        }
        sqlite3_finalize(check);
        return result;
    }

    void OpenOrRecover() {
        persistent = !path.empty() && path != IN_MEMORY;
        if (persistent) {
            std::error_code error;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        }
        Failure failure = Open(persistent ? path : IN_MEMORY);
        if (failure.code == SQLITE_OK) return;
        std::error_code error;
        bool fileThere = std::filesystem::exists(std::filesystem::symlink_status(path, error));
        if (persistent && fileThere && IsBadFile(failure.code, true)) {
            MoveAside(failure);
            failure = Open(path);
            if (failure.code == SQLITE_OK) return;
        }
        Log::Error("KeyValueStore: cannot use '" + path + "' (" + failure.message + "); keeping data in memory for this run");
        persistent = false;
        failure = Open(IN_MEMORY);
        assert(failure.code == SQLITE_OK);
    }

    void MoveAside(const Failure& failure) {
        Close();
        std::string backup = BackupPath(path);
        std::error_code error;
        std::filesystem::rename(path, backup, error);
        if (error) {
            Log::Error("KeyValueStore: '" + path + "' is unusable (" + failure.message + ") and could not be moved aside (" +
                       error.message() + ")");
            return;
        }
        std::filesystem::rename(path + "-wal", backup + "-wal", error);
        std::filesystem::remove(path + "-shm", error);
        Log::Error("KeyValueStore: '" + path + "' is unusable (" + failure.message + "); moved it to '" + backup +
                   "' and started a fresh store");
    }

    // Runs a bound statement once. A file that breaks while the game runs is recovered and the statement
    // repeated on the fresh store, so the write still lands.
    template <class Bind, class Read>
    bool Run(sqlite3_stmt* KeyValueStore::Impl::*statement, std::string_view key, Bind bind, Read read) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            sqlite3_stmt* current = this->*statement;
            if (sqlite3_bind_parameter_count(current) > 0) BindText(current, 1, key);
            bind(current);
            int code = sqlite3_step(current);
            while (code == SQLITE_ROW) {
                read(current);
                code = sqlite3_step(current);
            }
            Failure failure = code == SQLITE_DONE ? Failure{} : Fail(code);
            sqlite3_reset(current);
            sqlite3_clear_bindings(current);
            if (failure.code == SQLITE_OK) return true;
            if (!persistent || !IsBadFile(failure.code, false) || attempt > 0) {
                Log::Error("KeyValueStore: '" + path + "': " + failure.message);
                return false;
            }
            MoveAside(failure);
            OpenOrRecover();
        }
        return false;
    }
};

KeyValueStore::KeyValueStore(std::string path) : _impl(std::make_unique<Impl>()) {
    _impl->path = std::move(path);
    _impl->OpenOrRecover();
}

KeyValueStore::~KeyValueStore() = default;

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    int value = defaultValue;
    _impl->Run(&Impl::get, key, [](sqlite3_stmt*) {}, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) value = sqlite3_column_int(row, 0);
    });
    return value;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    _impl->Run(&Impl::get, key, [](sqlite3_stmt*) {}, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    });
    return value;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    bool found = false;
    _impl->Run(&Impl::get, key, [](sqlite3_stmt*) {}, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    _impl->Run(&Impl::set, key, [value](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 2, value); },
               [](sqlite3_stmt*) {});
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    _impl->Run(&Impl::set, key,
               [value](sqlite3_stmt* statement) {
                   BindText(statement, 2, value);
               },
               [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteKey(std::string_view key) {
    _impl->Run(&Impl::remove, key, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteAll() {
    _impl->Run(&Impl::removeAll, {}, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

void KeyValueStore::Save() {
    if (!_impl->persistent) return;
    if (int code = sqlite3_exec(_impl->db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        Log::Warning("KeyValueStore: checkpoint of '" + _impl->path + "' failed: " + sqlite3_errmsg(_impl->db));
    }
}

const std::string& KeyValueStore::Path() const { return _impl->path; }

bool KeyValueStore::IsPersistent() const { return _impl->persistent; }

}  // namespace Engine
