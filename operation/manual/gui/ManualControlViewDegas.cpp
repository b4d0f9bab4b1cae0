/*
 * Builds the degas schematic from prototype widgets and then follows the manual channel. The
 * constructor lays the widgets out, applies the service mode and the configuration state, and
 * attaches to the channel. Each reading handler looks up its placed widget through the prototype,
 * changes it and lists it with AddPending; OnReadingsDone then draws the listed widgets together.
 * Option, unit and configuration changes arrive through separate notifications, and the last
 * vacuum level is kept so that an option change can rewrite its box without a new reading.
 */
#include "operation/manual/gui/ManualControlViewDegas.h"

#include <initializer_list>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "instrument/channels/CommManual.h"
#include "instrument/config/InstConfig4810.h"
#include "operation/manual/SchematicTexts.h"
#include "operation/manual/gui/MCCtrlBorderText.h"
#include "operation/manual/gui/MCCtrlDegasHeater.h"
#include "operation/manual/gui/MCCtrlServoValve48.h"
#include "operation/manual/gui/MCCtrlTiles.h"
#include "operation/manual/gui/MCCtrlValve48.h"
#include "operation/manual/gui/ManualViewSupport.h"

namespace {

using Box = CMCCtrlBorderText;
constexpr std::uint32_t kLabelLeft = 2;

// Adding a half before the cut rounds to nearest: 12.4 gives 12 and 12.5 gives 13. The result must
// fit 0 to 65535, because converting a double outside that range is undefined.
std::uint16_t Rounded(double value) { return static_cast<std::uint16_t>(value + 0.5); }

}  // namespace

CManualControlViewDegas::CManualControlViewDegas(CVXViewFrame* frame, int left, int top, int right, int bottom,
                                                 CCommManual* channel, std::shared_ptr<CInstConfig4810> config)
    : CManualControlViewGraph(frame, left, top, right, bottom), CInstConfigNotify(config), channel(channel)
{
    valveProto = new CMCCtrlValve48(channel, 1, 'M', true);
    pressureBoxProto = new Box(QSize(96, 24), QPoint(0, 2), 2, Box::kRight, 'B', Box::kSingleLine);
    heaterProto = new CMCCtrlDegasHeater(channel, 'F');
    titleBoxProto = new Box(QSize(96, 24), QPoint(0, 0), 0, Box::kRight, 'O', Box::kSingleLine);
    servoProto = new CMCCtrlServoValve48(channel, 'J', kLabelLeft, kServoPicture, true);
    std::vector<std::unique_ptr<CMCCtrlBitmap>> tiles = MakeViewTiles(true);
    std::vector<CMCControl*> prototypes;
    // LayOut takes the first prototype whose character matches, so a tile wins over a kept
    // prototype with the same character.
    for (const auto& tile : tiles) prototypes.push_back(tile.get());
    for (CMCControl* kept : std::initializer_list<CMCControl*>{valveProto, pressureBoxProto, heaterProto,
                                                               titleBoxProto, servoProto})
        prototypes.push_back(kept);
    // LayOut has no count parameter and reads until this null entry.
    prototypes.push_back(nullptr);
    // The tile prototypes must live until this call returns. The view places clones of them, so
    // they can go right after it, while the five kept prototypes stay for later lookups by index.
    LayOut(schematic::DegasRows(), prototypes.data());
    tiles.clear();
    // Valve numbers start at 0 here, and a number that the schematic does not place is skipped.
    for (int n = 0; n < CCommManual::kDegasValveCount; ++n)
        if (CMCCtrlValve48* valve = Placed(valveProto, n)) valve->SetLabel(CCommManual::DegasValveLabel(n));
    SetBox(titleBoxProto, 1, CStr(kFirstTitleText));
    SetBox(titleBoxProto, 2, CStr(kSecondTitleText));
    serviceMode = IsOptionSet(kServiceModeOption) ? 1 : 0;
    // The base was given a copy of the pointer, so config is still usable here. Without a
    // configuration the state counts as 0.
    const short state = config ? config->GetState() : 0;
    ApplyConfigState(state);
    InvalidateAll();
    // Attached last, so that a reading finds the widgets placed and the service mode set.
    CManualSnk::Attach(channel);
}

