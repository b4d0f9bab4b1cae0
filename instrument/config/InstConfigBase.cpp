#include "instrument/config/InstConfigBase.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <string>

#include "core/log/LogMessage.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/config/InstConfigData.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr int kSettingWidth = 80;
constexpr unsigned kTitleWithModelId = 3359;  // unit, model, serial
constexpr unsigned kTitleId = 1991;           // unit, serial
constexpr unsigned kNotCalibratedNoticeId = 1421;
constexpr unsigned kNotCalibratedEventId = 1422;

CStr PathText(const std::filesystem::path& path)
{
    return CStr::FromUtf8(path.generic_string());
}

CFileSpec FileIn(const CFileSpec& folder, const CStr& fileName)
{
    return CFileSpec(folder.GetLocation() + fileName);
}

// A text read as the letters D, E, M at its start, in either case.
bool BeginsWithDem(const CStr& text)
{
    if (text.GetLength() < 3)
        return false;
    CStr head = text.Left(3);
    return head.MakeUpper() == CStr(u"DEM");
}

// The leading decimal digits of a text as an unsigned number; 0 when it has none or
// they do not fit 32 bits.
unsigned LeadingUnsigned(const CStr& text)
{
    const std::string narrow = text.ToUtf8();
    unsigned value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    return error == std::errc() ? value : 0;
}

}  // namespace

std::uint32_t ParseColorText(const CStr& text, std::uint32_t fallback)
{
    // Read like "%d %d %d": numbers separated by blanks, the first that cannot be read
    // ends the reading and it and the rest keep their fallback bytes.
    const std::string narrow = text.ToUtf8();
    std::uint32_t bytes[3] = {fallback & 0xFF, (fallback >> 8) & 0xFF, (fallback >> 16) & 0xFF};
    const char* pos = narrow.data();
    const char* end = narrow.data() + narrow.size();
    for (std::uint32_t& byte : bytes) {
        while (pos < end && (*pos == ' ' || *pos == '\t' || *pos == '\n' || *pos == '\r'))
            ++pos;
        if (pos < end && *pos == '+')
            ++pos;
        long long value = 0;
        const auto [next, error] = std::from_chars(pos, end, value);
        if (error != std::errc())
            break;
        byte = static_cast<std::uint32_t>(value) & 0xFF;
        pos = next;
    }
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
}

CInstConfigBase::CInstConfigBase(std::uint16_t unit, const CStr& name, const CStr& sectionFormat, int menuBase)
    : m_unit(unit), m_menuBase(menuBase != 0 ? menuBase : kDefaultMenuBase)
{
    ReadIdentity(sectionFormat);
    BuildFiles(name);
}

CInstConfigBase::~CInstConfigBase() = default;

void CInstConfigBase::ReadIdentity(const CStr& sectionFormat)
{
    if (m_unit == kServiceUnit) {
        m_serial = u"service";
        m_section = u"Diagnostic Unit";
        return;
    }
    m_section = MakeFormat(sectionFormat) % static_cast<int>(m_unit);
    ReadSetting(u"Serial", m_serial, CStr(), nullptr, true);
    ReadSetting(u"Model", m_model, CStr(), nullptr, true);
    ReadSetting(u"Port", m_port, CStr(), nullptr, true);
    ReadSetting(u"XAPIToken", m_apiToken, CStr(), nullptr, true);
    CStr color;
    ReadSetting(u"BackColor", color, u"255 255 255", nullptr, true);
    m_backColor = ParseColorText(color, 0x00FFFFFF);
    ReadSetting(u"ForeColor", color, u"0 0 0", nullptr, true);
    m_foreColor = ParseColorText(color, 0);
}

void CInstConfigBase::BuildFiles(const CStr& name)
{
    // Every start must find the same files: a unit without a serial number names them
    // after its section, which its settings keep as well.
    m_fileStem = m_serial.IsEmpty() ? m_section : m_serial;
    const CStr programFolder = PathText(platform::ProgramFolder()) + u"/";
    m_hardwareFolder.SetDirectory(programFolder + (name.IsEmpty() ? CStr(u"Hardware") : name) + u"/");
    const CStr firmwareName = name.IsEmpty() ? PathText(platform::ModulePath().filename()) : name;
    m_firmwareFile = FileIn(m_hardwareFolder, firmwareName + u".BIN");
    m_scheduleFile = FileIn(m_hardwareFolder, m_fileStem + u".sst");
    m_configFile = FileIn(m_hardwareFolder, m_fileStem + u".cfg");
    m_schedDiagFile = FileIn(m_hardwareFolder, CStr(u"scheddiagtests") + m_fileStem + u".dat");
    m_probDiagFile = FileIn(m_hardwareFolder, CStr(u"probdiag") + m_fileStem + u".dat");
    m_calFile = FileIn(m_scheduleFile, CStr(u"cal") + m_fileStem + u".dat");
    m_hardwareFolder2 = m_hardwareFolder;
    m_calFile2 = FileIn(m_hardwareFolder2, CStr(u"cal") + m_fileStem + u".dat");
}

CStr CInstConfigBase::GetTitle() const
{
    const int shown = m_unit == kServiceUnit ? 0 : m_unit;
    CStr title = m_titleWithModel ? CStr(LoadFormat(kTitleWithModelId) % shown % m_model % m_serial)
                                  : CStr(LoadFormat(kTitleId) % shown % m_serial);
    if (!m_description.IsEmpty())
        title += MakeFormat(u" - %s") % m_description;
    return title;
}

