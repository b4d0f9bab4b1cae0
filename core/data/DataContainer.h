#pragma once
// Data containers: every record that is stored in a file, kept as an undo
// snapshot or handed between documents and editors. A versioned record is one
// version byte and a body; the byte lets newer builds read records written by
// older ones while records from a newer layout are refused and replaced by
// defaults. Small records that always live inside a larger body use the
// unversioned interface.
//
// Results of Read/Write/ReadBody/WriteBody are non-zero when the stream has not
// failed afterwards. We test !fail() rather than good(): a record that ends
// exactly at the end of a memory stream may leave eofbit set (a reader that
// peeks ahead sets it) although every byte it asked for arrived; only failbit
// and badbit mean that data was missing or could not be written.
//
// A Read that answers 0 (version refused, body short or refused) also fails the
// stream. A record carries no length, so after a refusal the stream stands
// somewhere inside it; an outer record that reads on (many test only the stream
// state between fields) would take the inner record's bytes as its own fields.
// A record read alone from its own bounded stream (a file block, a snapshot) is
// not affected. ReadWholeOrNothing (core/data/ReadWholeOrNothing.h) is the way
// to read a record that keeps its values when the read fails.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace data_detail {
class CWholeRead;
}

namespace NMeta {
// Marks a data container for the reflection framework; carries nothing.
struct IsDataContainer {};
}  // namespace NMeta

class CBaseDataContainer : public NMeta::IsDataContainer {
public:
    CBaseDataContainer() = default;
    CBaseDataContainer(const CBaseDataContainer&) = default;
    CBaseDataContainer& operator=(const CBaseDataContainer&) = default;
    virtual ~CBaseDataContainer();

    // Resets every member to its default.
    virtual void SetDefaults() = 0;
    // Unversioned: the body alone; defaults and a failed stream when it cannot be read.
    virtual std::uint16_t Read(std::istream& in);
    virtual std::uint16_t Write(std::ostream& out) const;
    // Bytes that Write produces for the current content (version byte included).
    virtual std::size_t GetStoredSize() const = 0;
    virtual std::uint16_t ReadBody(std::istream& in) = 0;
    virtual std::uint16_t WriteBody(std::ostream& out) const = 0;

protected:
    static std::uint16_t StreamOk(const std::istream& in);
    static std::uint16_t StreamOk(const std::ostream& out);
};

class CDataContainer : public CBaseDataContainer {
public:
    CDataContainer() = default;
    // A copy takes the version only; undo history belongs to the original.
    CDataContainer(const CDataContainer& other);
    CDataContainer& operator=(const CDataContainer& other);
    ~CDataContainer() override;

    // Version byte, then ReadBody when the version is one this layout knows;
    // otherwise defaults, a failed stream and 0. The version member keeps the byte read.
    std::uint16_t Read(std::istream& in) override;
    // Version byte (GetVersion), then WriteBody.
    std::uint16_t Write(std::ostream& out) const override;

    // The current version of the record's layout.
    virtual std::uint8_t GetVersion() const;
    virtual bool AcceptsNewerVersion(std::uint8_t version) const;
    // The oldest version byte the layout reads: 1, unless the record's stored form
    // really had a version 0.
    virtual std::uint8_t GetOldestVersion() const { return 1; }
    // Whether Read reads a body stored with this version byte.
    bool ReadsVersion(std::uint8_t version) const;

    // Undo snapshots: the stored image of the object, last in first out.
    virtual std::uint16_t PushSnapshot();
    // Reads the top snapshot back (it stays on the stack); 0 when there is none.
    virtual std::uint16_t RestoreSnapshot();
    virtual bool HasSnapshot() const;
    virtual void ClearSnapshots();
    virtual void PopSnapshot();

    virtual bool IsAvailable() const;

    virtual void ExtraHook();

    // The version byte last read into this object or last written by it.
    std::uint8_t GetVersionMember() const { return m_version; }

protected:
    void SetVersionMember(std::uint8_t version) { m_version = version; }
    // Reads the version byte into the version member; true when this layout reads
    // that version. A missing byte, 0 or a newer version the record does not accept
    // fails the stream, so a Read of its own keeps the refusal of the base Read.
    bool ReadKnownVersion(std::istream& in);

private:
    // Keeps the undo history while ReadWholeOrNothing assigns a copy read aside.
    friend class data_detail::CWholeRead;

    std::vector<std::vector<char>> m_snapshots;
    mutable std::uint8_t m_version = 0;
};

// A record as a fixed-size image, for tables that store every element in the
// same number of bytes: what Write produces, zero-padded to size. Writing fails
// (and fails the stream) when the record needs more than size bytes; reading
// takes exactly size bytes and answers whether the record could be read from them.
bool WriteRecordImage(std::ostream& out, const CBaseDataContainer& record, std::size_t size);
bool ReadRecordImage(std::istream& in, CBaseDataContainer& record, std::size_t size);
