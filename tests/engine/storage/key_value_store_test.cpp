/*
 * Checks a key-value store, in memory and on disk, by what it shows from outside: values read
 * back, messages logged, files left in its folder. The file tests share one path: bring a file
 * into some state, construct a store on it, write, close, then construct a second store on the
 * same path to see what lasted. Closing comes from scopes, so the braces and the order of
 * declarations matter: a log capture starts before the store whose opening it records, and a
 * folder outlives the stores in it. The last test resolves the data folder from environment
 * variables.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FaultyVfs.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::LogCapture;

// Puts each captured line on a row of its own, so that a failed log expectation prints the whole
// log.
std::string Joined(const LogCapture& log) {
    std::string text;
    for (const std::string& line : log.Lines()) text += line + "\n";
    return text;
}

// Owns a folder for the length of a scope. Stores and streams declared after it are destroyed
// before it, so they are closed by the time the folder is removed.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter keeps
        // folders within one process apart: the second folder of process 4711 ends in "-4711-2".
        _path = fs::temp_directory_path() /
                ("quillet-store-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(_path);
    }
    ~TempFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Finds direct entries marked as set aside, files and directories alike. A write-ahead log moved
// along with its database carries the same mark, so names ending in "-wal" are left out and one
// replaced database counts once. The order is unspecified, which is why callers assert a size of
// one before using the first entry.
std::vector<fs::path> Backups(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal")) found.push_back(entry.path());
    }
    return found;
}

// Reading an absent key returns the caller's default and must not store it: HasKey is still false
// after GetInt.
TEST(KeyValueStoreTest, RoundTripsIntegersAndStringsWithDefaults) {
    KeyValueStore store;
    EXPECT_EQ(store.GetInt("CurrentTheme", 7), 7);
    EXPECT_EQ(store.GetString("lastUsedScoreName", "kein Name"), "kein Name");
    EXPECT_FALSE(store.HasKey("CurrentTheme"));

    store.SetInt("CurrentTheme", 2);
    // The smallest 32-bit int is written as a subtraction because 2147483648 does not fit an int,
    // and its negation would have a wider type.
    store.SetInt("Negative", -2147483647 - 1);
    store.SetString("lastUsedScoreName", "Jörg Größe");
    store.SetString("Empty", "");
    // The quote would end a string literal if keys were pasted into the SQL text, so this key only
    // reads back when it is passed as data.
    store.SetString("it's'; DROP TABLE kv; --", "still a key");
    EXPECT_EQ(store.GetInt("CurrentTheme"), 2);
    EXPECT_EQ(store.GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(store.GetString("lastUsedScoreName"), "Jörg Größe");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "x"), "");
    EXPECT_EQ(store.GetString("it's'; DROP TABLE kv; --"), "still a key");

    store.SetInt("CurrentTheme", 4);
    EXPECT_EQ(store.GetInt("CurrentTheme"), 4);
    // A value read with the other type's getter reads as the default.
    EXPECT_EQ(store.GetString("CurrentTheme", "none"), "none");
    EXPECT_EQ(store.GetInt("lastUsedScoreName", -1), -1);
    // Writing with the other setter replaces the type along with the value, so the earlier 4 is
    // gone and GetInt falls back to its default.
    store.SetString("CurrentTheme", "Jungle");
    EXPECT_EQ(store.GetInt("CurrentTheme", 0), 0);
    EXPECT_EQ(store.GetString("CurrentTheme"), "Jungle");
}

// Deleting a missing key changes nothing else, and DeleteAll empties the store without ending its
// use: "c" takes a new value afterwards.
TEST(KeyValueStoreTest, DeletesOneKeyOrAll) {
    KeyValueStore store;
    store.SetInt("a", 1);
    store.SetString("b", "zwei");
    store.SetInt("c", 3);
    store.DeleteKey("a");
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_EQ(store.GetString("b"), "zwei");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    store.SetInt("c", 5);
    EXPECT_EQ(store.GetInt("c"), 5);
}

TEST(KeyValueStoreTest, FileStoreKeepsValuesAcrossReopen) {
    TempFolder folder;
    // Only the outer folder exists at this point, so the store has to create "nested" itself.
    fs::path file = folder.Path() / "nested" / KeyValueStore::FILE_NAME;
    {
        KeyValueStore store(file.string());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("Puzzle_3_PieceState_14", 2);
        store.SetString("scores_Ocean_Jungle_1", R"([{"name":"Ida","scorePoints":12}])");
        store.Save();
        // No Save follows this write, so it must reach the file through the setter or the closing
        // of the store at the end of the block.
        store.SetInt("after save", 1);
    }
    KeyValueStore reopened(file.string());
    EXPECT_EQ(reopened.GetInt("Puzzle_3_PieceState_14"), 2);
    EXPECT_EQ(reopened.GetString("scores_Ocean_Jungle_1"), R"([{"name":"Ida","scorePoints":12}])");
    EXPECT_EQ(reopened.GetInt("after save"), 1);
}

// The child acknowledges each write through a pipe only after Set returned; the parent kills it mid-stream
// and then finds every acknowledged write in the file.
TEST(KeyValueStoreTest, AcknowledgedWritesSurviveSigkill) {
    TempFolder folder;
    std::string file = (folder.Path() / KeyValueStore::FILE_NAME).string();
    int pipeEnds[2];
    // The pipe has to exist before the fork, so that both processes inherit its ends.
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves this block only by _exit or by being killed. It therefore never runs the
    // parent's checks, nor the TempFolder destructor, which would delete the folder the parent
    // still needs.
    if (child == 0) {
        close(pipeEnds[0]);
        KeyValueStore store(file);
        for (int i = 0;; ++i) {
            store.SetInt("n" + std::to_string(i), i);
            store.SetString("s" + std::to_string(i), "Wert " + std::to_string(i));
            if (write(pipeEnds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
        }
    }
    // While the parent held a write end of its own, the second read loop would never see end of
    // file after the child's death and would block.
    close(pipeEnds[1]);
    int last = -1;
    int acknowledged = 0;
    // Waits for write 300, so the child is in the middle of its endless loop when the signal
    // comes. A short read or end of file stops the loop early, and the checks below then fail.
    while (last < 300 && read(pipeEnds[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged)
        last = acknowledged;
    // SIGKILL cannot be caught, so no destructor or Save runs in the child. Acknowledgements still
    // in the pipe are drained afterwards, because those writes were confirmed too; this can raise
    // `last` beyond 300.
    kill(child, SIGKILL);
    while (read(pipeEnds[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged) last = acknowledged;
    close(pipeEnds[0]);
    int status = 0;
    // Once the child is reaped, it no longer holds the file open when the parent opens it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_GE(last, 300);

    KeyValueStore reopened(file);
    // A write may have finished without its acknowledgement being sent, so nothing is claimed
    // about keys after `last`.
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(reopened.GetInt("n" + std::to_string(i), -1), i) << "write " << i << " of " << last;
        ASSERT_EQ(reopened.GetString("s" + std::to_string(i)), "Wert " + std::to_string(i));
    }
}

// Three ways to spoil the store's path: plain text in place of a database, a real database with
// overwritten pages, and a directory where the file belongs.
enum class Damage { Garbage, ScribbledPages, DirectoryInTheWay };

TEST(KeyValueStoreTest, UnusableFileIsLoggedMovedAsideAndReplaced) {
    for (Damage damage : {Damage::Garbage, Damage::ScribbledPages, Damage::DirectoryInTheWay}) {
        SCOPED_TRACE(static_cast<int>(damage));
        TempFolder folder;
        fs::path file = folder.Path() / KeyValueStore::FILE_NAME;
        std::string garbage = "Das ist keine Datenbank.\n";
        switch (damage) {
            case Damage::Garbage:
                // The text grows to 201 lines of 25 bytes, 5025 in all. That is well beyond
                // SQLite's 100-byte header, so the file is refused for its content and not for
                // being short.
                for (int i = 0; i < 200; ++i) garbage += "Das ist keine Datenbank.\n";
                std::ofstream(file, std::ios::binary) << garbage;
                break;
            case Damage::ScribbledPages: {
                {
                    // The store is closed before the scribbling starts, so none of its own writes
                    // can land on top of the damage.
                    KeyValueStore store(file.string());
                    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
                    store.Save();
                }
                // Opening for both in and out keeps the existing bytes, where out alone would
                // empty the file.
                std::fstream scribble(file, std::ios::binary | std::ios::in | std::ios::out);
                // Bytes 4196 to 12195 are overwritten. With SQLite's default page size of 4096
                // that hits the second and third page and spares the first with the header, so the
                // file still looks like a database until its pages are checked.
                scribble.seekp(4096 + 100);
                scribble << std::string(8000, '\x5a');
                break;
            }
            case Damage::DirectoryInTheWay:
                fs::create_directories(file / "inside");
                break;
        }

        LogCapture log;
        KeyValueStore store(file.string());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(log.Contains("moved it to")) << Joined(log);
        // The check's report names the damage, not just the database it looked at.
        EXPECT_FALSE(log.Contains("(*** in database")) << Joined(log);
        std::vector<fs::path> backups = Backups(folder.Path());
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_TRUE(backups[0].filename().string().starts_with(std::string(KeyValueStore::FILE_NAME) + ".corrupt-"));
        if (damage == Damage::Garbage) {
            std::ifstream kept(backups[0], std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
        }

        // "key1" was in the scribbled database, so its absence shows that the replacement starts
        // empty.
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("CurrentTheme", 3);
        EXPECT_EQ(store.GetInt("CurrentTheme"), 3);
        store.Save();
        KeyValueStore reopened(file.string());
        EXPECT_EQ(reopened.GetInt("CurrentTheme"), 3);
        EXPECT_EQ(Backups(folder.Path()).size(), 1u);
    }
}

TEST(KeyValueStoreTest, FallsBackToMemoryWhenNoFileCanBeMade) {
    TempFolder folder;
    // Nothing can be created below a regular file, whatever rights the test runs with, so both the
    // folder and the store file are out of reach.
    fs::path blocker = folder.Path() / "file";
    std::ofstream(blocker) << "x";
    LogCapture log;
    KeyValueStore store((blocker / "sub" / KeyValueStore::FILE_NAME).string());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("in memory")) << Joined(log);
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
}

// Reads the raw bytes without going through SQLite, which might change the file on opening. A file
// that cannot be opened gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A closed store with a child's progress in it.
void MakeHealthyStore(const fs::path& file) {
    // The store closes on return, so callers may then read or alter the file. A failed ASSERT ends
    // only this function, not the calling test.
    KeyValueStore store(file.string());
    ASSERT_TRUE(store.IsPersistent());
    store.SetInt("CurrentTheme", 2);
    store.SetString("scores_Ocean_Jungle_1", R"([{"name":"Ida","scorePoints":12}])");
}

// A full disk or missing rights at start-up say nothing about the file: it stays where it is, untouched,
// and the next start with a freed disk finds the progress again.
TEST(KeyValueStoreTest, StartUpFaultsLeaveAHealthyFileAlone) {
    struct Case {
        const char* name;
        StorageTest::VfsFaults faults;
    };
    const Case cases[] = {
        {"I/O error", {.openError = SQLITE_IOERR}},    {"cannot open", {.openError = SQLITE_CANTOPEN}},
        {"no permission", {.openError = SQLITE_PERM}}, {"read-only", {.openError = SQLITE_READONLY}},
        {"opened read-only", {.readOnly = true}},      {"disk full", {.diskFull = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / KeyValueStore::FILE_NAME;
        MakeHealthyStore(file);
        const std::string before = Bytes(file);
        {
            // Declared before the store and so destroyed after it: the store's closing still runs
            // under the faults, while the store opened after the block does not.
            StorageTest::FaultyVfs faulty(c.faults);
            LogCapture log;
            KeyValueStore store(file.string());
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_TRUE(log.Contains("in memory")) << Joined(log);
            EXPECT_FALSE(log.Contains("moved it to")) << Joined(log);
            // This 4 lives in memory only; the store opened later must find the 2 from the healthy
            // file.
            store.SetInt("CurrentTheme", 4);
            EXPECT_EQ(store.GetInt("CurrentTheme"), 4);
        }
        EXPECT_TRUE(Backups(folder.Path()).empty());
        // Comparing inside EXPECT_TRUE keeps raw database bytes out of the failure message.
        EXPECT_TRUE(Bytes(file) == before);
        KeyValueStore freed(file.string());
        EXPECT_TRUE(freed.IsPersistent());
        EXPECT_EQ(freed.GetInt("CurrentTheme"), 2);
        EXPECT_EQ(freed.GetString("scores_Ocean_Jungle_1"), R"([{"name":"Ida","scorePoints":12}])");
    }
}

// Files that open and pass the check but are no store that can be written: a header byte 18 (the write
// version) above 2 refuses every write, and a kv table of another shape fits none of the statements.
// Both are kept aside as they are, and a fresh store takes writes from then on.
TEST(KeyValueStoreTest, UnwritableOrForeignFilesAreKeptAsideAndReplaced) {
    // Hides the enum of the same name above for the length of this test.
    enum class Damage { WriteVersion, ForeignTable };
    for (Damage damage : {Damage::WriteVersion, Damage::ForeignTable}) {
        SCOPED_TRACE(static_cast<int>(damage));
        TempFolder folder;
        const fs::path file = folder.Path() / KeyValueStore::FILE_NAME;
        if (damage == Damage::WriteVersion) {
            MakeHealthyStore(file);
            std::fstream header(file, std::ios::binary | std::ios::in | std::ios::out);
            header.seekp(18);
            header.put('\x03');
        } else {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(name, points); INSERT INTO kv VALUES('Ida', 12);", nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
        }
        const std::string before = Bytes(file);

        LogCapture log;
        {
            KeyValueStore store(file.string());
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_TRUE(log.Contains("moved it to")) << Joined(log);
            store.SetInt("CurrentTheme", 3);
            EXPECT_EQ(store.GetInt("CurrentTheme"), 3);
        }
        const std::vector<fs::path> backups = Backups(folder.Path());
        ASSERT_EQ(backups.size(), 1u);
        if (damage == Damage::WriteVersion) {
            EXPECT_TRUE(Bytes(backups[0]) == before);
        } else {
            // Opening switched its journal to the log, which leaves the rows as they were.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(backups[0].c_str(), &db), SQLITE_OK);
            // The query's result code is not checked. If it fails or finds no row, the callback
            // never runs and the 0 fails the expectation of 12.
            int points = 0;
            // A lambda without captures converts to the C callback type, so the result travels
            // through the void pointer. Returning 0 lets the query go on; another value would
            // abort it.
            sqlite3_exec(
                db, "SELECT points FROM kv WHERE name = 'Ida'",
                [](void* out, int, char** values, char**) {
                    *static_cast<int*>(out) = std::atoi(values[0]);
                    return 0;
                },
                &points, nullptr);
            sqlite3_close(db);
            EXPECT_EQ(points, 12);
        }
        KeyValueStore reopened(file.string());
        EXPECT_EQ(reopened.GetInt("CurrentTheme"), 3);
        EXPECT_EQ(Backups(folder.Path()).size(), 1u);
    }
}

// Puts an environment variable back as it was at construction, with the optional telling "unset"
// from "set to an empty value". Only the name's pointer is kept, so the name must outlive the
// guard; the tests pass literals.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : _name(name) {
        // The value is copied because a later setenv may invalidate the pointer from getenv.
        if (const char* value = std::getenv(name)) _old = value;
    }
    ~EnvironmentGuard() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    void Set(const char* value) const {
        if (value) {
            setenv(_name, value, 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, ResolvesOverrideThenXdgThenHome) {
    struct Case {
        const char* overrideFolder;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An override is used as it stands, while the other bases get a subfolder: "/x/data" becomes
    // "/x/data/quillet". A relative XDG path is passed over in favour of HOME, and nullptr stands
    // for an unset variable.
    const Case cases[] = {
        {"/tmp/d", "/x", "/h", "/tmp/d"},
        {"", "/x/data", "/h", "/x/data/quillet"},
        {"", "relative", "/h", "/h/.local/share/quillet"},
        {"", "", "/h", "/h/.local/share/quillet"},
        {"", nullptr, "/home/kind", "/home/kind/.local/share/quillet"},
    };
    // The guards live outside the loop, so each case overwrites the one before and the original
    // values return at the end, even after a failed expectation.
    EnvironmentGuard xdg("XDG_DATA_HOME");
    EnvironmentGuard home("HOME");
    for (const Case& c : cases) {
        xdg.Set(c.xdg);
        home.Set(c.home);
        EXPECT_EQ(Engine::ResolveDataFolder(c.overrideFolder), fs::path(c.expected)) << c.expected;
    }
}

}  // namespace
