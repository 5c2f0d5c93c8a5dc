/*
 * Implements the power-cut SQLite VFS: a wrapper over the default VFS that forwards every file
 * call unchanged except open, delete and sync. open marks named main-database, WAL and
 * main-journal files as tracked and records their disk content. Each successful sync re-reads a
 * tracked file into m_durable, and deletes become final only at a later sync. cutPower freezes
 * those snapshots; restart writes them back and empties any -shm index. All snapshot state is read
 * and written under m_mutex.
 */
#include "PowerCutVfs.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <new>

namespace {

// Reads the whole file. A file that cannot be opened yields nullopt, which m_durable also uses for
// "absent from the disk".
std::optional<std::string> contentOf(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// An open file: the default VFS's own file follows it in the same allocation.
struct PowerCutVfs::File
{
    // base must stay the first member: of() reinterprets the sqlite3_file pointer SQLite passes as
    // the whole File.
    sqlite3_file base;
    PowerCutVfs *owner;
    std::string path; // empty: not tracked (temporary files)

    // The default VFS's file starts right after File in the szOsFile-byte block SQLite allocates;
    // this + 1 points there.
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
    static File &of(sqlite3_file *file) { return *reinterpret_cast<File *>(file); }
    static sqlite3_file *real(sqlite3_file *file) { return of(file).real(); }
};

PowerCutVfs::PowerCutVfs() : m_real(sqlite3_vfs_find(nullptr))
{
    // The copy keeps every VFS call not replaced below (access, randomness, time) on the default
    // behaviour.
    m_vfs = *m_real;
    m_vfs.zName = "nivra-power-cut";
    // The block must hold File plus the default file, for example 24 + 120 bytes if those are the
    // two sizes.
    m_vfs.szOsFile = int(sizeof(File)) + m_real->szOsFile;
    m_vfs.pAppData = this;
    m_vfs.xOpen = &PowerCutVfs::open;
    m_vfs.xDelete = &PowerCutVfs::remove;

    // Everything but sync goes straight to the default VFS's file.
    m_methods.iVersion = 3;
    m_methods.xClose = [](sqlite3_file *file) {
        File &f = File::of(file);
        const int rc = f.real()->pMethods->xClose(f.real());
        // File was placement-constructed in open, so it is destroyed in place; SQLite frees the
        // memory itself.
        f.~File();
        return rc;
    };
    m_methods.xRead = [](sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset) {
        return File::real(file)->pMethods->xRead(File::real(file), buffer, amount, offset);
    };
    m_methods.xWrite = [](sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset) {
        return File::real(file)->pMethods->xWrite(File::real(file), buffer, amount, offset);
    };
    m_methods.xTruncate = [](sqlite3_file *file, sqlite3_int64 size) {
        return File::real(file)->pMethods->xTruncate(File::real(file), size);
    };
    m_methods.xSync = &PowerCutVfs::sync;
    m_methods.xFileSize = [](sqlite3_file *file, sqlite3_int64 *size) {
        return File::real(file)->pMethods->xFileSize(File::real(file), size);
    };
    m_methods.xLock = [](sqlite3_file *file, int level) {
        return File::real(file)->pMethods->xLock(File::real(file), level);
    };
    m_methods.xUnlock = [](sqlite3_file *file, int level) {
        return File::real(file)->pMethods->xUnlock(File::real(file), level);
    };
    m_methods.xCheckReservedLock = [](sqlite3_file *file, int *reserved) {
        return File::real(file)->pMethods->xCheckReservedLock(File::real(file), reserved);
    };
    m_methods.xFileControl = [](sqlite3_file *file, int op, void *arg) {
        return File::real(file)->pMethods->xFileControl(File::real(file), op, arg);
    };
    m_methods.xSectorSize = [](sqlite3_file *file) {
        return File::real(file)->pMethods->xSectorSize(File::real(file));
    };
    m_methods.xDeviceCharacteristics = [](sqlite3_file *file) {
        return File::real(file)->pMethods->xDeviceCharacteristics(File::real(file));
    };
    m_methods.xShmMap = [](sqlite3_file *file, int region, int size, int extend, void volatile **memory) {
        return File::real(file)->pMethods->xShmMap(File::real(file), region, size, extend, memory);
    };
    m_methods.xShmLock = [](sqlite3_file *file, int offset, int n, int flags) {
        return File::real(file)->pMethods->xShmLock(File::real(file), offset, n, flags);
    };
    m_methods.xShmBarrier = [](sqlite3_file *file) {
        File::real(file)->pMethods->xShmBarrier(File::real(file));
    };
    m_methods.xShmUnmap = [](sqlite3_file *file, int deleteFlag) {
        return File::real(file)->pMethods->xShmUnmap(File::real(file), deleteFlag);
    };
    m_methods.xFetch = [](sqlite3_file *file, sqlite3_int64 offset, int amount, void **page) {
        return File::real(file)->pMethods->xFetch(File::real(file), offset, amount, page);
    };
    m_methods.xUnfetch = [](sqlite3_file *file, sqlite3_int64 offset, void *page) {
        return File::real(file)->pMethods->xUnfetch(File::real(file), offset, page);
    };

    // Registered as default, so connections opened without naming a VFS go through this one.
    sqlite3_vfs_register(&m_vfs, 1);
}

PowerCutVfs::~PowerCutVfs()
{
    sqlite3_vfs_unregister(&m_vfs);
    // Re-registering the original with makeDflt set makes it the default again.
    sqlite3_vfs_register(m_real, 1);
}

int PowerCutVfs::open(sqlite3_vfs *vfs, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    PowerCutVfs &self = of(vfs);
    // Temporary files have a null name or other open flags and stay untracked.
    const bool durable = name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL));
    // base.pMethods stays null until the real open succeeds, so SQLite sees an unopened file on
    // any failure path.
    File *f = new (file) File{{nullptr}, &self, durable ? std::string(name) : std::string()};
    // Tracking happens before the open. A database that does not exist yet is recorded as nullopt,
    // so if it is never synced, restart removes it.
    if (durable)
        self.track(f->path);
    const int rc = self.m_real->xOpen(self.m_real, name, f->real(), flags, outFlags);
    if (rc != SQLITE_OK || !f->real()->pMethods) {
        // SQLite closes no file that failed to open.
        if (f->real()->pMethods)
            f->real()->pMethods->xClose(f->real());
        f->~File();
        // A real open that reports success but sets no methods is still reported as a failure.
        return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;
    }
    f->base.pMethods = &self.m_methods;
    return SQLITE_OK;
}

