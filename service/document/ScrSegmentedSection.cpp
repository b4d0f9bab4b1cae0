#include "service/document/ScrSegmentedSection.h"

#include <algorithm>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "core/data/DataContainer.h"
#include "core/io/BinaryIO.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "service/reports/ScrRptTableLayout.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SeqSegmentStreambuff.h"
#include "storage/subset/SubsetFile.h"

namespace {

// The stream over a segment only buffers: a record of any length passes through it.
constexpr std::size_t kLargestBuffer = 1u << 20;

std::size_t BufferFor(std::size_t bytes)
{
    return std::clamp<std::size_t>(bytes, CSeqSegmentStreambuff::kMinimumBuffer, kLargestBuffer);
}

}  // namespace

CScrSegmentedSection::CScrSegmentedSection(CScrServiceTestKind kind, CCoordSubset* document, const SShape& shape)
    : CCoordSubset(document), m_kind(kind), m_shape(shape), m_name(shape.defaultName)
{
}

CScrSegmentedSection::CScrSegmentedSection(CScrServiceTestKind kind, Hub* hub, const CFileSpec& spec, int openMode,
                                           const SShape& shape)
    : CCoordSubset(hub, spec, openMode, 1), m_kind(kind), m_shape(shape), m_name(shape.defaultName)
{
}

CBaseVXI* CScrSegmentedSection::SegmentOwner()
{
    // Segments belong to whoever holds the file itself: the document, or a stand-alone
    // section.
    return GetRoot();
}

void CScrSegmentedSection::OpenAndRead()
{
    OpenNoRead();
    CSubsetFile* file = GetFile();
    const bool held = IsOpen() && file && file->GetBlockIds().count(GetBlockId()) != 0;
    if (!held || ReadFromFile(file) == 0) {
        SetDefaults();
        m_unreadable = held;
        if (m_unreadable)
            m_fallenBackForm = StoredForm();
    }
}

std::string CScrSegmentedSection::StoredForm() const
{
    std::ostringstream out(std::ios::binary);
    Write(out);
    GetHeld().Write(out);
    return out.str();
}

bool CScrSegmentedSection::KeepsStoredRecord(const CSubsetFile* file) const
{
    return m_unreadable && file != nullptr && file == GetFile() && StoredForm() == m_fallenBackForm;
}

std::uint16_t CScrSegmentedSection::GetBlockId() const
{
    return m_kind == CScrServiceTestKind::kDegasStation ? m_shape.stationBlock : m_shape.analyserBlock;
}

void CScrSegmentedSection::ResetSection()
{
    m_name = CStr(m_shape.defaultName);
    GetHeld().SetDefaults();
    m_segment = 0;
}

std::uint16_t CScrSegmentedSection::PushSnapshot()
{
    GetHeld().PushSnapshot();
    return CCoordSubset::PushSnapshot();
}

std::uint16_t CScrSegmentedSection::RestoreSnapshot()
{
    const std::uint16_t own = CCoordSubset::RestoreSnapshot();
    const std::uint16_t held = GetHeld().RestoreSnapshot();
    return own != 0 && held != 0 ? 1 : 0;
}

void CScrSegmentedSection::PopSnapshot()
{
    CCoordSubset::PopSnapshot();
    GetHeld().PopSnapshot();
}

void CScrSegmentedSection::ClearSnapshots()
{
    CCoordSubset::ClearSnapshots();
    GetHeld().ClearSnapshots();
}

std::size_t CScrSegmentedSection::GetStoredSize() const
{
    return static_cast<std::size_t>(m_name.GetStreamSize()) + 3;
}

std::uint16_t CScrSegmentedSection::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version >= 3)
        m_name.Read(in);
    else
        m_name.ReadAnsi(in, kLegacyNameBytes);
    if (version >= 2) {
        ReadLE(in, m_segment);
        return StreamOk(in);
    }
    // Version 1: the held record follows inline; it goes into a segment at the next write.
    m_segment = 0;
    if (in.fail())
        return 0;
    if (!GetHeld().Read(in)) {
        if (!m_shape.tolerateInlineFailure)
            return 0;
        in.clear();
    }
    return StreamOk(in);
}

std::uint16_t CScrSegmentedSection::WriteBody(std::ostream& out) const
{
    m_name.Write(out);
    WriteLE(out, m_segment);
    return StreamOk(out);
}

