// The three status views bound to the analyser.
#include <algorithm>

#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "operation/analysis/gui/LiveGraphStatusView.h"
#include "operation/analysis/gui/StatusViewDrawing.h"
#include "operation/analysis/gui/StatusViewPorts.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// Without an instrument or its configuration there are 0 ports, so a view can still be built.
int PortsOf(const CInstrument* instrument) {
    return instrument && instrument->GetConfig() ? instrument->GetConfig()->GetNumPorts() : 0;
}
COLORREF ForeOf(const CInstrument* instrument) {
    return instrument && instrument->GetConfig() ? instrument->GetConfig()->GetForeColor() : kBlack;
}
COLORREF BackOf(const CInstrument* instrument) {
    return instrument && instrument->GetConfig() ? instrument->GetConfig()->GetBackColor() : kStatusWhite;
}
CCommOperation* ChannelOf(const CInstrument* instrument) { return instrument ? instrument->GetOperation() : nullptr; }

}  // namespace

// Attaching comes last, in the body: the channel sends its items on attaching, and they go
// straight to the setters of the view, which must be built by then.
CFullStatusView::CFullStatusView(CVXViewFrame* parent, CInstrument* unit)
    : CGasAdsStatusView(parent, PortsOf(unit), ForeOf(unit), BackOf(unit)), CStatusViewSnk(this, unit) {
    SetSpread(false);
    CStatusViewSnk::Attach(ChannelOf(unit));
}

// Detaches while the view is still whole, since an item arriving later would reach a view partly
// destroyed. The sink's own destructor calls Detach once more.
CFullStatusView::~CFullStatusView() { CStatusViewSnk::Detach(); }

CLastPointStatusView::CLastPointStatusView(CVXViewFrame* parent, CInstrument* unit, int mode, std::uint8_t ports)
    : CGasAdsLastPointStatusView(parent, ports, StatusModePorts(mode, ports), ForeOf(unit), BackOf(unit)),
      CStatusViewSnk(this, unit),
      statusMode(mode),
      portCount(ports) {
    CStatusViewSnk::Attach(ChannelOf(unit));
}

CLastPointStatusView::~CLastPointStatusView() { CStatusViewSnk::Detach(); }

int CLastPointStatusView::GetPreferredWidth() const { return 160 * CharWidth(); }

int CLastPointStatusView::GetPreferredHeight() const {
    // One line more than the rows, plus 10: mode 5 with 6 ports has 5 rows, so 6 line heights and
    // 10.
    return (StatusModeRows(statusMode, portCount) + 1) * LineHeight() + 10;
}

// Unlike the other two views, the graph is drawn black on white whatever colours the configuration
// has.
CLiveGraphStatusView::CLiveGraphStatusView(CVXViewFrame* parent, CInstrument* unit, int mode, std::uint8_t ports)
    : CGasAdsLiveGraphStatusView(parent, ports, StatusModePorts(mode, ports), kBlack, kStatusWhite),
      CStatusViewSnk(this, unit),
      statusMode(mode),
      portCount(ports) {
    CStatusViewSnk::Attach(ChannelOf(unit));
}

CLiveGraphStatusView::~CLiveGraphStatusView() { CStatusViewSnk::Detach(); }

int CLiveGraphStatusView::GetPreferredWidth() const { return 160 * CharWidth(); }

int CLiveGraphStatusView::GetPreferredHeight() const {
    // At least 4 lines are kept, so that a graph of few ports has some height: mode 1 has 1 row
    // but gets 4 line heights and 10, while 6 rows get 6 and 10.
    return std::max(StatusModeRows(statusMode, portCount), 4) * LineHeight() + 10;
}
