#pragma once
// CInstrumentSystem4810: the instrument system of one analyser unit. The analyser's
// start-up object creates it before the analyser is connected (the configuration, the gas
// inlet configuration and the calibration exist then); once the analyser is ready the
// start-up hands it the instrument object (Setup), which it owns from then on. A silent
// analyser is removed without a message and its start-up queued again (InstrumentLost).

#include <cstdint>
#include <memory>

#include "instrument/system/InstrumentSystemBase.h"
#include "instrument/unit/InstrumentOwner.h"

class CCalData4810;
class CCalVolume;
class CGasAdsOxbelChain;
class CScrLogMonitor;
class CDegasBase;
class CDiagData4810;
class CInstConfig4810;
class CInstGasConfig;
class CInstInitInit4810;
class CInstrument;
class CInstrumentControllerBase;

class CInstrumentSystem4810 : public CInstrumentSystemBase, public CInstrumentOwner {
public:
    // The options' analysis commands (offsets in the unit's block).
    static constexpr int k10TorrAnalysisOffset = 31;
    static constexpr int kLowPressureAnalysisOffset = 33;
    // The integrated prep station's commands, grayed for a demo unit.
    static constexpr int kFirstPrepStationOffset = 16;
    static constexpr int kLastPrepStationOffset = 18;
    // The degas ports' commands and window, which only a unit with degas ports answers.
    static constexpr int kDegasOffsets[] = {34, 35, 37, 38, 39};
    static constexpr unsigned kNotInstalledId = 30083;
    // The log monitors of the script channels 4 and 5 (their blocks in the unit's data file).
    static constexpr std::uint16_t kFirstLogMonitorId = 1056;
    static constexpr std::uint16_t kSecondLogMonitorId = 1057;
    // How the start's question names a log monitor's record (its script channel).
    static constexpr unsigned kLogMonitorPartId = 39838;
    // How it names the degas ports' record (their samples and how their last runs ended).
    static constexpr unsigned kDegasPortsPartId = 39843;
    // The integrated prep station (program option 20): its TCP port, and the address used
    // when the unit's settings name none.
    static constexpr int kPrepStationOption = 20;
    static constexpr std::uint16_t kPrepStationPort = 52000;
    static constexpr const char16_t* kDefaultPrepStationAddress = u"192.168.77.20";

    // slots: the start-up object whose slots list the system; startup: the unit's start-up.
    CInstrumentSystem4810(CCommInstInitBase* slots, CCommInstInitBase* startup, std::shared_ptr<CInstConfig4810> config);
    ~CInstrumentSystem4810() override;

    std::shared_ptr<CInstConfig4810> GetConfig4810() const { return m_config; }
    CInstrument* GetInstrument() const { return m_instrument; }
    // The port evacuation command's controller; null before Setup.
    CInstrumentControllerBase* GetEvacController() const { return m_evacController.get(); }
    CCalData4810& GetCalibration() const { return *m_calibration; }
    CInstGasConfig& GetGasConfig() const { return *m_gasConfig; }
    // The log monitor of script channel 4 (index 0) or 5 (index 1); null before Setup.
    CScrLogMonitor* GetLogMonitor(int index) const;
    CCalVolume* GetVolumeCalibration() const { return m_volumeCalibration.get(); }
    // The integrated prep station's chain; null without one.
    const std::shared_ptr<CGasAdsOxbelChain>& GetPrepStationChain() const { return m_prepStationChain; }
    // The unit's degas system (owned; none when the analyser reports no degas ports).
    void SetDegasSystem(std::unique_ptr<CDegasBase> degas);
    CDegasBase* GetDegasSystem() const { return m_degasSystem.get(); }
    // The unit's diagnostic data, made with the instrument; null before.
    std::shared_ptr<CDiagData4810> GetDiagData() const { return m_diagData; }
    // The start-up's initialisation channel, through which a restored calibration goes
    // to the analyser (not owned; the start-up object sets it when it makes the channel).
    void SetInitChannel(CInstInitInit4810* channel) { m_initChannel = channel; }

    // Takes the instrument (owned from now on) and builds what needs its channels.
    void Setup(CInstrument* instrument);

    void RestoreCalibration(const CFileSpec& file) override;
    bool SaveCalibration(const CFileSpec& file) override;
    bool CanRestoreCalibration(const CFileSpec& file) const override;
    bool HasCalibration() const override;
    void WriteInstrumentDetails(std::wostream& out) override;
    void UpdateMenus() override;

    // CInstrumentOwner: the instrument's watchdog found the analyser silent.
    void InstrumentLost(std::uint16_t unit, bool restart) override;

private:
    int ShowNotInstalled();
    int UpdateOptionItems();
    void RegisterNotInstalled(int offset);
    void CreateLogMonitors();
    void CreatePrepStationChain();

    std::shared_ptr<CInstConfig4810> m_config;
    CInstrument* m_instrument = nullptr;
    std::unique_ptr<CScrLogMonitor> m_firstLogMonitor;
    std::unique_ptr<CScrLogMonitor> m_secondLogMonitor;
    std::unique_ptr<CCalData4810> m_calibration;
    std::unique_ptr<CCalVolume> m_volumeCalibration;
    std::unique_ptr<CInstGasConfig> m_gasConfig;
    std::unique_ptr<CDegasBase> m_degasSystem;
    std::shared_ptr<CInstrumentControllerBase> m_evacController;
    std::shared_ptr<CDiagData4810> m_diagData;
    CCommInstInitBase* m_unitStartup;
    CInstInitInit4810* m_initChannel = nullptr;
    std::shared_ptr<CGasAdsOxbelChain> m_prepStationChain;
    // The listener of the not-installed handlers (apart from the menu's own handlers).
    const char m_notInstalledListener = 0;
};

// Removes the unit's system in slot unit - 1 of the analyser units (nothing for unit 0 or
// when the slot holds no analyser system); with restart, the unit's start-up is queued
// again after its restart delay and nothing is shown.
void InstrumentLost(std::uint16_t unit, bool restart);