int CScrSegmentedSection::ReadFromFile(CSubsetFile* file)
{
    const std::uint16_t ownSegment = m_segment;
    int result = CCoordSubset::ReadFromFile(file);
    if (result != 0 && GetVersionMember() >= 2 && !ReadSegment(file)) {
        if (file == GetFile())
            m_unreadSegment = m_segment;
        SetDefaults();
        result = 0;
    }
    if (file != GetFile())
        m_segment = ownSegment;
    return result;
}

bool CScrSegmentedSection::ReadSegment(CSubsetFile* file)
{
    if (!file || m_segment == 0)
        return false;
    // The document holds its own file; a file read from elsewhere (a set-up loaded from
    // another file) is held by the section that opened it.
    std::shared_ptr<CReadSegment> reader = file->OpenReadSegment(SegmentOwner(), m_segment, true);
    if ((!reader || !reader->IsOpen()) && SegmentOwner() != this)
        reader = file->OpenReadSegment(this, m_segment, true);
    if (!reader || !reader->IsOpen())
        return false;
    CSeqSegmentStreambuff buffer(reader, BufferFor(reader->GetDataLength()));
    std::istream in(&buffer);
    return GetHeld().Read(in) != 0;
}

int CScrSegmentedSection::WriteToFile(CSubsetFile* file)
{
    if (!IsOpen() || !file)
        return 0;
    if (KeepsStoredRecord(file))
        return 1;
    const std::uint16_t ownSegment = m_segment;
    int result = WriteSegment(file) ? CCoordSubset::WriteToFile(file) : 0;
    if (result != 0 && file == GetFile())
        m_unreadable = false;  // the stored record is the section's own again
    if (file != GetFile())
        m_segment = ownSegment;
    if (GetParent() == nullptr) {
        SetRootAttributes(*file);
        if (!file->Commit())
            result = 0;
    }
    return result;
}

bool CScrSegmentedSection::WriteSegment(CSubsetFile* file)
{
    if (m_segment != 0 && file->GetBlockIds().count(m_segment) != 0)
        file->RemoveItem(m_segment);
    m_segment = 0;
    if (file == GetFile() && m_unreadSegment != 0 && file->GetBlockIds().count(m_unreadSegment) != 0)
        file->RemoveItem(m_unreadSegment);
    m_unreadSegment = 0;
    std::shared_ptr<CWriteSegment> writer = file->OpenWriteSegment(SegmentOwner(), NScrBlocks::kSegmentStart);
    if (!writer || !writer->IsOpen())
        return false;
    m_segment = writer->GetId();
    bool written = false;
    {
        CSeqSegmentStreambuff buffer(writer, BufferFor(GetHeld().GetStoredSize()));
        std::ostream out(&buffer);
        written = GetHeld().Write(out) != 0;
        out.flush();
        written = written && !out.fail();
    }
    const bool kept = writer->IsOpen();
    writer->Close(CSeqFileSegment::kClosedNormally);
    return written && kept;
}

bool CScrSegmentedSection::ReleaseSegment()
{
    if (KeepsStoredRecord(GetFile()))
        return true;
    CSubsetFile* file = GetFile();
    // The segment of a record that could not be read goes with it once it is replaced.
    for (const std::uint16_t segment : {m_segment, m_unreadSegment})
        if (file && segment != 0 && file->GetBlockIds().count(segment) != 0)
            file->RemoveItem(segment);
    m_segment = 0;
    m_unreadSegment = 0;
    return true;
}

void CScrSegmentedSection::SetRootAttributes(CSubsetFile& file) const
{
    if (const CFileManager* manager = GetFileManager())
        file.SetAttribute(FileAttrId::Identity, manager->GetAttributeText(GetBlockId()));
    file.SetAttribute(FileAttrId::ContentTag, CStr(m_shape.fileKindText));
    file.SetAttribute(FileAttrId::Description, m_name);
}

CReportDataItemBase* CScrSegmentedSection::AddNameTable(CReportModel& model, CReportTypeData& page,
                                                        CReportDataItemBase* previous, unsigned titleId,
                                                        unsigned rowId) const
{
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, CStr(titleId), kScrTableLeft, kScrTableRight, model);
    table.SetNameColumnFraction(0.5);
    table.AddRow(CStr(rowId), m_name);
    return table.GetTable();
}
