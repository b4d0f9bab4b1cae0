/*
 * Turns the manual channel's readings into changes on placed widgets and draws those changes in
 * batches. The constructor builds prototypes, lays the schematic out from them, labels the placed
 * widgets and attaches to the channel last. From then on a reading handler finds its widget by
 * prototype and index, changes it and leaves it queued until the queue is flushed, usually by
 * OnReadingsDone. Changes of service mode, units and configuration state come in through separate
 * notifications and update the same widgets.
 */
#include "operation/manual/gui/ManualControlView4810.h"

#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "instrument/channels/CommManual.h"
#include "instrument/config/InstConfig4810.h"
#include "operation/manual/SchematicTexts.h"
#include "operation/manual/gui/MCCtrlBorderText.h"
#include "operation/manual/gui/MCCtrlElevator48.h"
#include "operation/manual/gui/MCCtrlServoValve48.h"
#include "operation/manual/gui/MCCtrlTiles.h"
#include "operation/manual/gui/MCCtrlValve48.h"
#include "operation/manual/gui/ManualViewSupport.h"

namespace {

using Box = CMCCtrlBorderText;
constexpr std::int16_t kSingleRight = Box::kSingleLine;
constexpr std::uint32_t kLabelRight = 3;

// Reads the i-th 16-bit value of a record, low byte first, so i = 3 takes bytes 6 and 7. The
// caller must know that the record holds at least 2 * i + 2 bytes.
std::uint16_t Word(const std::uint8_t* record, int i)
{
    return static_cast<std::uint16_t>(record[2 * i] | (record[2 * i + 1] << 8));
}

}  // namespace

char CManualControlView4810::VariantFor(const CInstConfig4810& config)
{
    // The low pressure gauge decides first: a configuration with both it and the 10 torr
    // transducer is 'A', not 'B'.
    if (config.HasLowPressureGauge()) return 'A';
    return config.Has10Torr() ? 'B' : 'D';
}

// The base class receives its copy of the configuration pointer before the member takes the
// parameter over by move. Bases are initialised first, so the parameter is still full at that
// point.
CManualControlView4810::CManualControlView4810(CVXViewFrame* frame, int left, int top, int right, int bottom,
                                               CCommManual* channel, std::shared_ptr<CInstConfig4810> configuration)
    : CManualControlViewGraph(frame, left, top, right, bottom), CInstConfigNotify(configuration), channel(channel),
      config(std::move(configuration))
{
    BuildPrototypes();
    std::vector<std::unique_ptr<CMCCtrlBitmap>> tiles = MakeViewTiles(false);
    std::vector<CMCControl*> prototypes;
    for (const auto& tile : tiles) prototypes.push_back(tile.get());
    for (CMCControl* kept : std::initializer_list<CMCControl*>{valveProto, hValveProto, elevatorProto, servoProto,
                                                               manifoldBoxProto, lowRangeBoxProto, titleBoxProto,
                                                               noteBoxProto, inletBoxProto, portBoxProto, port2BoxProto})
        prototypes.push_back(kept);
    // LayOut gets a bare pointer without a count, so the null entry marks the end of the list.
    prototypes.push_back(nullptr);
    // Without a configuration the view is still laid out, with no ports and variant 'D'.
    const int ports = config ? config->GetNumPorts() : 0;
    const auto variant = static_cast<schematic::EVariant>(config ? VariantFor(*config) : 'D');
    LayOut(schematic::AnalysisRows(ports, variant), prototypes.data());
    // The tile prototypes serve only the layout and can go now. The other prototypes must stay
    // alive, because later lookups name a placed widget by its prototype.
    tiles.clear();
    LabelWidgets();
    OnOptionChanged(kServiceModeOption, IsOptionSet(kServiceModeOption));
    const short state = config ? config->GetState() : 0;
    ApplyConfigState(state);
    OnDraw();
    // Attaching comes after the layout and the labels, so a reading that arrives at once finds its
    // widgets in place.
    CManualSnk::Attach(channel);
}

CManualControlView4810::~CManualControlView4810()
{
    // These are the same eleven prototypes the constructor adds to its list. A new one from
    // BuildPrototypes has to join both lists, or it is either not laid out or not freed.
    for (CMCControl* kept : std::initializer_list<CMCControl*>{valveProto, hValveProto, elevatorProto, servoProto,
                                                               titleBoxProto, noteBoxProto, inletBoxProto,
                                                               manifoldBoxProto, lowRangeBoxProto, portBoxProto,
                                                               port2BoxProto})
        delete kept;
    config.reset();
    CManualSnk::Detach();
}

