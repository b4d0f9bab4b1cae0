#pragma once
// CInstrumentSimpleController: the controller of a window that is just a stack of up to
// three views made by factories (the readings, manual-control and log windows of an
// instrument system). Its command id is the descriptor's offset on every unit.

#include <functional>

#include "operation/gui/controllers/InstrumentControllerBase.h"

class CInstrumentSimpleFrame;
class CInstrumentSystemBase;
class QWidget;

class CInstrumentSimpleController : public CInstrumentControllerBase {
public:
    // Makes a view of the window: (the instrument system, the frame) -> the view's window.
    using ViewFactory = std::function<QWidget*(CInstrumentSystemBase*, CInstrumentSimpleFrame*)>;

    struct SViews {
        ViewFactory mainViewFactory;
        int clientHeight = 0;
        int clientWidth = 0;
        ViewFactory bottomViewFactory;
        int bottomViewHeight = 0;
        ViewFactory middleViewFactory;
        int middleViewHeight = 0;
    };

    CInstrumentSimpleController(std::shared_ptr<CInstConfigBase> config, const SInstrumentWindowDesc& desc,
                                CInstrumentSystemBase* owner, SViews views);
    // Lets the factories go before the base destroys the frame.
    ~CInstrumentSimpleController() override;

    void CreateFrame() override;

private:
    CInstrumentSystemBase* m_owner;
    SViews m_views;
};