CManualControlViewDegas::~CManualControlViewDegas()
{
    // LayOut leaves the prototypes to its caller, so they are deleted here; the placed widgets go
    // later, in the base class destructor.
    for (CMCControl* kept : std::initializer_list<CMCControl*>{valveProto, servoProto, heaterProto,
                                                               pressureBoxProto, titleBoxProto})
        delete kept;
    CManualSnk::Detach();
}

CMCCtrlValve48* CManualControlViewDegas::FindValve(int index) const { return Placed(valveProto, index); }
CMCCtrlDegasHeater* CManualControlViewDegas::FindHeater(int port) const { return Placed(heaterProto, port); }
CMCCtrlServoValve48* CManualControlViewDegas::FindServo() const { return Placed(servoProto, 1); }

CMCCtrlBorderText* CManualControlViewDegas::FindBox(char kind, int index) const
{
    if (kind == 'B') return Placed(pressureBoxProto, index);
    if (kind == 'O') return Placed(titleBoxProto, index);
    return nullptr;
}

void CManualControlViewDegas::SetBox(CMCCtrlBorderText* prototype, int index, const CStr& text)
{
    SetBoxText(*this, prototype, index, text);
}

// A non-zero companion shows the valve evacuating with direction 1; zero shows it closed and
// leaves the direction as it was.
void CManualControlViewDegas::OnTimedValueA(const SManualTimedValueA& servo)
{
    CMCCtrlServoValve48* widget = FindServo();
    if (!widget) return;
    const bool on = servo.companion != 0;
    widget->ShowState(on ? CMCCtrlStdServoValve::kEvacuating : CMCCtrlStdServoValve::kClosed,
                      on ? 1 : widget->GetDirection(), Rounded(servo.value));
    AddPending(widget);
}

void CManualControlViewDegas::OnValuePair(double level, double pressure)
{
    // Kept even when the box stays empty, because OnOptionChanged formats the box from it. A level
    // of 500 with pressure 1 is shown; with pressure 3 it needs service mode.
    lastVacuumLevel = static_cast<float>(level);
    SetBox(pressureBoxProto, 1,
           IsVacuumLevelShown(level, pressure, serviceMode != 0) ? WithUnits<DMCVacLevel>(level) : CStr());
}

void CManualControlViewDegas::OnValue(double pressure) { SetBox(pressureBoxProto, 2, WithUnits<DMC1000Torr>(pressure)); }

void CManualControlViewDegas::OnDegasValve(int valve, bool open)
{
    CMCCtrlValve48* widget = FindValve(valve);
    // A valve already in the reported state is not listed, which spares a redraw for each repeated
    // reading.
    if (!widget || widget->GetState() == (open ? 1 : 0)) return;
    widget->SetState(open ? 1 : 0);
    AddPending(widget);
}

void CManualControlViewDegas::OnChannel(int port, bool on, double target, double rate, double current)
{
    CMCCtrlDegasHeater* heater = FindHeater(port);
    if (!heater) return;
    // The current value goes before the rate here, unlike in the parameter list, and the rate is
    // passed unrounded.
    heater->ShowState(on, Rounded(target), Rounded(current), rate);
    AddPending(heater);
}

void CManualControlViewDegas::OnReadingsDone() { FlushPending(); }

void CManualControlViewDegas::OnOptionChanged(int index, bool on)
{
    if (index != kServiceModeOption) return;
    serviceMode = on ? 1 : 0;
    SetBox(pressureBoxProto, 1,
           lastVacuumLevel < kVacuumShownBelow || serviceMode ? WithUnits<DMCVacLevel>(lastVacuumLevel) : CStr());
    // Draws at once instead of leaving the box listed until the next OnReadingsDone.
    FlushPending();
}

void CManualControlViewDegas::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    // The pressure and heater values are not kept in this view, so new texts need the readings
    // again; other unit types change nothing.
    if (ReformatsReadings(type)) CManualSnk::Refresh();
}

void CManualControlViewDegas::OnConfigState(short state)
{
    ApplyConfigState(state);
    InvalidateAll();
}
