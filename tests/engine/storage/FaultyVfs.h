#pragma once

#include <sqlite3.h>

#include <cstring>

namespace StorageTest {

struct VfsFaults {
    int openError = SQLITE_OK;
    // The database file opens for reading only, as the system's VFS does when writing is refused.
    bool readOnly = false;
    bool diskFull = false;
};

// Wraps the default SQLite VFS and, while installed, makes it fail the way a machine does: opening the
// database file fails with a chosen code, or the disk is full (every write, truncation and growth of
// the shared-memory index fails), or it opens read-only. Installed as the default VFS, so the store under test needs no hook.
// Runs as root too, where folder permissions would not stop anything.
class FaultyVfs {
public:
    explicit FaultyVfs(VfsFaults faults) {
        _faults = faults;
        _base = sqlite3_vfs_find(nullptr);
        _vfs = *_base;
        _vfs.zName = "faulty";
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _base->szOsFile;
        _vfs.pNext = nullptr;
        _vfs.xOpen = &Open;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_base, 1);
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->base.pMethods = nullptr;
        if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && _faults.openError != SQLITE_OK) return _faults.openError;
        if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && _faults.readOnly) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        const int code = _base->xOpen(_base, name, wrapper->real, flags, outFlags);
        if (code != SQLITE_OK) return code;
        _methods = *wrapper->real->pMethods;
        _methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        _methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
        };
        _methods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            return _faults.diskFull ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
        };
        _methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return _faults.diskFull ? SQLITE_IOERR_TRUNCATE : Real(f)->pMethods->xTruncate(Real(f), size);
        };
        _methods.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
        _methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        _methods.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        _methods.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        _methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        _methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        _methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        _methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        _methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            // The index grows by writing its pages, which a full disk refuses.
            return _faults.diskFull ? SQLITE_IOERR_SHMSIZE
                                    : Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        _methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        _methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        _methods.xShmUnmap = [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); };
        _methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
        };
        _methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* at) {
            return Real(f)->pMethods->xUnfetch(Real(f), offset, at);
        };
        wrapper->base.pMethods = &_methods;
        return SQLITE_OK;
    }

    static inline VfsFaults _faults;
    static inline sqlite3_vfs* _base = nullptr;
    static inline sqlite3_io_methods _methods{};
    sqlite3_vfs _vfs{};
};

}  // namespace StorageTest
