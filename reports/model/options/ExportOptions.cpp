#include "reports/model/options/ExportOptions.h"

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Str.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/subsystem/OutputDestinations.h"

namespace {

const char16_t* const kDestKey = u"ExportDest";
const char16_t* const kDirectoryKey = u"ExportDirectory";
const char16_t* const kTypeKey = u"ExportType";
const char16_t* const kCopiesKey = u"ExportCopies";
const char16_t* const kFlagsKey = u"ExportFlags";
// A drive and folder text: at most 520 characters.
constexpr int kDirectorySize = 521;

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

}  // namespace

CExportOptions::~CExportOptions() = default;

std::uint32_t CExportOptions::Pack() const
{
    std::uint32_t packed = static_cast<std::uint32_t>(extraWord) << 16;
    for (std::size_t bit = 0; bit < flags.size(); ++bit)
        if (flags[bit] != 0)
            packed |= 1u << bit;
    return packed;
}

void CExportOptions::Unpack(std::uint32_t packed)
{
    for (std::size_t bit = 0; bit < flags.size(); ++bit)
        flags[bit] = (packed >> bit) & 1u;
    extraWord = static_cast<std::uint16_t>(packed >> 16);
}

CExportOptions CExportOptions::CommandDefaults()
{
    CExportOptions options;
    options.flags = {1, 0, 1, 0, 0, 1};
    return options;
}

void CExportOptions::LoadFlags()
{
    int packed = 0;
    GetProgramSettings().GetInt(CIniFile::Private, CStr(kFlagsKey), packed, static_cast<int>(Pack()));
    Unpack(static_cast<std::uint32_t>(packed));
    AfterLoad();
}

void CExportOptions::SaveFlags()
{
    BeforeSave();
    GetProgramSettings().WriteInt(CIniFile::Private, CStr(kFlagsKey), static_cast<int>(Pack()));
}

void CExportOptions::LoadDest(CReportDest& record)
{
    LoadFlags();
    CIniFile& settings = GetProgramSettings();
    record.SetDestination(GetOutputDestinations().exportDest);
    int value = 0;
    settings.GetInt(CIniFile::Private, CStr(kDestKey), value, record.GetDestination());
    if (Within(value, 0, 4))
        record.SetDestination(static_cast<std::uint16_t>(value));
    CStr directory;
    settings.GetString(CIniFile::Private, CStr(kDirectoryKey), directory, kDirectorySize, record.GetFileSpec().GetLocation());
    CFileSpec file = record.GetFileSpec();
    file.SetDirectory(directory);
    record.SetFileSpec(file);
    settings.GetInt(CIniFile::Private, CStr(kTypeKey), value, record.GetFileType());
    if (Within(value, 0, 4))
        record.SetFileType(static_cast<std::uint16_t>(value));
    settings.GetInt(CIniFile::Private, CStr(kCopiesKey), value, record.GetCopies());
    // Ten copies may be chosen for one export but are never taken from the file.
    if (Within(value, 1, 9))
        record.SetCopies(static_cast<std::uint16_t>(value));
}

void CExportOptions::SaveDest(const CReportDest& record)
{
    SaveFlags();
    GetOutputDestinations().exportDest = record.GetDestination();
    CIniFile& settings = GetProgramSettings();
    if (Within(record.GetDestination(), 0, 3))
        settings.WriteInt(CIniFile::Private, CStr(kDestKey), record.GetDestination());
    settings.WriteString(CIniFile::Private, CStr(kDirectoryKey), record.GetFileSpec().GetLocation());
    if (Within(record.GetFileType(), 0, 4))
        settings.WriteInt(CIniFile::Private, CStr(kTypeKey), record.GetFileType());
    if (Within(record.GetCopies(), 1, 9))
        settings.WriteInt(CIniFile::Private, CStr(kCopiesKey), record.GetCopies());
}
