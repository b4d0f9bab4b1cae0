#include "operation/analysis/gui/StatusViewSnk.h"

#include <utility>

#include "instrument/channels/CommOperation.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/GasAdsStatusView.h"

namespace {

constexpr unsigned kStartingText = 2023;
// The entry's state of a port whose run goes on (suspended or not).
constexpr std::int8_t kPortRunning = 1;
// The analyser's phase code of a free-space measurement.
constexpr std::int8_t kFreeSpacePhase = 1;
// The analyser's messages of a port's own evacuation: unrestricted, and at the set rate.
constexpr std::uint16_t kEvacuationMessage = 12;
constexpr std::uint16_t kEvacuationMessagePlain = 13;

}  // namespace

CStatusViewSnk::CStatusViewSnk(CGasAdsStatusView* owner, CInstrument* unit) : ownerView(owner), instrument(unit) {}

CStatusViewSnk::~CStatusViewSnk() { Detach(); }

int CStatusViewSnk::ViewPhase(int code) {
    switch (code) {
        case 1:
        case 2:
            return code;
        case 3:
            return 5;  // the analyser's last phase is the view's finished segment
        default:
            return 0;
    }
}

bool CStatusViewSnk::IsEvacuationMessage(std::uint16_t code) {
    return code == kEvacuationMessage || code == kEvacuationMessagePlain;
}

void CStatusViewSnk::OnPortTexts(int port, const CStr& path, const CStr&, std::uint8_t flag) {
    // A run's end keeps its sample named, when the run takes it back too.
    if (HoldsRunEnd(port)) return;
    ownerView->SetSampleText(port, path);
    ownerView->SetMessage(port, CStr());
    absolutePressures = flag;
}

void CStatusViewSnk::ShowSinglePort(int port)
{
    ownerView->SetSinglePort(port);
    // A run's end held is let go of with the port it was shown on.
    m_values.clear();
    // Attached again, the channel sends every item once more.
    if (CCommOperation* channel = GetChannel()) {
        Detach();
        Attach(channel);
    }
}

CStatusViewSnk::SPortValues* CStatusViewSnk::Values(int port) {
    if (port < 0 || port > 0xFF) return nullptr;
    if (static_cast<std::size_t>(port) >= m_values.size()) m_values.resize(static_cast<std::size_t>(port) + 1);
    return &m_values[static_cast<std::size_t>(port)];
}

CStatusViewSnk::SPortValues* CStatusViewSnk::Followed(int port) {
    SPortValues* values = Values(port);
    return values && !values->held ? values : nullptr;
}

bool CStatusViewSnk::HoldsRunEnd(int port) const {
    return port >= 0 && static_cast<std::size_t>(port) < m_values.size() &&
           m_values[static_cast<std::size_t>(port)].held;
}

void CStatusViewSnk::RememberPoint(SPortValues& v) {
    if (!ShowsPoint(v)) return;
    v.lastPoint = static_cast<const SShownValues&>(v);
}

void CStatusViewSnk::HoldRunEnd(int port, const CStr& how, bool finished) {
    SPortValues* values = Values(port);
    if (!values) return;
    values->held = true;
    const SShownValues& last = values->lastPoint;
    const bool relative = absolutePressures == 0;
    ownerView->SetSuspended(port, false);
    ownerView->SetEvacuating(port, false);
    // A run that finished went through its last phase; any other stopped where it stood.
    if (finished)
        ownerView->SetPhase(port, 4, false, 100);
    else
        ownerView->SetPhase(port, last.phase, false, last.percentage);
    ownerView->SetPointCount(port, last.pointShown, last.n, last.m);
    ownerView->SetPressure(port, last.pressure.valid, last.pressure.value, -1);
    ownerView->SetRelativePressure(port, relative && last.relativePressure.valid, last.relativePressure.value, -1);
    ownerView->SetQuantityAdsorbed(port, last.quantity.valid, last.quantity.value);
    ownerView->SetPo(port, relative && last.po.valid, last.po.value);
    ownerView->SetTime(port, last.timeValid, last.seconds);
    ownerView->SetMessage(port, how);
}

void CStatusViewSnk::LetGoOfRunEnds() {
    bool any = false;
    for (SPortValues& values : m_values) any = std::exchange(values.held, false) || any;
    // Attached again, the channel sends every item once more: the ports show what it holds.
    if (CCommOperation* channel = any ? GetChannel() : nullptr) {
        Detach();
        Attach(channel);
    }
}

