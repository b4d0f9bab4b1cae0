#pragma once
// CManualControlViewDegas: the analyser's degas manifold as a schematic: its fifteen
// valves, the degas servo valve, the heaters of the twelve degas ports and the degas
// vacuum and pressure readings. The widgets follow the manual channel's readings, the
// service mode (the vacuum reading), the user's units and the configuration's state.

#include <cstdint>
#include <memory>

#include "core/options/OptionFlags.h"
#include "core/units/BaseUnitsNotify.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/config/InstConfigData.h"
#include "operation/manual/gui/ManualControlViewGraph.h"

class CCommManual;
class CInstConfig4810;
class CMCCtrlBorderText;
class CMCCtrlDegasHeater;
class CMCCtrlServoValve48;
class CMCCtrlValve48;

class CManualControlViewDegas : public CManualControlViewGraph,
                                public CManualSnk,
                                public COptionKeyNotify,
                                public CBaseUnitsNotify,
                                public CInstConfigNotify {
public:
    static constexpr unsigned kFirstTitleText = 30003;
    static constexpr unsigned kSecondTitleText = 30004;
    static constexpr float kVacuumShownBelow = 950.0f;

    CManualControlViewDegas(CVXViewFrame* frame, int left, int top, int right, int bottom, CCommManual* channel,
                            std::shared_ptr<CInstConfig4810> config);
    ~CManualControlViewDegas() override;

    CMCCtrlValve48* FindValve(int index) const;
    CMCCtrlDegasHeater* FindHeater(int port) const;
    CMCCtrlServoValve48* FindServo() const;
    // A box by its character (B, O) and index.
    CMCCtrlBorderText* FindBox(char kind, int index) const;

    // ---- CManualSnk ------------------------------------------------------------------------
    void OnTimedValueA(const SManualTimedValueA& servo) override;
    void OnValuePair(double level, double pressure) override;
    void OnValue(double pressure) override;
    void OnDegasValve(int valve, bool open) override;
    void OnChannel(int port, bool on, double target, double rate, double current) override;
    void OnReadingsDone() override;

    // ---- COptionKeyNotify, CBaseUnitsNotify, CInstConfigNotify ------------------------------
    void OnOptionChanged(int index, bool on) override;
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnConfigState(short state) override;

private:
    void SetBox(CMCCtrlBorderText* prototype, int index, const CStr& text);

    CMCCtrlValve48* valveProto = nullptr;
    CMCCtrlServoValve48* servoProto = nullptr;
    CMCCtrlDegasHeater* heaterProto = nullptr;
    CMCCtrlBorderText* pressureBoxProto = nullptr;
    CMCCtrlBorderText* titleBoxProto = nullptr;
    CCommManual* channel;
    std::uint8_t serviceMode = 0;
    float lastVacuumLevel = 0.0f;
};
