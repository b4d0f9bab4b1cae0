#pragma once
// CLiveGraphStatusView: the title and message lines of the ports of a status mode, black
// on white, for the header of an analysis window beside its live graph.

#include "operation/analysis/gui/GasAdsLiveGraphStatusView.h"
#include "operation/analysis/gui/StatusViewSnk.h"

class CLiveGraphStatusView : public CGasAdsLiveGraphStatusView, public CStatusViewSnk {
public:
    CLiveGraphStatusView(CVXViewFrame* parent, CInstrument* instrument, int statusMode, std::uint8_t portCount);
    ~CLiveGraphStatusView() override;

    int GetPreferredWidth() const override;
    int GetPreferredHeight() const override;

private:
    int statusMode;
    std::uint8_t portCount;
};
