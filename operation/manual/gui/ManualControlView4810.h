#pragma once
// CManualControlView4810: the analyser's analysis manifold as a schematic: its valves, the
// servo valve, the sample ports with their dewar elevators, the gas inlets' names and the
// pressure, vacuum and temperature readings. The layout follows the port count and the
// transducers; the widgets follow the manual channel's readings, the service mode (valve
// 18 and the vacuum reading show only in it), the user's units and the configuration's
// state. Commands leave through the widgets.

#include <array>
#include <cstdint>
#include <memory>

#include "core/options/OptionFlags.h"
#include "core/units/BaseUnitsNotify.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/config/InstConfigData.h"
#include "operation/manual/gui/ManualControlViewGraph.h"

class CCommManual;
class CInstConfig4810;
class CMCCtrlBitmap;
class CMCCtrlBorderText;
class CMCCtrlElevator48;
class CMCCtrlServoValve48;
class CMCCtrlValve;
class CMCCtrlValve48;

class CManualControlView4810 : public CManualControlViewGraph,
                               public CManualSnk,
                               public COptionKeyNotify,
                               public CBaseUnitsNotify,
                               public CInstConfigNotify {
public:
    static constexpr unsigned kTitleText = 30003;
    static constexpr unsigned kNoteTenTorrText = 30080;
    static constexpr unsigned kNoteLowRangeText = 30081;
    static constexpr unsigned kNoteSixPortsText = 30082;
    // The valve that shows only in service mode ("Vi").
    static constexpr int kServiceValve = 18;
    static constexpr float kVacuumShownBelow = 950.0f;
    static constexpr float kManifoldShownBelow = 2.0f;

    CManualControlView4810(CVXViewFrame* frame, int left, int top, int right, int bottom, CCommManual* channel,
                           std::shared_ptr<CInstConfig4810> config);
    ~CManualControlView4810() override;

    // The layout's variant for the configuration's transducers: 'A', 'B' or 'D'.
    static char VariantFor(const CInstConfig4810& config);

    // Placed widgets by index; null when not placed.
    CMCCtrlValve* FindValve(int index) const;
    CMCCtrlElevator48* FindElevator(int port) const;
    CMCCtrlServoValve48* FindServo() const;
    // A box by its character (A, N, G, X, Y, W, Z) and index.
    CMCCtrlBorderText* FindBox(char kind, int index) const;
    // The widget index of a placed widget; -1 when it is not in the view.
    int IndexOf(const CMCControl* widget) const;

    // ---- CManualSnk ------------------------------------------------------------------------
    void OnPressureB(int port, double value, double second) override;
    void OnPressureA(int port, double value, double second) override;
    void OnVacLevel(double level, double second, double manifold) override;
    void OnManTemp(double value, double second) override;
    void OnText(int inlet, const CStr& text) override;
    void OnTimedValueB(const SManualTimedValueB& servo) override;
    void OnValve(int valve, bool open) override;
    void OnPortState(int port, const std::uint8_t* record) override;
    void OnPressure1000(double value, double second) override;
    void OnPressure10(bool present, bool valid, double value, double second) override;
    void OnPressureLow(bool present, bool valid, double value, double second) override;
    void OnReadingsDone() override;

    // ---- COptionKeyNotify, CBaseUnitsNotify, CInstConfigNotify ------------------------------
    void OnOptionChanged(int index, bool on) override;
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnConfigState(short state) override;

private:
    void BuildPrototypes();
    void LabelWidgets();
    // Sets a placed box's text, listing it for redrawing when it changed.
    void SetBox(CMCCtrlBorderText* prototype, int index, const CStr& text);
    // Shows or hides a placed box, listing it for redrawing when that changed.
    void ShowBox(CMCCtrlBorderText* prototype, int index, bool show);
    void ShowVacuumLevel(bool shown);

    CMCCtrlValve48* valveProto = nullptr;
    CMCCtrlValve48* hValveProto = nullptr;
    CMCCtrlElevator48* elevatorProto = nullptr;
    CMCCtrlServoValve48* servoProto = nullptr;
    CMCCtrlBorderText* titleBoxProto = nullptr;
    CMCCtrlBorderText* noteBoxProto = nullptr;
    CMCCtrlBorderText* inletBoxProto = nullptr;
    CMCCtrlBorderText* manifoldBoxProto = nullptr;
    CMCCtrlBorderText* lowRangeBoxProto = nullptr;
    CMCCtrlBorderText* portBoxProto = nullptr;
    CMCCtrlBorderText* port2BoxProto = nullptr;
    CCommManual* channel;
    std::shared_ptr<CInstConfig4810> config;
    std::uint8_t serviceMode = 0;
    float lastVacuumLevel = 0.0f;
};