void CInstConfigBase::SetBusy()
{
    m_busy = 1;
    TellHoldersBusy();
}

void CInstConfigBase::ClearBusy()
{
    if (!m_busy)
        return;
    m_busy = 0;
    TellHoldersBusy();
}

void CInstConfigBase::TellHoldersBusy()
{
    const bool busy = IsBusy();
    // A holder may leave the list while it is told.
    const auto holders = m_holders;
    for (CInstConfigData* holder : holders) {
        if (std::find(m_holders.begin(), m_holders.end(), holder) != m_holders.end())
            holder->OnConfigBusy(busy);
    }
}

int CInstConfigBase::GetMenuBase() const
{
    return m_menuBase + (static_cast<int>(m_unit) - 1) * 100;
}

CFileSpec CInstConfigBase::GetProgramFile() const
{
    return CFileSpec(PathText(platform::ModulePath()));
}

CFileSpec CInstConfigBase::GetInfoFile() const
{
    return FileIn(m_hardwareFolder, CStr(u"info") + m_serial + u".dat");
}

bool CInstConfigBase::IsDemo() const
{
    if (BeginsWithDem(m_serial))
        return true;
    CStr address;
    ReadSetting(u"TCPAddr", address, CStr(), nullptr, true);
    return BeginsWithDem(address);
}

void CInstConfigBase::SetVersions(const CStr& bootVersion, const CStr& firmwareVersion)
{
    m_bootVersion = bootVersion;
    m_firmwareVersion = firmwareVersion;
}

CFileSpec CInstConfigBase::GetCalibrationDirectory() const
{
    CFileSpec folder;
    folder.SetDirectory(m_calFile.GetLocation());
    return folder;
}

void CInstConfigBase::ReadSetting(const CStr& key, CStr& out, const CStr& defaultValue, CIniFile* store,
                                  bool keepEmpty) const
{
    const CIniFile& settings = store ? *store : GetProgramSettings();
    settings.GetString(m_section, key, out, kSettingWidth, CStr());
    if (!keepEmpty && out.IsEmpty())
        out = defaultValue;
}

CStr CInstConfigBase::ReadSetting(const CStr& key, const CStr& defaultValue) const
{
    CStr out;
    ReadSetting(key, out, defaultValue);
    return out;
}

void CInstConfigBase::WriteSetting(const CStr& key, const CStr& value)
{
    GetProgramSettings().WriteString(m_section, key, value);
}

void CInstConfigBase::CheckSessionID(unsigned reported)
{
    CStr stored;
    ReadSetting(u"SessionID", stored, u"0");
    m_sessionChanged = LeadingUnsigned(stored) != reported;
    WriteSetting(u"SessionID", CStr::FromUtf8(std::to_string(reported)));
}

void CInstConfigBase::LogCalibrationNotice(NInstLog::CInstLogBase* log, bool calibrated) const
{
    if (IsDemo() || calibrated)
        return;
    CLogMessage().Notice(CStr(LoadFormat(kNotCalibratedNoticeId) % GetTitle()));
    if (log) {
        CTimeStamp now;
        now.SetTime(static_cast<std::int64_t>(std::time(nullptr)));
        log->LogCalibrationEvent(now, CStr(kNotCalibratedEventId), false);
    }
}

void CInstConfigBase::SetState(short value)
{
    m_state = value;
    const auto notifies = m_notifies;
    for (CInstConfigNotify* notify : notifies) {
        if (std::find(m_notifies.begin(), m_notifies.end(), notify) != m_notifies.end())
            notify->OnConfigState(m_state);
    }
}

void CInstConfigBase::FillConfigDialog(CMessageFormDlg* dialog)
{
    for (CInstConfigData* holder : std::vector(m_holders))
        holder->AddToConfigDialog(dialog);
}

void CInstConfigBase::CancelConfigDialog()
{
    for (CInstConfigData* holder : std::vector(m_holders))
        holder->CancelConfigDialog();
}

void CInstConfigBase::ApplyConfigDialog()
{
    for (CInstConfigData* holder : std::vector(m_holders))
        holder->ApplyConfigDialog();
}

const CScrReportIf::Conditions& CInstConfigBase::GetConditions()
{
    if (m_conditions.empty())
        FillConditions();
    return m_conditions;
}

void CInstConfigBase::SetCondition(int index, short value)
{
    m_conditions.emplace(index, value);
}

void CInstConfigBase::AddHolder(CInstConfigData* holder)
{
    if (holder && std::find(m_holders.begin(), m_holders.end(), holder) == m_holders.end())
        m_holders.push_back(holder);
}

void CInstConfigBase::RemoveHolder(CInstConfigData* holder)
{
    std::erase(m_holders, holder);
}

void CInstConfigBase::AddNotify(CInstConfigNotify* notify)
{
    if (notify && std::find(m_notifies.begin(), m_notifies.end(), notify) == m_notifies.end())
        m_notifies.push_back(notify);
}

void CInstConfigBase::RemoveNotify(CInstConfigNotify* notify)
{
    std::erase(m_notifies, notify);
}

void CInstConfigBase::SetManualEnabled(bool enabled)
{
    m_manualEnabled = enabled;
    // The unit's state is what the manual-control views follow: their controls work while
    // manual control is on.
    SetState(enabled ? 1 : 0);
    TellHoldersBusy();
}
