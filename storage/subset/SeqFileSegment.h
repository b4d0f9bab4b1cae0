#pragma once
// Sequential segments: blocks of a subset file (ids 2000 to 3409) that are written
// as a stream and grow at their end, up to 40,100,000 bytes of data. A segment is
// opened for reading (CReadSegment, at position 0) or for writing (CWriteSegment,
// at its end) through its CSubsetFile, which keeps the open ones in a list and
// closes them when it goes away. At most one segment of a file is open for writing,
// and while it is open it stays the last block of the file.
//
// Failures never throw: they close the segment and leave the reason in its status
// (codes below). A closed segment keeps its id, start and length but no file; every
// further operation returns its status unchanged.

#include <cstdint>

#include "storage/subset/IoStatus.h"

class CBaseVXI;
class CSubsetFile;

class CSeqFileSegment {
public:
    // Codes of a closed segment.
    enum Code : int {
        kClosedNormally = 0,
        kOwnerLetGo = 1,      // the owner does not hold the file's hub code
        kWriterOpen = 2,      // another segment of the file is open for writing
        kNoFile = 3,
        kShortRead = 4,       // fewer bytes than asked: the end of the segment
        kStreamError = 5,     // a failed read or write, or writing a segment not open for it
        kNoFreeId = 6,
        kTooLong = 8,         // the data grew beyond kMaxDataLength
        kReadOnly = 9,        // the file is read-only or cannot be created for writing
    };

    static constexpr std::uint16_t kFirstId = 2000;
    static constexpr std::uint16_t kEndId = 3410;  // one past the last segment id
    static constexpr std::uint32_t kMaxDataLength = 40100000;

    virtual ~CSeqFileSegment();
    CSeqFileSegment(const CSeqFileSegment&) = delete;
    CSeqFileSegment& operator=(const CSeqFileSegment&) = delete;

    // Reads up to n bytes at the position. Without count, anything short of n closes
    // the segment with code 4; with count, a partial read (at least one byte) keeps it
    // open and count receives the number read.
    SIoStatus Read(void* buffer, std::uint32_t n, std::uint32_t* count = nullptr);
    // Unlinks the segment from its file, forgets owner and file, ends writing; the
    // status becomes closed with code.
    SIoStatus Close(int code);
    // When open and of that id, reloads the data start and length from the directory.
    void Refresh(std::uint16_t id);

    const SIoStatus& GetStatus() const { return m_status; }
    bool IsOpen() const { return m_status.IsOpen(); }
    std::uint16_t GetId() const { return m_id; }
    std::uint32_t GetDataStart() const { return m_dataStart; }
    std::uint32_t GetDataLength() const { return m_dataLength; }
    std::uint32_t GetPosition() const { return m_position; }
    std::uint32_t GetLastCount() const { return m_lastCount; }
    bool IsWriter() const { return m_writer != 0; }
    CSubsetFile* GetFile() const { return m_file; }
    CBaseVXI* GetOwner() const { return m_owner; }

protected:
    // Opens the segment of id in file for owner (see CSubsetFile::OpenReadSegment).
    CSeqFileSegment(CSubsetFile* file, CBaseVXI* owner, std::uint16_t id, bool checkOwner);

    friend class CSubsetFile;

    CBaseVXI* m_owner = nullptr;
    CSubsetFile* m_file = nullptr;
    std::uint32_t m_dataStart = 0;
    std::uint32_t m_dataLength = 0;
    std::uint32_t m_position = 0;
    std::uint32_t m_lastCount = 0;
    SIoStatus m_status;
    std::uint16_t m_id = 0;
    std::uint16_t m_writer = 0;
};

class CReadSegment : public CSeqFileSegment {
public:
    CReadSegment(CSubsetFile* file, CBaseVXI* owner, std::uint16_t id, bool checkOwner);
    ~CReadSegment() override;
};

class CWriteSegment : public CSeqFileSegment {
public:
    CWriteSegment(CSubsetFile* file, CBaseVXI* owner, std::uint16_t id, bool checkOwner);
    ~CWriteSegment() override;

    // Appends n bytes. The bytes past kMaxDataLength are still stored, but the
    // segment then closes with code 8.
    SIoStatus Write(const void* buffer, std::uint32_t n);
    // Moves the segment behind every other block when it is not the last one.
    void EnsureAtEnd();
};
