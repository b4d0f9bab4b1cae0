/*
 * Frames a record's body for streams: the base class handles the body alone, the derived one puts
 * a version byte before it and checks that byte before ReadBody runs. Any refusal follows the same
 * path: the stream is failed, the record takes its defaults and the answer is 0. Undo snapshots
 * and fixed-size images reuse Write and Read on memory streams, so they follow the same rules as
 * file storage.
 */
#include "core/data/DataContainer.h"

#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"

CBaseDataContainer::~CBaseDataContainer() = default;

std::uint16_t CBaseDataContainer::StreamOk(const std::istream& in)
{
    return in.fail() ? 0 : 1;
}

std::uint16_t CBaseDataContainer::StreamOk(const std::ostream& out)
{
    return out.fail() ? 0 : 1;
}

std::uint16_t CBaseDataContainer::Read(std::istream& in)
{
    if (const std::uint16_t result = ReadBody(in))
        return result;
    // A body refused with its bytes still unread leaves the stream inside it.
    in.setstate(std::ios::failbit);
    // ReadBody may have filled some members before it failed; resetting leaves no half-read
    // record.
    SetDefaults();
    return 0;
}

std::uint16_t CBaseDataContainer::Write(std::ostream& out) const
{
    return WriteBody(out);
}

CDataContainer::CDataContainer(const CDataContainer& other)
    : CBaseDataContainer(other), m_version(other.m_version)
{
}

CDataContainer& CDataContainer::operator=(const CDataContainer& other)
{
    // Without this test, assigning an object to itself would discard its undo history.
    if (this != &other) {
        m_snapshots.clear();
        CBaseDataContainer::operator=(other);
        m_version = other.m_version;
    }
    return *this;
}

CDataContainer::~CDataContainer() = default;

bool CDataContainer::ReadKnownVersion(std::istream& in)
{
    std::uint8_t version = 0;
    const bool gotByte = ReadLE(in, version);
    // Stored before the check, so ReadBody can branch on it and a refused byte can still be
    // queried.
    m_version = version;
    if (gotByte && ReadsVersion(version))
        return true;
    in.setstate(std::ios::failbit);
    return false;
}

std::uint16_t CDataContainer::Read(std::istream& in)
{
    if (ReadKnownVersion(in)) {
        if (const std::uint16_t result = ReadBody(in))
            return result;
        in.setstate(std::ios::failbit);
    }
    SetDefaults();
    return 0;
}

std::uint16_t CDataContainer::Write(std::ostream& out) const
{
    // Set ahead of WriteBody; the member is mutable because a const Write, including one made for
    // a snapshot, updates it.
    m_version = GetVersion();
    WriteLE(out, m_version);
    return WriteBody(out);
}

std::uint8_t CDataContainer::GetVersion() const
{
    return 1;
}

bool CDataContainer::AcceptsNewerVersion(std::uint8_t) const
{
    return false;
}

bool CDataContainer::ReadsVersion(std::uint8_t version) const
{
    // With both limits at 1, byte 0 fails the first test, 1 passes, and 2 passes only if
    // AcceptsNewerVersion(2) agrees.
    return version >= GetOldestVersion() && (GetVersion() >= version || AcceptsNewerVersion(version));
}

std::uint16_t CDataContainer::PushSnapshot()
{
    std::ostringstream image(std::ios::binary);
    const std::uint16_t result = Write(image);
    // Keep everything Write produced: if a record's GetStoredSize were short,
    // a cut image would restore as defaults and the undo would lose the data.
    const std::string bytes = std::move(image).str();
    // Pushed even when Write answered 0, so each push can be paired with one PopSnapshot.
    m_snapshots.emplace_back(bytes.begin(), bytes.end());
    return result;
}

std::uint16_t CDataContainer::RestoreSnapshot()
{
    if (m_snapshots.empty())
        return 0;
    const std::vector<char>& top = m_snapshots.back();
    // Read works on a copy of the image; if it fails, the object holds defaults, not its earlier
    // values.
    std::istringstream image(std::string(top.begin(), top.end()), std::ios::binary);
    return Read(image);
}

bool CDataContainer::HasSnapshot() const
{
    return !m_snapshots.empty();
}

void CDataContainer::ClearSnapshots()
{
    m_snapshots.clear();
}

void CDataContainer::PopSnapshot()
{
    if (!m_snapshots.empty())
        m_snapshots.pop_back();
}

bool CDataContainer::IsAvailable() const
{
    return true;
}

void CDataContainer::ExtraHook()
{
}

bool WriteRecordImage(std::ostream& out, const CBaseDataContainer& record, std::size_t size)
{
    std::ostringstream image(std::ios::binary);
    record.Write(image);
    std::string bytes = std::move(image).str();
    // A record that outgrew the fixed image cannot be stored without loss.
    if (image.fail() || bytes.size() > size) {
        // Nothing has gone to out yet, so a refused record leaves no partial image there.
        out.setstate(std::ios::failbit);
        return false;
    }
    // A 5-byte record with size 8 gains three zero bytes.
    bytes.resize(size, '\0');
    WriteBytes(out, bytes.data(), size);
    return !out.fail();
}

bool ReadRecordImage(std::istream& in, CBaseDataContainer& record, std::size_t size)
{
    std::string bytes(size, '\0');
    if (!ReadBytes(in, bytes.data(), size))
        return false;
    // The full image has already been consumed, so a refused record fails only this private stream
    // and the outer one stands at the next image.
    std::istringstream image(std::move(bytes), std::ios::binary);
    return record.Read(image) != 0;
}
