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

void CStatusViewSnk::OnPortCode(int port, std::int8_t code, bool error, std::uint8_t percentage) {
    ownerView->SetPhase(port, ViewPhase(code), error, percentage);
}

void CStatusViewSnk::OnPortPair(int port, bool shown, std::uint16_t n, std::uint16_t m) {
    ownerView->SetPointCount(port, shown, n, m);
}

void CStatusViewSnk::OnPortDouble1(int port, bool valid, double value) { ownerView->SetPressure(port, valid, value, -1); }

void CStatusViewSnk::OnPortDouble2(int port, bool valid, double value) {
    ownerView->SetRelativePressure(port, valid && absolutePressures == 0, value, -1);
}

void CStatusViewSnk::OnPortDouble3(int port, bool valid, double value) {
    ownerView->SetQuantityAdsorbed(port, valid, value);
}

void CStatusViewSnk::OnPortDouble4(int port, bool valid, double value) {
    ownerView->SetPo(port, valid && absolutePressures == 0, value);
}

void CStatusViewSnk::OnPortValue(int port, bool valid, std::uint16_t seconds) { ownerView->SetTime(port, valid, seconds); }

void CStatusViewSnk::OnPortStatusText(int port, const CStr& text) { ownerView->SetMessage(port, text); }

void CStatusViewSnk::OnPortEvent(int port) { ownerView->SetMessage(port, CStr(kStartingText)); }

void CStatusViewSnk::OnPortEvent2(int port) { ownerView->SetMessage(port, CStr()); }
