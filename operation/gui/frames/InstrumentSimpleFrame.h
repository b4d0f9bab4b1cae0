#pragma once
// CInstrumentSimpleFrame: the frame of a simple controller - a main view over an optional
// middle and bottom view of fixed heights, each made by the controller's factories.

#include "operation/gui/controllers/InstrumentSimpleController.h"
#include "operation/gui/frames/InstrumentSystemFrame.h"

class CInstrumentSimpleFrame : public CInstrumentSystemFrame {
public:
    CInstrumentSimpleFrame(CInstrumentSimpleController* controller, CInstrumentSystemBase* owner,
                           const CInstrumentSimpleController::SViews& views);

    int GetPreferredClientHeight() const override { return m_clientHeight; }
    int GetPreferredClientWidth() const override { return m_clientWidth; }
    // Stores the height and lays the frame out again.
    void SetBottomViewHeight(int height) override;
    void OnFrameSize(int type, int cx, int cy) override;
    // Deletes the views at once: they may observe the unit's channels, which go with the
    // unit's system right after its windows, before a deferred deletion of the window.
    void OnDestroying() override;

    QWidget* GetMainView() const { return m_mainView; }
    QWidget* GetBottomView() const { return m_bottomView; }
    QWidget* GetMiddleView() const { return m_middleView; }

private:
    void LayOutViews(int cx, int cy);

    QWidget* m_mainView = nullptr;
    QWidget* m_bottomView = nullptr;
    QWidget* m_middleView = nullptr;
    int m_clientHeight = 0;
    int m_clientWidth = 0;
    int m_bottomViewHeight = 0;
    int m_middleViewHeight = 0;
};