void CStatusViewSnk::ShowRunValues(int port, const SPortValues& v) {
    // An evacuation has a pressure and a time, no point, p°, p/p° or quantity adsorbed.
    const bool shown = !v.idle || v.evacuating;
    const bool isotherm = ShowsIsotherm(v);
    const bool relative = isotherm && absolutePressures == 0;
    ownerView->SetPointCount(port, isotherm && v.pointShown, v.n, v.m);
    ownerView->SetPressure(port, shown && v.pressure.valid, v.pressure.value, -1);
    ownerView->SetRelativePressure(port, ShowsPoint(v) && relative && v.relativePressure.valid,
                                   v.relativePressure.value, -1);
    ownerView->SetQuantityAdsorbed(port, ShowsPoint(v) && v.quantity.valid, v.quantity.value);
    ownerView->SetPo(port, relative && v.po.valid, v.po.value);
    ownerView->SetTime(port, shown && v.timeValid, v.seconds);
}

void CStatusViewSnk::UpdateEvacuation(int port, SPortValues& values) {
    const CCommOperation* channel = GetChannel();
    const bool evacuating =
        values.state == kPortRunning && channel && IsEvacuationMessage(channel->GetPortMessageCode(port));
    if (evacuating == values.evacuating) return;
    values.evacuating = evacuating;
    ownerView->SetEvacuating(port, evacuating);
    ShowRunValues(port, values);
}

void CStatusViewSnk::OnPortState(int port, std::int8_t state, std::uint8_t suspended) {
    SPortValues* values = Followed(port);
    if (!values) return;
    // The flag holds a run only while it goes on: an ended or idle port is not suspended.
    ownerView->SetSuspended(port, suspended != 0 && state == kPortRunning);
    values->state = state;
    UpdateEvacuation(port, *values);
}

void CStatusViewSnk::OnPortCode(int port, std::int8_t code, bool error, std::uint8_t percentage) {
    SPortValues* values = Followed(port);
    if (!values) return;
    const int phase = ViewPhase(code);
    ownerView->SetPhase(port, phase, error, percentage);
    // The view reads such a port "Idle" (an error is shown as one, not as idle).
    const bool idle = phase == 0 && !error;
    const bool freeSpace = code == kFreeSpacePhase;
    if (!idle) {
        values->phase = phase;
        values->percentage = percentage;
    }
    const bool changed = idle != values->idle || freeSpace != values->freeSpace;
    values->idle = idle;
    values->freeSpace = freeSpace;
    RememberPoint(*values);
    if (changed) ShowRunValues(port, *values);
}

void CStatusViewSnk::OnPortPair(int port, bool shown, std::uint16_t n, std::uint16_t m) {
    SPortValues* values = Followed(port);
    if (!values) return;
    values->pointShown = shown;
    values->n = n;
    values->m = m;
    RememberPoint(*values);
    ownerView->SetPointCount(port, shown && ShowsIsotherm(*values), n, m);
}

void CStatusViewSnk::OnPortDouble1(int port, bool valid, double value) {
    SPortValues* values = Followed(port);
    if (!values) return;
    values->pressure = {valid, value};
    RememberPoint(*values);
    ownerView->SetPressure(port, valid && (!values->idle || values->evacuating), value, -1);
}

void CStatusViewSnk::OnPortDouble2(int port, bool valid, double value) {
    SPortValues* values = Followed(port);
    if (!values) return;
    values->relativePressure = {valid, value};
    RememberPoint(*values);
    ownerView->SetRelativePressure(port, valid && ShowsPoint(*values) && absolutePressures == 0, value, -1);
}

void CStatusViewSnk::OnPortDouble3(int port, bool valid, double value) {
    SPortValues* values = Followed(port);
    if (!values) return;
    values->quantity = {valid, value};
    RememberPoint(*values);
    ownerView->SetQuantityAdsorbed(port, valid && ShowsPoint(*values), value);
}

void CStatusViewSnk::OnPortDouble4(int port, bool valid, double value) {
    SPortValues* values = Followed(port);
    if (!values) return;
    values->po = {valid, value};
    RememberPoint(*values);
    ownerView->SetPo(port, valid && ShowsIsotherm(*values) && absolutePressures == 0, value);
}

void CStatusViewSnk::OnPortValue(int port, bool valid, std::uint16_t seconds) {
    SPortValues* values = Followed(port);
    if (!values) return;
    values->timeValid = valid;
    values->seconds = seconds;
    RememberPoint(*values);
    ownerView->SetTime(port, valid && (!values->idle || values->evacuating), seconds);
}

void CStatusViewSnk::OnPortStatusText(int port, const CStr& text) {
    SPortValues* values = Followed(port);
    if (!values) return;
    ownerView->SetMessage(port, text);
    UpdateEvacuation(port, *values);
}

void CStatusViewSnk::OnPortEvent(int port) {
    if (!HoldsRunEnd(port)) ownerView->SetMessage(port, CStr(kStartingText));
}

void CStatusViewSnk::OnPortEvent2(int port) {
    if (!HoldsRunEnd(port)) ownerView->SetMessage(port, CStr());
}
