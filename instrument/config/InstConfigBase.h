#pragma once
// CInstConfigBase: the configuration of one instrument unit (an analyser or a degassing
// station), shared by everything that works with the unit: its number and settings
// section, its identity from the settings file (serial number, model, port text, web
// token, window colours), the versions the instrument reported, the unit's files in the
// program's hardware folder, its block of 100 menu command ids, the script-report
// conditions, and two observer lists: the data holders that take part in the
// configuration dialog (CInstConfigData) and the observers of the unit's state
// (CInstConfigNotify). The model classes derive from it.
//
// It answers the event log's view of a unit (NInstLog::CUnitConfig), so an instrument
// system can create the unit's log from it.

#include <cstdint>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "instrument/config/ScrReportIf.h"
#include "logs/eventlog/UnitConfig.h"

class CIniFile;
class CMessageFormDlg;
class CInstConfigData;
class CInstConfigNotify;
namespace NInstLog {
class CInstLogBase;
}

class CInstConfigBase : public CScrReportIf, public CScrInstrumentSpecificLibraries, public NInstLog::CUnitConfig {
public:
    // The service unit: section "Diagnostic Unit", serial "service", nothing read.
    static constexpr std::uint16_t kServiceUnit = 0xFFFF;
    static constexpr int kDefaultMenuBase = 4000;
    // The configure command's offset in the unit's block (4003 for analyser unit 1).
    static constexpr int kConfigureCommandOffset = 3;

    // name: the firmware name and the hardware subfolder ("Hardware" when empty);
    // sectionFormat: the settings section with the unit number ("Unit %d");
    // menuBase: the family's first command id, 0 for 4000.
    CInstConfigBase(std::uint16_t unit, const CStr& name, const CStr& sectionFormat, int menuBase);
    ~CInstConfigBase() override;
    CInstConfigBase(const CInstConfigBase&) = delete;
    CInstConfigBase& operator=(const CInstConfigBase&) = delete;

    void RegisterConditionNames() override {}
    void FillConditions() override {}
    void InitLibraries() override {}

    virtual CStr GetTitle() const;
    virtual CFileSpec GetScheduleFile() const { return m_scheduleFile; }
    virtual bool IsBusy() const { return m_busy != 0; }
    // Service tests look for "*.SVT" files, or "*.SVT-Q38" for a degassing station.
    virtual bool IsDegasStation() const { return false; }
    virtual void SetBusy();
    virtual void ClearBusy();
    // Opens the model's configuration dialog; the base has none.
    virtual void Configure() {}

    std::uint16_t GetUnitNumber() const override { return m_unit; }
    CStr GetSectionName() const { return m_section; }
    // The first command id of the unit's block of 100.
    int GetMenuBase() const;
    // The unit's configure command; whoever owns the main menu's commands (the unit's
    // instrument system) calls Configure for it.
    int GetConfigureCommand() const { return GetMenuBase() + kConfigureCommandOffset; }
    CFileSpec GetProgramFile() const;
    CFileSpec GetInfoFile() const;
    // A demo unit runs against the simulated analyser: its serial number (longer than
    // two characters) or its "TCPAddr" setting begins with D, E, M in either case.
    bool IsDemo() const;

    const CStr& GetModel() const { return m_model; }
    const CStr& GetPort() const { return m_port; }
    const CStr& GetApiToken() const { return m_apiToken; }
    // Red in the low byte, then green, then blue.
    std::uint32_t GetBackColor() const { return m_backColor; }
    std::uint32_t GetForeColor() const { return m_foreColor; }
    const CStr& GetBootVersion() const { return m_bootVersion; }
    const CStr& GetFirmwareVersion() const { return m_firmwareVersion; }
    void SetVersions(const CStr& bootVersion, const CStr& firmwareVersion);
    void SetDescription(const CStr& description) { m_description = description; }
    void SetTitleWithModel(bool withModel) { m_titleWithModel = withModel; }