void CManualControlView4810::BuildPrototypes()
{
    // Vertical and horizontal valves need separate prototypes with their own characters, but they
    // share one range of valve numbers. That is why lookups by number try both.
    valveProto = new CMCCtrlValve48(channel, 1, 'V', false);
    hValveProto = new CMCCtrlValve48(channel, 0, 'H', false);
    elevatorProto = new CMCCtrlElevator48(channel, 'E');
    servoProto = new CMCCtrlServoValve48(channel, 'D', kLabelRight, kServoPicture, false);
    manifoldBoxProto = new Box(QSize(96, 24), QPoint(0, 2), 2, Box::kRight, 'X', kSingleRight);
    lowRangeBoxProto = new Box(QSize(108, 24), QPoint(0, 2), 2, Box::kRight, 'Y', kSingleRight);
    titleBoxProto = new Box(QSize(96, 24), QPoint(0, 0), 0, Box::kRight, 'A', kSingleRight);
    noteBoxProto = new Box(QSize(600, 24), QPoint(0, 0), 0, 0, 'N', Box::kSingleLine);
    inletBoxProto = new Box(QSize(64, 24), QPoint(2, 0), 1, Box::kCentre, 'G', Box::kSingleLine);
    portBoxProto = new Box(QSize(56, 40), QPoint(0, 2), 2, Box::kRight, 'W', Box::kWordWrap);
    port2BoxProto = new Box(QSize(56, 40), QPoint(0, 2), 2, Box::kRight, 'Z', Box::kWordWrap);
}

void CManualControlView4810::LabelWidgets()
{
    // Each number is tried with both prototypes, as a valve may be placed on either kind of line.
    // A number the layout does not use is skipped.
    for (int n = 0; n < CCommManual::kValveCount; ++n) {
        for (CMCCtrlValve48* prototype : {valveProto, hValveProto})
            if (CMCCtrlValve48* valve = Placed(prototype, n)) valve->SetLabel(CCommManual::ValveLabel(n));
    }
    if (!config) return;
    for (int i = 0; i < CInstConfig4810::kInletCount; ++i)
        SetBox(inletBoxProto, i, config->GetInletName(static_cast<std::uint16_t>(i)));
    SetBox(titleBoxProto, 1, CStr(kTitleText));
    // Under six ports the note depends on whether both transducers are fitted. From six ports on,
    // a note appears only when they are not both there, so six ports with both leave the note box
    // untouched.
    const bool both = config->HasLowPressureGauge() && config->Has10Torr();
    if (config->GetNumPorts() < 6) SetBox(noteBoxProto, 1, CStr(both ? kNoteLowRangeText : kNoteTenTorrText));
    else if (!both) SetBox(noteBoxProto, 1, CStr(kNoteSixPortsText));
}

CMCCtrlValve* CManualControlView4810::FindValve(int index) const
{
    if (CMCCtrlValve48* valve = Placed(valveProto, index)) return valve;
    return Placed(hValveProto, index);
}

CMCCtrlElevator48* CManualControlView4810::FindElevator(int port) const { return Placed(elevatorProto, port); }
CMCCtrlServoValve48* CManualControlView4810::FindServo() const { return Placed(servoProto, 1); }

CMCCtrlBorderText* CManualControlView4810::FindBox(char kind, int index) const
{
    // The character is compared with the one each prototype carries, so a character that belongs
    // to no box gives null.
    for (CMCCtrlBorderText* prototype : {titleBoxProto, noteBoxProto, inletBoxProto, manifoldBoxProto,
                                         lowRangeBoxProto, portBoxProto, port2BoxProto})
        if (prototype->GetChar() == kind) return Placed(prototype, index);
    return nullptr;
}

int CManualControlView4810::IndexOf(const CMCControl* widget) const
{
    for (int i = 0; i < GetControlCount(); ++i)
        if (GetControl(i) == widget) return i;
    return -1;
}

void CManualControlView4810::SetBox(CMCCtrlBorderText* prototype, int index, const CStr& text)
{
    SetBoxText(*this, prototype, index, text);
}

void CManualControlView4810::ShowBox(CMCCtrlBorderText* prototype, int index, bool show)
{
    CMCCtrlBorderText* box = Placed(prototype, index);
    // An unchanged visibility queues nothing, so a transducer reporting the same presence again
    // costs no redraw.
    if (!box || box->IsVisible() == show) return;
    box->SetVisible(show);
    AddPending(box);
}

// ---- Readings ----------------------------------------------------------------------------

void CManualControlView4810::OnPressureA(int port, double value, double)
{
    // Port boxes are indexed by the port itself. The manifold readings share one prototype instead
    // and are told apart by fixed indices: 1 vacuum level, 2 the 1000 torr pressure, 3 the 10 torr
    // pressure, 4 temperature.
    SetBox(portBoxProto, port, WithUnits<DMC1000Torr>(value));
}

void CManualControlView4810::OnPressureB(int port, double value, double)
{
    SetBox(port2BoxProto, port, WithUnits<DMC1000Torr>(value));
}

void CManualControlView4810::OnManTemp(double value, double) { SetBox(manifoldBoxProto, 4, WithUnits<DMCManTemp>(value)); }

void CManualControlView4810::OnPressure1000(double value, double)
{
    SetBox(manifoldBoxProto, 2, WithUnits<DMC1000Torr>(value));
}

