#pragma once
// CLastPointStatusView: the last-point lines of the ports of a status mode, following the
// analyser's operation channel, in the unit's configured colours.

#include "operation/analysis/gui/GasAdsLastPointStatusView.h"
#include "operation/analysis/gui/StatusViewSnk.h"

class CLastPointStatusView : public CGasAdsLastPointStatusView, public CStatusViewSnk {
public:
    CLastPointStatusView(CVXViewFrame* parent, CInstrument* instrument, int statusMode, std::uint8_t portCount);
    ~CLastPointStatusView() override;

    int GetPreferredWidth() const override;
    int GetPreferredHeight() const override;

private:
    int statusMode;
    std::uint8_t portCount;
};
