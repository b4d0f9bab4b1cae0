#pragma once
// The common form of the two service-test sections that are also files of their own
// (the test conditions, "*.SAC", and the report options, "*.SRO"): a name and one held
// record (the script, the report list) that lives in a sequential segment of the file,
// whose id the section's block stores.
//
// Stored record (version 3): the name in the CStr stream form, then the u16 segment id.
// Version 2 holds the name as 41 one-byte characters, then the segment id; version 1
// the 41-byte name followed by the held record itself, and no segment.
//
// Every write to a file drops the held segment and writes the record into a new one
// taken from id 3100 on; writing to another file (save as) keeps the id of the own file.
// A root section (a stand-alone file) sets attributes 0, 2 and 4 and commits the file.
//
// A section whose record or held record the file holds but cannot read (one damaged
// report of the list, one damaged variable of a summary) opens with its defaults and is
// marked unreadable: until its contents change, writes into its own file keep the stored
// block and segment as they are instead of putting the defaults over them.

#include <cstdint>
#include <string>

#include "core/text/Str.h"
#include "service/document/ScrServiceTestKind.h"
#include "storage/sections/CoordSubset.h"

class CDataContainer;
class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

class CScrSegmentedSection : public CCoordSubset {
public:
    static constexpr std::uint8_t kVersion = 3;
    static constexpr int kLegacyNameBytes = 41;

    // What the two sections differ in.
    struct SShape {
        std::uint16_t analyserBlock;
        std::uint16_t stationBlock;
        const char16_t* defaultName;
        const char16_t* fileKindText;  // attribute 2 of a stand-alone file
        // Whether a version-1 record whose inline held record fails still reads.
        bool tolerateInlineFailure;
        unsigned captionId;  // the section's name for the user
    };

    std::uint16_t GetBlockId() const override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // The record, then (version 2 and above) the held record from its segment. Reading
    // another file keeps the own file's segment id.
    int ReadFromFile(CSubsetFile* file) override;
    // A new segment with the held record, then the record (see above).
    int WriteToFile(CSubsetFile* file) override;
    // Removes the held segment from the file's directory (not while the stored one is
    // kept, see above); always true.
    bool ReleaseSegment();
    // Whether the file's record could not be read when the section opened.
    bool IsUnreadable() const { return m_unreadable; }
    // Whether a write into file leaves the stored block and segment as they are.
    bool KeepsStoredRecord(const CSubsetFile* file) const;
    unsigned GetCaptionId() const { return m_shape.captionId; }

    // Undo snapshots carry the held record too: a cancelled edit or a failed load gives
    // back the script or list with the name.
    std::uint16_t PushSnapshot() override;
    std::uint16_t RestoreSnapshot() override;
    void PopSnapshot() override;
    void ClearSnapshots() override;

    CStr GetName() const override { return m_name; }
    void SetName(const CStr& name) override { m_name = name; }
    // The name as an editor field edits it.
    CStr* NameField() { return &m_name; }
    std::uint16_t GetSegmentId() const { return m_segment; }
    CScrServiceTestKind GetKind() const { return m_kind; }

protected:
    CScrSegmentedSection(CScrServiceTestKind kind, CCoordSubset* document, const SShape& shape);
    CScrSegmentedSection(CScrServiceTestKind kind, Hub* hub, const CFileSpec& spec, int openMode,
                         const SShape& shape);

    // Attaches the section and reads record and segment (Open reads the record alone);
    // what cannot be read leaves the defaults.
    void OpenAndRead();
    virtual CDataContainer& GetHeld() = 0;
    virtual const CDataContainer& GetHeld() const = 0;
    // Name, held record and segment to their defaults.
    void ResetSection();
    // A parameter table with the title and one row (the label and the name); the held
    // record's own tables follow through AppendHeldTables.
    CReportDataItemBase* AddNameTable(CReportModel& model, CReportTypeData& page, CReportDataItemBase* previous,
                                      unsigned titleId, unsigned rowId) const;

private:
    CBaseVXI* SegmentOwner();
    bool ReadSegment(CSubsetFile* file);
    bool WriteSegment(CSubsetFile* file);
    void SetRootAttributes(CSubsetFile& file) const;
    // The record and the held record as they would be written.
    std::string StoredForm() const;

    CScrServiceTestKind m_kind;
    SShape m_shape;
    CStr m_name;
    std::uint16_t m_segment = 0;
    bool m_unreadable = false;
    std::uint16_t m_unreadSegment = 0;  // the segment the unreadable record named
    std::string m_fallenBackForm;  // what the section would have written when it fell back
};