int PowerCutVfs::remove(sqlite3_vfs *vfs, const char *name, int dirSync)
{
    PowerCutVfs &self = of(vfs);
    const int rc = self.m_real->xDelete(self.m_real, name, dirSync);
    if (rc == SQLITE_OK) {
        std::lock_guard lock(self.m_mutex);
        // The removal stays undone until some sync; restart rewrites the still-held snapshot, so
        // the file comes back.
        if (!self.m_cut && self.m_durable.count(name))
            self.m_unsyncedRemovals.insert(name);
    }
    // A directory sync makes this removal, and any earlier ones, final right away.
    if (rc == SQLITE_OK && dirSync)
        self.noteSynced({});
    return rc;
}

int PowerCutVfs::sync(sqlite3_file *file, int flags)
{
    File &f = File::of(file);
    const int rc = f.real()->pMethods->xSync(f.real(), flags);
    // Only a successful sync of a tracked file moves its snapshot forward.
    if (rc == SQLITE_OK && !f.path.empty())
        f.owner->noteSynced(f.path);
    return rc;
}

void PowerCutVfs::track(const std::string &path)
{
    std::lock_guard lock(m_mutex);
    // A file found on the disk before any sync counts as durable as it is.
    if (!m_durable.count(path))
        m_durable.emplace(path, contentOf(path));
}

void PowerCutVfs::noteSynced(const std::string &path)
{
    std::lock_guard lock(m_mutex);
    // After cutPower, syncs no longer move snapshots, so everything written from then on is lost
    // at restart.
    if (m_cut)
        return;
    if (!path.empty())
        m_durable[path] = contentOf(path);
    // A journaling file system writes its log in order: a sync makes the removals before it durable too.
    for (const std::string &removed : m_unsyncedRemovals)
        m_durable[removed].reset();
    m_unsyncedRemovals.clear();
}

void PowerCutVfs::cutPower()
{
    std::lock_guard lock(m_mutex);
    m_cut = true;
}

void PowerCutVfs::restart()
{
    std::lock_guard lock(m_mutex);
    // A database synced at 4 KB and later grown to 8 KB without a sync is written back as the 4 KB
    // snapshot.
    for (const auto &[path, content] : m_durable) {
        if (content)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << *content;
        else
            std::remove(path.c_str());
        // The index of the -wal file is shared memory: the file stays, what was in it is gone.
        const std::string index = path + "-shm";
        if (std::ifstream(index))
            std::ofstream(index, std::ios::binary | std::ios::trunc);
    }
    // Pending removals are dropped, because restart has just brought those files back, and
    // snapshots follow syncs again.
    m_unsyncedRemovals.clear();
    m_cut = false;
}
