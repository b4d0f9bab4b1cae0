#pragma once
// The open file of a CSubsetFile: positioned reads and writes on one descriptor, so
// reading and writing never share a position and nothing is buffered between the
// program and the system (what was written is what the next reader sees).
//
// Other programs may read the file at any time. Writers are kept apart by an
// advisory lock (an open-file-description lock over the whole file) that the first
// write takes and that lasts until the file is closed; see TryLockForWriting.

#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/subset/BlockSource.h"

class CSubsetStream : public CBlockSource {
public:
    enum class Access { ReadOnly, ReadWrite };

    CSubsetStream();
    ~CSubsetStream() override;
    CSubsetStream(const CSubsetStream&) = delete;
    CSubsetStream& operator=(const CSubsetStream&) = delete;

    // Opens an existing file; 0 or the system error number.
    int Open(const std::string& path, Access access);
    // Makes a new file for reading and writing; an existing file is never replaced
    // (EEXIST). 0 or the system error number.
    int Create(const std::string& path);
    // Makes a new, hidden file in the folder of target, named after it, for a copy
    // that is to replace target; its path goes to path. 0 or the system error number.
    int CreateBeside(const std::string& target, std::string& path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    bool IsWritable() const { return m_writable; }

    std::uint64_t Size() override;
    int ReadAt(std::uint64_t offset, void* buffer, std::size_t n, std::size_t& got) override;

    // Writes all n bytes at offset; 0 or the system error number (a short write
    // on a full disk gives ENOSPC).
    int WriteAt(std::uint64_t offset, const void* buffer, std::size_t n);
    // Data written so far reaches the disk before anything written after this call.
    int Sync();
    // Replaces this file's content by source's whole content; 0 or the system error number.
    int CopyFrom(CSubsetStream& source);
    // Gives this file the permissions (and, where allowed, the owner) of original.
    int TakeModeOf(CSubsetStream& original);
    // False only when path names a file other than this one (another program put a
    // new file in its place); a path that names nothing leaves nothing to follow.
    bool IsFileAt(const std::string& path) const;

    // Renames from to to, over an existing file when replace is set, else failing
    // with EEXIST; the folder is then flushed so the new name survives a crash.
    static int Rename(const std::string& from, const std::string& to, bool replace);

    // Takes the writers' lock without waiting: 0 when taken (or held already), EAGAIN
    // when another open file holds it, or another system error number.
    int TryLockForWriting();
    // Taken (or the file system has no locks, so there is nothing to take).
    bool HoldsWriteLock() const { return m_locked; }
    void Unlock();

private:
    int m_fd = -1;
    bool m_writable = false;
    bool m_locked = false;
};
