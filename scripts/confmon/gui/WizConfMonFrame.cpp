/*
 * Settles the window's preferred size, then has the wizard create the button bar and the page
 * inside this frame, and makes the preferred size the smallest the window can shrink to.
 */
#include "scripts/confmon/gui/WizConfMonFrame.h"

#include <QRect>

#include "scripts/confmon/gui/WizConfMonType.h"
#include "scripts/confmon/gui/WizConfMonWizard.h"
#include "ui/frames/DialogFonts.h"
#include "ui/wizard/WizzardView.h"

CWizConfMonFrame::CWizConfMonFrame(CInstrumentControllerBase* controller, CWizConfMonWizard* wizard, int width,
                                   int height)
    : CInstrumentSystemFrame(controller)
{
    const SDialogTextMetrics& font = GetDialogTextMetrics();
    // Zero picks the default: a 6-pixel average character gives 65 * 6 = 390 pixels.
    m_preferredWidth = width != 0 ? width : CWizConfMonType::DefaultWidth(font.averageCharWidth);
    m_preferredHeight = height != 0 ? height : CWizConfMonType::DefaultHeight(font.height + font.externalLeading);
    SetButtonView(wizard->CreateButtonView(this));
    SetClientView(wizard->CreateWizzardView(this));
    SetMinTrackSize(QRect(0, 0, m_preferredWidth, m_preferredHeight));
}