    const CFileSpec& GetHardwareFolder() const { return m_hardwareFolder; }
    const CFileSpec& GetFirmwareFile() const { return m_firmwareFile; }
    const CFileSpec& GetCalibrationFile() const { return m_calFile; }
    // The folder of the calibration file.
    CFileSpec GetCalibrationDirectory() const;
    const CFileSpec& GetConfigFile() const { return m_configFile; }
    const CFileSpec& GetSchedDiagFile() const { return m_schedDiagFile; }
    const CFileSpec& GetProbDiagFile() const { return m_probDiagFile; }

    // key from the unit's section, at most 80 characters, from store (the program's
    // settings when null); an empty result takes defaultValue unless keepEmpty.
    void ReadSetting(const CStr& key, CStr& out, const CStr& defaultValue, CIniFile* store = nullptr,
                     bool keepEmpty = false) const;
    void WriteSetting(const CStr& key, const CStr& value) override;

    // Compares the stored "SessionID" with the one the instrument reports and stores
    // the reported one.
    void CheckSessionID(unsigned reported);
    bool IsSessionChanged() const { return m_sessionChanged; }

    // An uncalibrated real unit: a notice and a calibration event in the unit's log.
    void LogCalibrationNotice(NInstLog::CInstLogBase* log, bool calibrated) const;

    void SetState(short value);
    short GetState() const { return m_state; }

    void FillConfigDialog(CMessageFormDlg* dialog);
    void CancelConfigDialog();
    void ApplyConfigDialog();

    const Conditions& GetConditions();
    void SetCondition(int index, short value);

    void AddHolder(CInstConfigData* holder);
    void RemoveHolder(CInstConfigData* holder);
    void AddNotify(CInstConfigNotify* notify);
    void RemoveNotify(CInstConfigNotify* notify);

    // The manual-control flag; setting it sets the state (1 on, 0 off: the manual-control
    // views follow it) and tells every holder (OnConfigBusy with the busy state).
    bool IsManualEnabled() const { return m_manualEnabled; }
    void SetManualEnabled(bool enabled);
    bool IsManualLocked() const { return m_manualLocked; }
    void SetManualLocked(bool locked) { m_manualLocked = locked; }

    // NInstLog::CUnitConfig
    CStr GetSerial() const override { return m_serial; }
    CStr GetFileStem() const override { return m_fileStem; }
    CFileSpec GetDirectorySpec() const override { return m_hardwareFolder; }
    CStr ReadSetting(const CStr& key, const CStr& defaultValue) const override;

protected:
    // Every holder hears the busy state as it is now.
    void TellHoldersBusy();

private:
    void ReadIdentity(const CStr& sectionFormat);
    void BuildFiles(const CStr& name);

    std::uint16_t m_unit;
    int m_menuBase;
    CStr m_serial;
    CStr m_fileStem;  // the serial number, or the section's name when that is empty
    CStr m_model;
    CStr m_port;
    CStr m_apiToken;
    std::uint32_t m_backColor = 0x00FFFFFF;
    std::uint32_t m_foreColor = 0;
    CStr m_bootVersion;
    CStr m_firmwareVersion;
    bool m_sessionChanged = false;
    CStr m_section;
    CFileSpec m_hardwareFolder;
    CFileSpec m_firmwareFile;
    CFileSpec m_scheduleFile;
    CFileSpec m_calFile;
    CFileSpec m_hardwareFolder2;
    CFileSpec m_calFile2;
    CFileSpec m_configFile;
    CFileSpec m_schedDiagFile;
    CFileSpec m_probDiagFile;
    std::uint16_t m_busy = 0;
    std::vector<CInstConfigData*> m_holders;    // not owned
    std::vector<CInstConfigNotify*> m_notifies;  // not owned
    short m_state = 0;
    CStr m_description;
    bool m_titleWithModel = false;
    bool m_manualEnabled = false;
    bool m_manualLocked = false;
};

// "255 255 255" style colour text: red, green, blue as three decimal numbers separated
// by blanks; a number that cannot be read takes its byte of fallback.
std::uint32_t ParseColorText(const CStr& text, std::uint32_t fallback);
