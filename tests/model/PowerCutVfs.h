#pragma once

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

// An SQLite VFS over the default one that remembers, for every database, WAL and
// journal file it opens, the file's content as of its last sync. A power cut puts
// every such file back to that content: a write that no sync followed is lost, as
// it is when the machine stops with the write still in the page cache (which a
// killed process leaves behind).
//
// While installed it is the default VFS, so every connection the store opens goes
// through it without being told.
class PowerCutVfs
{
public:
    PowerCutVfs();
    ~PowerCutVfs();
    PowerCutVfs(const PowerCutVfs &) = delete;
    PowerCutVfs &operator=(const PowerCutVfs &) = delete;

    // From here on nothing becomes durable: the connections may still write and
    // close, but what they write is gone at restart().
    void cutPower();
    // Puts every file back as it was at its last sync (removing those never synced)
    // and empties the -shm file, whose content lives in memory.
    void restart();

private:
    struct File;
    static int open(sqlite3_vfs *vfs, const char *name, sqlite3_file *file, int flags, int *outFlags);
    static int remove(sqlite3_vfs *vfs, const char *name, int dirSync);
    static int sync(sqlite3_file *file, int flags);
    static PowerCutVfs &of(sqlite3_vfs *vfs) { return *static_cast<PowerCutVfs *>(vfs->pAppData); }

    void track(const std::string &path);
    // Empty path: a sync of the folder alone.
    void noteSynced(const std::string &path);

    sqlite3_vfs *m_real = nullptr;
    sqlite3_vfs m_vfs{};
    sqlite3_io_methods m_methods{};
    std::mutex m_mutex;
    bool m_cut = false;
    // Per path, the content as of its last sync; nullopt: not on the disk after a power cut.
    std::map<std::string, std::optional<std::string>> m_durable;
    // Files removed since the last sync: back after a power cut.
    std::set<std::string> m_unsyncedRemovals;
};
