#pragma once
// CInstConfig4810: the analyser unit's configuration while the unit runs: the base's
// settings plus the hardware options the analyser reports at start-up, the number of
// sample ports, the names of the six gas inlets, the two analysis gas names, the busy
// flags of the running operations, which analysis (0-5) and degas (0-11) ports are in
// use, and the observers of those marks (CPortNotify). Every change that can change
// IsBusy tells the data holders OnConfigBusy(IsBusy()).

#include <array>
#include <cstdint>

#include "core/files/FileSpecTableImage.h"
#include "instrument/config/InstConfigBase.h"

class CPortNotify;

class CInstConfig4810 : public CInstConfigBase {
public:
    static constexpr int kInletCount = 6;
    static constexpr int kAnalysisPortCount = 6;
    static constexpr int kDegasPortCount = 12;
    static constexpr int kAnalysisObserverSlots = 12;
    static constexpr int kDegasObserverSlots = 24;
    // Program option flag that lets the analyser report fewer than six ports.
    static constexpr int kPortCountOption = 17;

    explicit CInstConfig4810(std::uint16_t unit);
    ~CInstConfig4810() override;

    void RegisterConditionNames() override;
    void FillConditions() override;
    bool IsBusy() const override;
    // Reserve and release the whole analyser: both calibration busy flags.
    void SetBusy() override;
    void ClearBusy() override;

    // Hardware options.
    bool Has10Torr() const { return m_has10Torr; }
    void SetHas10Torr(bool on) { m_has10Torr = on; }
    bool HasOptionA() const { return m_hasOptionA; }
    void SetHasOptionA(bool on) { m_hasOptionA = on; }
    bool Has10TorrReading() const { return m_has10TorrReading; }
    void SetHas10TorrReading(bool on) { m_has10TorrReading = on; }
    bool Has1Torr() const { return m_has1Torr; }
    void SetHas1Torr(bool on) { m_has1Torr = on; }
    bool Has100mT() const { return m_has100mT; }
    void SetHas100mT(bool on) { m_has100mT = on; }
    bool HasDegasPorts() const { return m_hasDegasPorts; }
    void SetHasDegasPorts(bool on) { m_hasDegasPorts = on; }
    bool HasLowPressureGauge() const { return m_has1Torr || m_has100mT; }
    // A capability flag of the configuration, set at construction; the calibration
    // display hides the rows that need it while it is clear.
    bool GetCapabilityD() const { return m_capabilityD != 0; }
    void SetCapabilityD(bool on) { m_capabilityD = on ? 1 : 0; }
    // 9 with a low-pressure transducer or option A, else 10 with the 10-torr one, else 8.
    int GetPressureRangeCode() const;

    // The reported count is taken only while option flag 17 is set; otherwise 6.
    void SetNumPorts(std::uint8_t count);
    std::uint8_t GetNumPorts() const { return m_numPorts; }

    void SetCalibrationValid(bool valid) { m_calibrationValid = valid; }
    // The calibration counts as valid for a demo unit.
    bool IsCalibrationValid() const;

    // Inlet names (0-5); an index above 5 stores nothing and reads empty.
    void SetInletName(std::uint16_t index, const CStr& name);
    CStr GetInletName(std::uint16_t index) const;
    // The first inlet whose name equals the text without regard to case; 0 when none.
    std::uint16_t FindInletName(const CStr& name) const;
    bool HasInletName(const CStr& name) const;

    void SetAnalysisGasName(const CStr& name) { m_analysisGas = name; }
    void ClearAnalysisGasName() { m_analysisGas.Empty(); }
    const CStr& GetAnalysisGasName() const { return m_analysisGas; }
    void SetSecondAnalysisGasName(const CStr& name) { m_secondAnalysisGas = name; }
    void ClearSecondAnalysisGasName() { m_secondAnalysisGas.Empty(); }
    const CStr& GetSecondAnalysisGasName() const { return m_secondAnalysisGas; }

