#pragma once
// CAnalysisEvacFrame: the window of a port evacuation - the wizard's page over its button
// bar, no header and no status view; 100 average character widths by 20 lines, which is
// also its smallest size.

#include "operation/gui/frames/InstrumentSystemFrame.h"

class CAnalysisEvacWizzard;

class CAnalysisEvacFrame : public CInstrumentSystemFrame {
public:
    static constexpr int kWidthInChars = 100;
    static constexpr int kHeightInLines = 20;

    CAnalysisEvacFrame(CInstrumentControllerBase* controller, CAnalysisEvacWizzard* wizard);

    int GetPreferredClientHeight() const override { return m_preferredHeight; }
    int GetPreferredClientWidth() const override { return m_preferredWidth; }
    // The base titles the window anew; the title keeps the port's number.
    void OnFrameSize(int type, int cx, int cy) override;

private:
    CAnalysisEvacWizzard* m_wizard;
    int m_preferredWidth = 0;
    int m_preferredHeight = 0;
};
