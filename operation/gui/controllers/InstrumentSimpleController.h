#pragma once
// CInstrumentSimpleController: the controller of a window that is just a stack of up to
// three views made by factories (the readings, status, manual-control and log windows of
// an instrument system). With the simple flag its command id is the descriptor's offset on
// every unit and the command opens a log file; without it the command lies in the unit's
// block and opens the window.

#include "operation/frames/InstrumentSimpleViews.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"

class CInstrumentSimpleController : public CInstrumentControllerBase {
public:
    using ViewFactory = InstrumentViewFactory;
    using SViews = SInstrumentSimpleViews;

    CInstrumentSimpleController(std::shared_ptr<CInstConfigBase> config, const SInstrumentWindowDesc& desc,
                                CInstrumentSystemBase* owner, SViews views, bool simple = true);
    // Lets the factories go before the base destroys the frame.
    ~CInstrumentSimpleController() override;

    void CreateFrame() override;

private:
    CInstrumentSystemBase* m_owner;
    SViews m_views;
};