    // The analysis wizard's busy flags of its operating kinds 1 to 3 (others change nothing).
    void SetAnalysisWizardBusy(int kind);
    void ClearAnalysisWizardBusy(int kind);
    bool IsAnalysisWizardBusy(int kind) const;
    void SetAnalysisCalibrationBusy();
    void ClearAnalysisCalibrationBusy();
    bool IsAnalysisCalibrationBusy() const { return m_analysisCalBusy; }
    void SetDegasCalibrationBusy();
    void ClearDegasCalibrationBusy();
    bool IsDegasCalibrationBusy() const { return m_degasCalBusy; }

    // Port in-use marks: analysis 0-5, degas 0-11. A mark that changes tells every
    // attached observer of its kind, in slot order; an index outside reads as free and
    // changes nothing.
    void SetAnalysisPortInUse(int index);
    void ClearAnalysisPortInUse(int index);
    void SetDegasPortInUse(int index);
    void ClearDegasPortInUse(int index);
    bool IsAnalysisPortInUse(int index) const;
    bool IsDegasPortInUse(int index) const;
    bool AnyAnalysisPortInUse() const;
    bool AnyDegasPortInUse() const;
    int CountAnalysisPortsInUse() const;
    bool IsIdle() const;
    bool IsDegasIdle() const;

    TDynamicTable<CFileSpec, 0>& GetFileList() { return m_fileList; }

private:
    friend class CPortNotify;
    // Enters the observer in the first free slot; false when all are taken.
    bool AttachAnalysisObserver(CPortNotify* observer);
    bool AttachDegasObserver(CPortNotify* observer);
    void DetachAnalysisObserver(CPortNotify* observer);
    void DetachDegasObserver(CPortNotify* observer);

    void MarkAnalysisPort(int index, bool inUse);
    void MarkDegasPort(int index, bool inUse);

    TDynamicTable<CFileSpec, 0> m_fileList;
    std::array<CStr, kInletCount> m_inletNames;
    CStr m_analysisGas;
    CStr m_secondAnalysisGas;
    bool m_has10Torr = false;
    bool m_hasOptionA = false;
    bool m_has10TorrReading = true;
    bool m_has1Torr = false;
    bool m_has100mT = false;
    std::uint8_t m_numPorts;
    bool m_calibrationValid = false;
    std::array<bool, 3> m_wizardBusy{};
    std::array<bool, kAnalysisPortCount> m_analysisPorts{};
    std::array<bool, kDegasPortCount> m_degasPorts{};
    bool m_analysisCalBusy = false;
    bool m_degasCalBusy = false;
    bool m_hasDegasPorts = true;
    std::uint8_t m_capabilityD = 1;
    std::array<CPortNotify*, kAnalysisObserverSlots> m_analysisObservers{};  // not owned
    std::array<CPortNotify*, kDegasObserverSlots> m_degasObservers{};        // not owned
};

// An observer of the analyser's port in-use marks. It keeps the configuration it
// observes and leaves its slots when destroyed.
class CPortNotify {
public:
    explicit CPortNotify(CInstConfig4810& config);
    virtual ~CPortNotify();
    CPortNotify(const CPortNotify&) = delete;
    CPortNotify& operator=(const CPortNotify&) = delete;

    // A port's mark changed (an analysis port 0-5 or a degas port 0-11).
    virtual void OnPortChanged(int port) = 0;

    // Each call takes one more slot (a full table leaves the observer out).
    void AttachAnalysisPorts();
    void AttachDegasPorts();
    // Frees the first slot this observer holds.
    void DetachAnalysisPorts();
    void DetachDegasPorts();

    CInstConfig4810& GetConfig() const { return m_config; }

private:
    std::uint16_t m_analysisAttached = 0;
    std::uint16_t m_degasAttached = 0;
    CInstConfig4810& m_config;
};
