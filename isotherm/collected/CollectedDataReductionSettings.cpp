// The reduction's settings from the application's settings file, read once per process.
#include "isotherm/collected/GasAdsCollectedData.h"

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"

namespace {

// Reads the free-space factor, the nonideality correction and two switches from the program
// settings and decides whether they replace the values stored with the data. The public getters go
// through one cached copy, filled on first use and refreshed only by ReloadReductionSettings. The
// override switch selects the settings in place of the object's own members, and the disable
// switch turns the settings' values into 0.0. With DisableFSFactor 1 and OverrideFSFactor 0 the
// effective getters still return the members.
CGasAdsCollectedData::SReductionSettings ReadReductionSettings()
{
    const CIniFile& ini = GetProgramSettings();
    CGasAdsCollectedData::SReductionSettings settings;
    int disable = 0, overrideFactor = 0;
    ini.GetInt(CStr(u"Testing"), CStr(u"DisableFSFactor"), disable, 0);
    ini.GetInt(CStr(u"Testing"), CStr(u"OverrideFSFactor"), overrideFactor, 0);
    settings.disableFreeSpaceFactor = disable != 0;
    settings.overrideFreeSpaceFactor = overrideFactor != 0;
    ini.GetDouble(CStr(u"Private"), CStr(u"FSFactor"), settings.freeSpaceFactor, settings.freeSpaceFactor);
    ini.GetDouble(CStr(u"Private"), CStr(u"NonidealityCorrection"), settings.nonidealityCorrection,
                  settings.nonidealityCorrection);
    return settings;
}

CGasAdsCollectedData::SReductionSettings& CachedSettings()
{
    // A function-local static is initialised on the first call, so the settings are not read
    // during program start.
    static CGasAdsCollectedData::SReductionSettings settings = ReadReductionSettings();
    return settings;
}

}  // namespace

const CGasAdsCollectedData::SReductionSettings& CGasAdsCollectedData::GetReductionSettings()
{
    return CachedSettings();
}

// Assigns into the cached object, so references from GetReductionSettings stay valid and show the
// new values.
void CGasAdsCollectedData::ReloadReductionSettings()
{
    CachedSettings() = ReadReductionSettings();
}

double CGasAdsCollectedData::GetFreeSpaceFactorSetting()
{
    const SReductionSettings& settings = GetReductionSettings();
    return settings.disableFreeSpaceFactor ? 0.0 : settings.freeSpaceFactor;
}

double CGasAdsCollectedData::GetNonidealityCorrectionSetting()
{
    const SReductionSettings& settings = GetReductionSettings();
    return settings.disableFreeSpaceFactor ? 0.0 : settings.nonidealityCorrection;
}

double CGasAdsCollectedData::GetEffectiveFreeSpaceFactor() const
{
    return GetReductionSettings().overrideFreeSpaceFactor ? GetFreeSpaceFactorSetting() : m_freeSpaceFactor;
}

double CGasAdsCollectedData::GetEffectiveNonidealityCorrection() const
{
    return GetReductionSettings().overrideFreeSpaceFactor ? GetNonidealityCorrectionSetting()
                                                          : m_nonidealityCorrection;
}
