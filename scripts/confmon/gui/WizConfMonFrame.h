#pragma once
// CWizConfMonFrame: the window of a configure-and-monitor job: the wizard's page over its
// button bar, no header and no status view. A width or height of 0 takes the job kinds'
// default (65 average character widths, 22 lines).

#include "operation/gui/frames/InstrumentSystemFrame.h"

class CWizConfMonWizard;

class CWizConfMonFrame : public CInstrumentSystemFrame {
public:
    CWizConfMonFrame(CInstrumentControllerBase* controller, CWizConfMonWizard* wizard, int width, int height);

    int GetPreferredClientHeight() const override { return m_preferredHeight; }
    int GetPreferredClientWidth() const override { return m_preferredWidth; }

private:
    int m_preferredWidth = 0;
    int m_preferredHeight = 0;
};
