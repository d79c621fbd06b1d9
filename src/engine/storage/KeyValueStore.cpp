#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {

constexpr const char* SCHEMA =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";

// Errors that mean the file itself is damaged. Everything else (a full disk, a read-only folder, missing
// rights, a busy lock) says nothing about the player's data, so the file is left alone.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsWritable(const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0; }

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

// The first line that tells what is wrong: quick_check heads its report with the database's name.
std::string CheckDetail(std::string_view report) {
    while (!report.empty()) {
        const std::size_t end = report.find('\n');
        std::string_view line = report.substr(0, end);
        if (!line.empty() && !line.starts_with("*** in database")) return std::string(line.substr(0, 200));
        if (end == std::string_view::npos) break;
        report.remove_prefix(end + 1);
    }
    return "integrity check failed";
}

struct Failure {
    int code = SQLITE_OK;
    std::string message;
    // The file is no usable store: moving it aside and starting afresh loses nothing that could be read.
    bool damaged = false;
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

    Failure Fail(int code, bool damaged = false) const {
        return {code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code), damaged || IsDamage(code)};
    }

    Failure Open(const std::string& file) {
        Close();
        int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) return Fail(code);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // Known before the first page is read: the system gave no write access to the file.
        const bool openedReadOnly = sqlite3_db_readonly(db, "main") == 1;
        if ((code = sqlite3_exec(db, SCHEMA, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(code);
        if (Failure check = QuickCheck(); check.code != SQLITE_OK) return check;
        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&get, "SELECT value FROM kv WHERE key = ?1"},
            {&set, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)"},
            {&remove, "DELETE FROM kv WHERE key = ?1"},
            {&removeAll, "DELETE FROM kv"},
        };
        for (auto [statement, sql] : statements) {
            // A kv table of another shape belongs to no store of ours.
            if ((code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr)) != SQLITE_OK) {
                return Fail(code, (code & 0xff) == SQLITE_ERROR);
            }
        }
        if (file == IN_MEMORY) return {};
        return ProbeWrite(file, openedReadOnly);
    }

    // A file that reads well can still refuse every write (a damaged header's write version). Only a plain
    // refusal while the system lets us write the file and its folder counts as damage.
    Failure ProbeWrite(const std::string& file, bool openedReadOnly) {
        // Rewrites the version field with its own value: a real commit that changes nothing.
        int version = 0;
        int code = sqlite3_exec(
            db, "PRAGMA user_version",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = values[0] != nullptr ? std::atoi(values[0]) : 0;
                return 0;
            },
            &version, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(version)).c_str(), nullptr, nullptr,
                                nullptr);
        }
        if (code == SQLITE_OK) return {};
        Failure failure = Fail(code);
        const std::filesystem::path where(file);
        failure.damaged = failure.damaged || (code == SQLITE_READONLY && !openedReadOnly && IsWritable(where) &&
                                              IsWritable(where.parent_path().empty() ? "." : where.parent_path()));
        return failure;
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
            result = {SQLITE_CORRUPT, CheckDetail(text != nullptr ? text : ""), true};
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
        // A folder where the file should be holds no data of ours either.
        const bool unusable = failure.damaged || std::filesystem::is_directory(path, error);
        if (persistent && fileThere && unusable) {
            MoveAside(failure);
            failure = Open(path);
            if (failure.code == SQLITE_OK) return;
        }
        Log::Error("KeyValueStore: cannot use '" + path + "' (" + failure.message +
                   "); keeping data in memory for this run");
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
            Log::Error("KeyValueStore: '" + path + "' is unusable (" + failure.message +
                       ") and could not be moved aside (" + error.message() + ")");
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
            if (!persistent || !IsDamage(failure.code) || attempt > 0) {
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
    _impl->Run(
        &Impl::get, key, [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* row) {
            if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) value = sqlite3_column_int(row, 0);
        });
    return value;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    _impl->Run(
        &Impl::get, key, [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* row) {
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        });
    return value;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    bool found = false;
    _impl->Run(
        &Impl::get, key, [](sqlite3_stmt*) {}, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    _impl->Run(
        &Impl::set, key, [value](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 2, value); },
        [](sqlite3_stmt*) {});
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    _impl->Run(
        &Impl::set, key, [value](sqlite3_stmt* statement) { BindText(statement, 2, value); }, [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteKey(std::string_view key) {
    _impl->Run(
        &Impl::remove, key, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteAll() {
    _impl->Run(
        &Impl::removeAll, {}, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

void KeyValueStore::Save() {
    if (!_impl->persistent) return;
    if (int code = sqlite3_exec(_impl->db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        code != SQLITE_OK) {
        Log::Warning("KeyValueStore: checkpoint of '" + _impl->path + "' failed: " + sqlite3_errmsg(_impl->db));
    }
}

const std::string& KeyValueStore::Path() const { return _impl->path; }

bool KeyValueStore::IsPersistent() const { return _impl->persistent; }

}  // namespace Engine
