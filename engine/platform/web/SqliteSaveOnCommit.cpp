/*
 * Wraps SQLite's default file system in a second one whose file methods forward to the real file,
 * with Sync also starting a browser save. SaveAfterEverySqliteCommit registers the wrapper as the
 * default; from then on SQLite calls Open for each new file, and Open pairs the wrapper object
 * with the real one that the other methods reach through Real.
 */
#include <sqlite3.h>

#include <stdexcept>

#include "engine/platform/web/BrowserStorage.h"

// A SQLite file system over the default one that saves the browser storage after every sync of a
// file: SQLite syncs when a transaction commits, so each commit is stored as soon as it is made.
namespace engine {

namespace {
sqlite3_vfs* base = nullptr;
sqlite3_vfs saving{};

// SQLite only knows the first member, so file must stay first for the casts between sqlite3_file
// and SavingFile to hold.
struct SavingFile {
    sqlite3_file file;   // what SQLite sees
    sqlite3_file* real;  // the default file system's file, in the space right after this
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<SavingFile*>(f)->real;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), out, n, at);
}
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xWrite(Real(f), in, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    int rc = Real(f)->pMethods->xSync(Real(f), flags);
    // A failed sync starts no save. Save only queues the copy, so SQLite gets its result before
    // the data has reached IndexedDB.
    if (rc == SQLITE_OK)
        BrowserStorage::Save();
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1: no shared memory, so no WAL, which the browser's file system cannot share anyway.
const sqlite3_io_methods METHODS = {1,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};

// SQLite hands in a block of szOsFile bytes, which holds the SavingFile followed by the default
// file system's own file object.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* mine = reinterpret_cast<SavingFile*>(f);
    mine->real = reinterpret_cast<sqlite3_file*>(mine + 1);
    // The call passes base rather than the VFS argument, because that argument is the copy whose
    // pAppData was cleared.
    int rc = base->xOpen(base, name, mine->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set. Mirroring the real file's
    // state gives exactly one close when the real file needs it and none when it does not.
    mine->file.pMethods = mine->real->pMethods ? &METHODS : nullptr;
    return rc;
}

}  // namespace

void BrowserStorage::SaveAfterEverySqliteCommit() {
    // A second call must not go on: the lookup below would then find the wrapper itself as the
    // default, and it would forward to itself.
    if (base)
        return;
    base = sqlite3_vfs_find(nullptr);
    if (!base)
        throw std::runtime_error("Saves: SQLite has no file system");
    // Copying the default keeps its other operations, such as deleting files and checking that
    // they exist; only opening is replaced.
    saving = *base;
    saving.zName = "browser-saving";
    saving.szOsFile = static_cast<int>(sizeof(SavingFile)) + base->szOsFile;
    saving.pAppData = nullptr;
    saving.xOpen = Open;
    // The 1 makes this the default for connections that name no file system. SQLite keeps the
    // pointer, which is why saving is a static object and not a local.
    if (sqlite3_vfs_register(&saving, 1) != SQLITE_OK)
        throw std::runtime_error("Saves: could not register the saving SQLite file system");
}

}  // namespace engine
