#include "operation/analysis/gui/StatusViewSnk.h"

#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/GasAdsStatusView.h"

namespace {

constexpr unsigned kStartingText = 2023;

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

void CStatusViewSnk::OnPortTexts(int port, const CStr& path, const CStr&, std::uint8_t flag) {
    ownerView->SetSampleText(port, path);
    ownerView->SetMessage(port, CStr());
    absolutePressures = flag;
}

CStatusViewSnk::SPortValues* CStatusViewSnk::Values(int port) {
    if (port < 0 || port > 0xFF) return nullptr;
    if (static_cast<std::size_t>(port) >= m_values.size()) m_values.resize(static_cast<std::size_t>(port) + 1);
    return &m_values[static_cast<std::size_t>(port)];
}

void CStatusViewSnk::ShowRunValues(int port, const SPortValues& v) {
    const bool shown = !v.idle;
    const bool relative = shown && absolutePressures == 0;
    ownerView->SetPointCount(port, shown && v.pointShown, v.n, v.m);
    ownerView->SetPressure(port, shown && v.pressure.valid, v.pressure.value, -1);
    ownerView->SetRelativePressure(port, relative && v.relativePressure.valid, v.relativePressure.value, -1);
    ownerView->SetQuantityAdsorbed(port, shown && v.quantity.valid, v.quantity.value);
    ownerView->SetPo(port, relative && v.po.valid, v.po.value);
    ownerView->SetTime(port, shown && v.timeValid, v.seconds);
}

void CStatusViewSnk::OnPortState(int port, std::int8_t, std::uint8_t suspended) {
    ownerView->SetSuspended(port, suspended != 0);
}

void CStatusViewSnk::OnPortCode(int port, std::int8_t code, bool error, std::uint8_t percentage) {
    const int phase = ViewPhase(code);
    ownerView->SetPhase(port, phase, error, percentage);
    SPortValues* values = Values(port);
    if (!values) return;
    // The view reads such a port "Idle" (an error is shown as one, not as idle).
    const bool idle = phase == 0 && !error;
    if (idle == values->idle) return;
    values->idle = idle;
    ShowRunValues(port, *values);
}

void CStatusViewSnk::OnPortPair(int port, bool shown, std::uint16_t n, std::uint16_t m) {
    SPortValues* values = Values(port);
    if (!values) return;
    values->pointShown = shown;
    values->n = n;
    values->m = m;
    ownerView->SetPointCount(port, shown && !values->idle, n, m);
}

void CStatusViewSnk::OnPortDouble1(int port, bool valid, double value) {
    SPortValues* values = Values(port);
    if (!values) return;
    values->pressure = {valid, value};
    ownerView->SetPressure(port, valid && !values->idle, value, -1);
}

void CStatusViewSnk::OnPortDouble2(int port, bool valid, double value) {
    SPortValues* values = Values(port);
    if (!values) return;
    values->relativePressure = {valid, value};
    ownerView->SetRelativePressure(port, valid && !values->idle && absolutePressures == 0, value, -1);
}

void CStatusViewSnk::OnPortDouble3(int port, bool valid, double value) {
    SPortValues* values = Values(port);
    if (!values) return;
    values->quantity = {valid, value};
    ownerView->SetQuantityAdsorbed(port, valid && !values->idle, value);
}

void CStatusViewSnk::OnPortDouble4(int port, bool valid, double value) {
    SPortValues* values = Values(port);
    if (!values) return;
    values->po = {valid, value};
    ownerView->SetPo(port, valid && !values->idle && absolutePressures == 0, value);
}

void CStatusViewSnk::OnPortValue(int port, bool valid, std::uint16_t seconds) {
    SPortValues* values = Values(port);
    if (!values) return;
    values->timeValid = valid;
    values->seconds = seconds;
    ownerView->SetTime(port, valid && !values->idle, seconds);
}

void CStatusViewSnk::OnPortStatusText(int port, const CStr& text) { ownerView->SetMessage(port, text); }

void CStatusViewSnk::OnPortEvent(int port) { ownerView->SetMessage(port, CStr(kStartingText)); }

void CStatusViewSnk::OnPortEvent2(int port) { ownerView->SetMessage(port, CStr()); }
