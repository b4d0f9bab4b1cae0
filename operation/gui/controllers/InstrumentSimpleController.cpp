/*
 * Supplies the base controller with a frame whose views come from stored factories.
 */
#include "operation/gui/controllers/InstrumentSimpleController.h"

#include "operation/gui/frames/InstrumentSimpleFrame.h"

CInstrumentSimpleController::CInstrumentSimpleController(std::shared_ptr<CInstConfigBase> config,
                                                         const SInstrumentWindowDesc& desc,
                                                         CInstrumentSystemBase* owner, SViews views, bool simple)
    : CInstrumentControllerBase(std::move(config), desc, simple), m_owner(owner), m_views(std::move(views))
{
}

CInstrumentSimpleController::~CInstrumentSimpleController()
{
    m_views.mainViewFactory = nullptr;
    m_views.bottomViewFactory = nullptr;
    m_views.middleViewFactory = nullptr;
}

// The base calls this again when the window is shown after its frame was destroyed, so m_views is
// passed without being moved from and the factories stay here for the next frame.
void CInstrumentSimpleController::CreateFrame()
{
    // The frame registers itself with this controller; its window owns it.
    new CInstrumentSimpleFrame(this, m_owner, m_views);
}
