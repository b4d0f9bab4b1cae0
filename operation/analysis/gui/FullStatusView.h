#pragma once
// CFullStatusView: the full status of every port of the analyser, following its operation
// channel, in the unit's configured colours.

#include "operation/analysis/gui/GasAdsStatusView.h"
#include "operation/analysis/gui/StatusViewSnk.h"

class CFullStatusView : public CGasAdsStatusView, public CStatusViewSnk {
public:
    CFullStatusView(CVXViewFrame* parent, CInstrument* instrument);
    // The sink lets go of the channel before the view goes.
    ~CFullStatusView() override;
};