void CManualControlView4810::OnVacLevel(double level, double, double manifold)
{
    // The level is kept even when it is not shown, so that a change of service mode can show it
    // without waiting for a new reading.
    lastVacuumLevel = static_cast<float>(level);
    const bool shown = IsVacuumLevelShown(level, manifold, serviceMode != 0);
    SetBox(manifoldBoxProto, 1, shown ? WithUnits<DMCVacLevel>(level) : CStr());
}

void CManualControlView4810::OnPressure10(bool present, bool valid, double value, double)
{
    // A transducer that reports itself present again shows its box again.
    ShowBox(manifoldBoxProto, 3, present);
    // A transducer that is present but has no valid value keeps its box, with the text emptied.
    if (present) SetBox(manifoldBoxProto, 3, valid ? WithUnits<DMC10Torr>(value) : CStr());
}

void CManualControlView4810::OnPressureLow(bool present, bool valid, double value, double)
{
    ShowBox(lowRangeBoxProto, 1, present);
    if (!present) return;
    CStr text;
    if (valid && config) {
        // The 1 torr range is asked first and wins if both are reported. With neither, or with an
        // invalid value, the box is shown empty.
        if (config->Has1Torr()) text = WithUnits<DMC1Torr>(value);
        else if (config->Has100mT()) text = WithUnits<DMC100mTorr>(value);
    }
    SetBox(lowRangeBoxProto, 1, text);
}

void CManualControlView4810::OnText(int inlet, const CStr& text)
{
    SetBox(inletBoxProto, inlet, text);
    // A name is drawn at once instead of waiting for OnReadingsDone.
    FlushPending();
}

void CManualControlView4810::OnValve(int valve, bool open)
{
    CMCCtrlValve* widget = FindValve(valve);
    if (!widget) return;
    const std::uint16_t state = open ? 1 : 0;
    if (widget->GetState() == state) return;
    widget->SetState(state);
    AddPending(widget);
}

void CManualControlView4810::OnPortState(int port, const std::uint8_t* record)
{
    CMCCtrlElevator48* elevator = FindElevator(port);
    if (!elevator || !record) return;
    // Movement is tested before the end positions, so words 1, 0, 0, 1 give moving down although
    // the up word is set too. Four zero words leave the elevator between its ends. The record must
    // hold at least eight bytes.
    std::uint16_t state = CMCCtrlElevator::kBetween;
    if (Word(record, 3) != 0) state = CMCCtrlElevator::kMovingDown;
    else if (Word(record, 2) != 0) state = CMCCtrlElevator::kMovingUp;
    else if (Word(record, 0) != 0) state = CMCCtrlElevator::kUp;
    else if (Word(record, 1) != 0) state = CMCCtrlElevator::kDown;
    if (elevator->GetState() == state) return;
    elevator->SetState(state);
    AddPending(elevator);
}

void CManualControlView4810::OnTimedValueB(const SManualTimedValueB& servo)
{
    CMCCtrlServoValve48* widget = FindServo();
    if (!widget) return;
    std::uint16_t state = CMCCtrlStdServoValve::kClosed;
    // A closed servo valve keeps the direction it had, since the reading gives one only while the
    // flag is set. Then a count of 0 means dosing and any other count evacuating.
    std::uint8_t direction = widget->GetDirection();
    if (servo.flag) {
        direction = servo.count != 0 ? 1 : 0;
        state = direction ? CMCCtrlStdServoValve::kEvacuating : CMCCtrlStdServoValve::kDosing;
    }
    widget->ShowState(state, direction, servo.value);
    AddPending(widget);
}

void CManualControlView4810::OnReadingsDone() { FlushPending(); }

// ---- Service mode, units, configuration state ----------------------------------------------

void CManualControlView4810::OnOptionChanged(int index, bool on)
{
    if (index != kServiceModeOption) return;
    serviceMode = on ? 1 : 0;
    if (CMCCtrlValve48* valve = Placed(valveProto, kServiceValve)) {
        if (on) {
            valve->SetVisible(true);
        } else {
            // Hidden first, then a focus resting on it moves on: a hidden valve never keeps
            // the focus, so no key reaches it outside service mode.
            valve->SetVisible(false);
            // With the image marked stale, the focus move below draws nothing on it. The valve
            // queued afterwards makes FlushPending render the whole picture once, with the focus
            // already in its new place.
            InvalidateAll();
            MoveFocusOffHidden();
        }
        AddPending(valve);
    }
    // With the limit at 950, a last level of 940 shows in either mode and one of 960 only in
    // service mode.
    ShowVacuumLevel(lastVacuumLevel < kVacuumShownBelow || serviceMode);
    FlushPending();
}

void CManualControlView4810::ShowVacuumLevel(bool shown)
{
    SetBox(manifoldBoxProto, 1, shown ? WithUnits<DMCVacLevel>(lastVacuumLevel) : CStr());
}

void CManualControlView4810::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    // The boxes hold finished text, not numbers, so a new unit can appear only when the readings
    // are formatted again.
    if (ReformatsReadings(type)) CManualSnk::Refresh();
}

void CManualControlView4810::OnConfigState(short state)
{
    ApplyConfigState(state);
    OnDraw();
}
