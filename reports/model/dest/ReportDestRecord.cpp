/*
 * Holds where a report is sent: destination, file, copies, file type and switches. Read takes the
 * version byte and leaves the rest to ReadBody, which knows the older layouts and changes the
 * record only after a complete read; WriteBody writes the newest layout alone. Copying and
 * assignment carry all the values over, while Assign can also take the few that another
 * implementation of the editing interface offers.
 */
#include "reports/model/dest/ReportDestRecord.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

// An unknown file type gives an empty pattern.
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
    // Only a file with neither name nor extension gets the pattern; one of the two is enough to
    // keep it as given.
    if (m_file.GetName().IsEmpty() && m_file.GetExtension().IsEmpty())
        m_file.SetFileName(CStr(u"*.rep"));
}

CReportDest::CReportDest(const CReportDest& other)
    : CDataContainer(other),
      IReportDestEditing(),
      m_outputSwitch(other.m_outputSwitch),
      m_exportSwitch(other.m_exportSwitch),
      m_destination(other.m_destination),
      m_file(other.m_file),
      m_copies(other.m_copies),
      m_fileType(other.m_fileType),
      m_exportChoice(other.m_exportChoice)
{
}

CReportDest& CReportDest::operator=(const CReportDest& other)
{
    if (this != &other) {
        CDataContainer::operator=(other);
        TakeValues(other);
    }
    return *this;
}

// Copies the record's own values but not the base class's part, which operator= assigns
// separately. A new field must be added here as well as in the copy constructor, the comparison,
// Reset and the read and write bodies.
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
    // Another implementation offers just these three values, so the switches, the file type and
    // the export choice stay as they were.
    m_destination = other.GetDestination();
    m_file = other.GetFileSpec();
    m_copies = other.GetCopies();
}

void CReportDest::SetFilePath(const CStr& path)
{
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
    std::uint8_t version = 0;
    if (ReadLE(in, version) && version <= kCurrentVersion) {
        // Must come before ReadBody, which takes the version from the member to choose the layout.
        SetVersionMember(version);
        if (const std::uint16_t result = ReadBody(in))
            return result;
    }
    SetVersionMember(version);
    // Reached when the version is too new or the body fails: the record falls back to its defaults
    // and 0 tells the caller that nothing was read.
    Reset();
    return 0;
}

std::size_t CReportDest::GetStoredSize() const
{
    // One version byte and six 16-bit values make 1 + 6 * 2 = 13; the file adds its own size.
    return 13 + m_file.GetStoredSize();
}

std::uint16_t CReportDest::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Read into copies: a body cut short must not leave half its fields behind.
    std::uint16_t outputSwitch = m_outputSwitch;
    std::uint16_t destination = m_destination;
    std::uint16_t copies = m_copies;
    std::uint16_t exportSwitch = m_exportSwitch;
    std::uint16_t fileType = m_fileType;
    std::uint16_t exportChoice = m_exportChoice;
    CFileSpec file;

    bool ok = true;
    // The oldest layouts have one byte to skip, then the destination; they store no output switch
    // or copy count, so these become 0 and 1.
    if (version <= 1) {
        std::uint8_t skipped = 0;
        ok = ReadLE(in, skipped) && ReadLE(in, destination);
        outputSwitch = 0;
        copies = 1;
    } else {
        ok = ReadLE(in, outputSwitch) && ReadLE(in, destination) && ReadLE(in, copies);
    }
    ok = ok && file.ReadBody(in) != 0 && !in.fail();
    // Version 3 alone has an extra string after the file. It must be read to bring the stream to
    // the right place, though its text is not used.
    if (ok && version == 3) {
        CStr skipped;
        skipped.Read(in);
        ok = !in.fail();
    }
    // Fields a version lacks keep the record's present values: version 5 supplies the export
    // switch and file type but leaves the export choice alone.
    if (ok && version >= 5)
        ok = ReadLE(in, exportSwitch) && ReadLE(in, fileType);
    if (ok && version >= 6)
        ok = ReadLE(in, exportChoice);
    if (!ok)
        return 0;

    m_outputSwitch = outputSwitch;
    m_destination = destination;
    m_copies = copies;
    m_file = file;
    m_exportSwitch = exportSwitch;
    m_fileType = fileType;
    m_exportChoice = exportChoice;
    return 1;
}

// The order must match what ReadBody expects from version 6 on. The version byte is not written
// here.
std::uint16_t CReportDest::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_outputSwitch);
    WriteLE(out, m_destination);
    WriteLE(out, m_copies);
    m_file.WriteBody(out);
    WriteLE(out, m_exportSwitch);
    WriteLE(out, m_fileType);
    WriteLE(out, m_exportChoice);
    return StreamOk(out);
}

void InstallReportDestFactory()
{
    // Without a file the record starts from an empty spec. The arguments after it are output
    // switch 1, one copy, the report file type and export switch 1, so a record made here differs
    // from one after Reset, where both switches are 0.
    SetReportDestFactory([](const CFileSpec* file) -> std::unique_ptr<IReportDestEditing> {
        return std::make_unique<CReportDest>(kDestinationScreen, file ? *file : CFileSpec(), 1, 1, kFileTypeReport, 1);
    });
}
