// The user settings of the file subsystem (section "private") and the directory
// records (the categories' own sections), and the commands that toggle a setting.

#include "core/settings/IniFile.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/OutputDestinations.h"

namespace {

const CStr kUserTypeKey(u"UserType");
const CStr kRestrictUserKey(u"RestrictUser");
const CStr kShowDegasConditionsKey(u"ShowDegasConditions");
const CStr kWarnIfNoShieldKey(u"WarnIfNoShield");
const CStr kAlwaysOpenEditViewKey(u"AlwaysOpenEditView");
const CStr kShowSplashKey(u"ShowSplash");
const CStr kReportDestKey(u"ReportDest");
const CStr kListDestKey(u"ListDest");
const CStr kPrintDestKey(u"PrintDest");
const CStr kExportDestKey(u"ExportDest");

// The categories whose records read everything from the settings file, and those that
// read their directory and status filter from the alternate one, in loading order.
constexpr std::int32_t kLoadedCategories[] = {1, 15, 2, 3, 4, 5, 10, 18, 12};
// Together the two lists name each category from 1 to 20 once; a category left out of both would
// be neither loaded nor saved.
constexpr std::int32_t kAlternateCategories[] = {7, 11, 6, 13, 14, 19, 20, 8, 9, 16, 17};

int ReadPrivate(const CIniFile& settings, const CStr& key, int defaultValue)
{
    int value = defaultValue;
    settings.GetInt(CIniFile::Private, key, value, defaultValue);
    return value;
}

std::uint16_t ReadDestination(const CIniFile& settings, const CStr& key, int defaultValue)
{
    const int value = ReadPrivate(settings, key, defaultValue);
    // An out-of-range value becomes 0, not the default. With default 2, a missing ExportDest gives
    // 2, but a stored 5 gives 0.
    return static_cast<std::uint16_t>(value >= 0 && value <= 2 ? value : 0);
}

}  // namespace

void CFileSubsystem::LoadSettings()
{
    // Only exactly 1 means advanced, so a stored 2 loads as 0. The flags below instead take any
    // nonzero value as 1.
    m_userType = ReadPrivate(m_settings, kUserTypeKey, 0) == 1 ? 1 : 0;
    m_restricted = ReadPrivate(m_settings, kRestrictUserKey, 0) != 0 ? 1 : 0;
    m_showDegasConditions = ReadPrivate(m_settings, kShowDegasConditionsKey, 1) != 0 ? 1 : 0;
    m_warnIfNoShield = ReadPrivate(m_settings, kWarnIfNoShieldKey, 1) != 0 ? 1 : 0;
    m_alwaysOpenEditView = ReadPrivate(m_settings, kAlwaysOpenEditViewKey, 0) != 0 ? 1 : 0;
    LoadRecords();
    // This is the program-wide object, so loading replaces the destinations for all its users at
    // once.
    SOutputDestinations& destinations = *m_destinations;
    destinations.report = ReadDestination(m_settings, kReportDestKey, 0);
    destinations.list = ReadDestination(m_settings, kListDestKey, 0);
    destinations.print = ReadDestination(m_settings, kPrintDestKey, 0);
    destinations.exportDest = ReadDestination(m_settings, kExportDestKey, 2);
}

void CFileSubsystem::LoadRecords()
{
    for (const std::int32_t category : kLoadedCategories)
        GetSelectorInfo(category).Load(m_settings);
    for (const std::int32_t category : kAlternateCategories)
        GetSelectorInfo(category).LoadFromAlternate(m_alternateSettings, m_settings);
}

// Writes everything to the main settings file, including the records that read partly from the
// alternate one. ShowSplash is absent because no member holds it; its toggle writes it directly.
void CFileSubsystem::SaveSettings()
{
    m_settings.WriteInt(CIniFile::Private, kUserTypeKey, m_userType);
    m_settings.WriteInt(CIniFile::Private, kRestrictUserKey, m_restricted);
    m_settings.WriteInt(CIniFile::Private, kShowDegasConditionsKey, m_showDegasConditions);
    m_settings.WriteInt(CIniFile::Private, kWarnIfNoShieldKey, m_warnIfNoShield);
    m_settings.WriteInt(CIniFile::Private, kAlwaysOpenEditViewKey, m_alwaysOpenEditView);
    SaveRecords();
    const SOutputDestinations& destinations = *m_destinations;
    m_settings.WriteInt(CIniFile::Private, kReportDestKey, destinations.report);
    m_settings.WriteInt(CIniFile::Private, kPrintDestKey, destinations.print);
    m_settings.WriteInt(CIniFile::Private, kListDestKey, destinations.list);
    m_settings.WriteInt(CIniFile::Private, kExportDestKey, destinations.exportDest);
}

void CFileSubsystem::SaveRecords()
{
    // Records that were never built (no BuildDirectoryInfoTable) have nothing to save.
    for (const std::int32_t category : kLoadedCategories) {
        // The count test comes first because operator[] would insert a null entry for a category
        // that was erased. Going through the map rather than GetSelectorInfo also keeps the shared
        // empty record from being saved in place of a missing one.
        if (m_directoryRecords.count(category) != 0 && m_directoryRecords[category])
            m_directoryRecords[category]->Save(m_settings);
    }
    for (const std::int32_t category : kAlternateCategories) {
        if (m_directoryRecords.count(category) != 0 && m_directoryRecords[category])
            m_directoryRecords[category]->Save(m_settings);
    }
}

bool CFileSubsystem::IsShowSplash() const
{
    // A missing key reads as 0, so the splash counts as off until 1 is stored.
    return ReadPrivate(m_settings, kShowSplashKey, 0) == 1;
}

// Writes the two values together, since one user-type command can change both, and does so at once
// rather than waiting for SaveSettings.
void CFileSubsystem::WriteUserType()
{
    m_settings.WriteInt(CIniFile::Private, kUserTypeKey, m_userType);
    m_settings.WriteInt(CIniFile::Private, kRestrictUserKey, m_restricted);
}

int CFileSubsystem::OnToggleShowSplash()
{
    // The new value comes from the stored one: 1 becomes 0, and anything else, such as a missing
    // key or 7, becomes 1.
    m_settings.WriteInt(CIniFile::Private, kShowSplashKey, IsShowSplash() ? 0 : 1);
    return 1;
}

int CFileSubsystem::OnToggleShowDegasConditions()
{
    ToggleSetting(m_showDegasConditions, kShowDegasConditionsKey);
    // Sets the mark right away; OnUpdateMenu would set the same one from the member.
    CheckMenuItem(kToggleShowDegasConditionsCommand, m_showDegasConditions != 0);
    return 1;
}

int CFileSubsystem::OnToggleWarnIfNoShield()
{
    ToggleSetting(m_warnIfNoShield, kWarnIfNoShieldKey);
    CheckMenuItem(kToggleWarnIfNoShieldCommand, m_warnIfNoShield != 0);
    return 1;
}

int CFileSubsystem::OnToggleAlwaysOpenEditView()
{
    // No mark is set here; the next OnUpdateMenu takes it from the member.
    ToggleSetting(m_alwaysOpenEditView, kAlwaysOpenEditViewKey);
    return 1;
}

// The flag is a reference to the member itself, so memory and settings file change together. The
// result is 0 or 1 whatever nonzero value it held.
void CFileSubsystem::ToggleSetting(std::uint8_t& flag, const CStr& key)
{
    flag = flag != 0 ? 0 : 1;
    m_settings.WriteInt(CIniFile::Private, key, flag);
}
