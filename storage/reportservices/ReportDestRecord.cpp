/*
 * Holds a report destination as a versioned binary record that can also be edited through
 * IReportDestEditing. Read takes the version byte and lets ReadBody pick the layout by it, while
 * WriteBody writes the newest layout only. Copying and comparing cover the same seven values, so a
 * new field has to be added to TakeValues, operator==, Reset, both body methods and the stored
 * size.
 */
#include "storage/reportservices/ReportDestRecord.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

CStr FileTypeExtension(std::uint16_t fileType)
{
    switch (fileType) {
    case kFileTypeReport:
        return CStr(u"*.rep");
    case kFileTypeSpreadsheet:
        return CStr(u"*.xls");
    case kFileTypeXml:
        return CStr(u"*.xml");
    case kFileTypePdf:
        return CStr(u"*.pdf");
    case kFileTypeText:
        return CStr(u"*.txt");
    default:
        return CStr();
    }
}

CReportDest::CReportDest()
{
    Reset();
}

CReportDest::CReportDest(std::uint16_t destination, const CFileSpec& file, std::uint16_t outputSwitch,
                         std::uint16_t copies, std::uint16_t fileType, std::uint16_t exportSwitch)
    : m_outputSwitch(outputSwitch),
      m_exportSwitch(exportSwitch),
      m_destination(destination),
      m_file(file),
      m_copies(copies),
      m_fileType(fileType),
      m_exportChoice(0)
{
    // Both parts must be empty for the default to apply; a name without an extension is kept as
    // given.
    if (m_file.GetName().IsEmpty() && m_file.GetExtension().IsEmpty())
        m_file.SetFileName(CStr(u"*.rep"));
}

CReportDest& CReportDest::operator=(const CReportDest& other)
{
    if (this != &other) {
        CDataContainer::operator=(other);
        TakeValues(other);
    }
    return *this;
}

// Copies the record's own values and not the base part: operator= copies the base first, whereas
// Assign leaves it as it is.
void CReportDest::TakeValues(const CReportDest& other)
{
    m_outputSwitch = other.m_outputSwitch;
    m_exportSwitch = other.m_exportSwitch;
    m_destination = other.m_destination;
    m_file = other.m_file;
    m_copies = other.m_copies;
    m_fileType = other.m_fileType;
    m_exportChoice = other.m_exportChoice;
}

CReportDest::~CReportDest() = default;

void CReportDest::Reset()
{
    m_outputSwitch = 0;
    m_exportSwitch = 0;
    m_destination = kDestinationScreen;
    m_copies = 1;
    m_fileType = kFileTypeReport;
    m_exportChoice = 0;
    m_file.Clear();
    m_file.SetFileName(CStr(u"*.RPT"));
}

std::unique_ptr<IReportDestEditing> CReportDest::Clone() const
{
    return std::make_unique<CReportDest>(*this);
}

void CReportDest::Assign(const IReportDestEditing& other)
{
    if (const auto* record = dynamic_cast<const CReportDest*>(&other)) {
        TakeValues(*record);
        return;
    }
    // Another implementation offers only these three values through the interface. The two
    // switches, the file type and the export choice keep what they held.
    m_destination = other.GetDestination();
    m_file = other.GetFileSpec();
    m_copies = other.GetCopies();
}

void CReportDest::SetFilePath(const CStr& path)
{
    // The whole specification is replaced, and the constructor's default name is not applied to an
    // empty path.
    m_file = CFileSpec(path);
}

bool CReportDest::operator==(const CReportDest& other) const
{
    return m_outputSwitch == other.m_outputSwitch && m_exportSwitch == other.m_exportSwitch &&
           m_destination == other.m_destination && m_file == other.m_file && m_copies == other.m_copies &&
           m_fileType == other.m_fileType && m_exportChoice == other.m_exportChoice;
}

std::uint16_t CReportDest::Read(std::istream& in)
{
    // The general rule, but version 0 is a layout of its own.
    std::uint8_t version = 0;
    const bool gotByte = ReadLE(in, version);
    SetVersionMember(version);
    // A version above the current one has an unknown layout, so its body is not read at all.
    if (gotByte && version <= kCurrentVersion) {
        if (const std::uint16_t result = ReadBody(in))
            return result;
    }
    // A failed body may have overwritten some fields already, so the record goes back to its
    // defaults and the stream is marked as failed for the caller.
    in.setstate(std::ios::failbit);
    Reset();
    return 0;
}

std::size_t CReportDest::GetStoredSize() const
{
    // The six 16-bit words of WriteBody take 12 bytes and the version byte makes 13; the file
    // specification adds its own size.
    return 13 + m_file.GetStoredSize();
}

std::uint16_t CReportDest::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Versions 0 and 1 begin with a single byte that is skipped, then the destination word. They
    // hold no output switch or copy count, so both are set here. From version 2 on, three words
    // stand in this place.
    if (version <= 1) {
        std::uint8_t skipped = 0;
        if (!ReadLE(in, skipped) || !ReadLE(in, m_destination))
            return 0;
        m_outputSwitch = 0;
        m_copies = 1;
    } else if (!ReadLE(in, m_outputSwitch) || !ReadLE(in, m_destination) || !ReadLE(in, m_copies)) {
        return 0;
    }
    m_file = CFileSpec();
    if (!m_file.ReadBody(in) || in.fail())
        return 0;
    // Only version 3 has a text after the file. It is read and dropped so that the stream stands
    // at the end of the record.
    if (version == 3) {
        CStr skipped;
        skipped.Read(in);
    }
    // Later versions only append: version 4 ends after the file, version 5 adds the export switch
    // and the file type, and version 6 the export choice.
    if (version >= 5 && (!ReadLE(in, m_exportSwitch) || !ReadLE(in, m_fileType)))
        return 0;
    if (version >= 6 && !ReadLE(in, m_exportChoice))
        return 0;
    return StreamOk(in);
}

std::uint16_t CReportDest::WriteBody(std::ostream& out) const
{
    // The order must match the newest path through ReadBody: three words, the file, then three
    // more words. The version byte is not written here.
    WriteLE(out, m_outputSwitch);
    WriteLE(out, m_destination);
    WriteLE(out, m_copies);
    m_file.WriteBody(out);
    WriteLE(out, m_exportSwitch);
    WriteLE(out, m_fileType);
    WriteLE(out, m_exportChoice);
    return StreamOk(out);
}
