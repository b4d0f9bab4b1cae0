/*
 * Builds the evacuation window from two views that the wizard creates, sizes it from the dialog
 * font and lets the wizard put the port title back after each resize.
 */
#include "operation/gui/evac/AnalysisEvacFrame.h"

#include <QRect>

#include "operation/gui/evac/AnalysisEvacWizzard.h"
#include "ui/frames/DialogFonts.h"
#include "ui/wizard/WizzardView.h"

CAnalysisEvacFrame::CAnalysisEvacFrame(CInstrumentControllerBase* controller, CAnalysisEvacWizzard* wizard)
    : CInstrumentSystemFrame(controller), m_wizard(wizard)
{
    const SDialogTextMetrics& font = GetDialogTextMetrics();
    m_preferredWidth = kWidthInChars * font.averageCharWidth;
    m_preferredHeight = kHeightInLines * (font.height + font.externalLeading);
    SetButtonView(wizard->CreateButtonView(this));
    SetClientView(wizard->CreateWizzardView(this));
    SetMinTrackSize(QRect(0, 0, m_preferredWidth, m_preferredHeight));
}

void CAnalysisEvacFrame::OnFrameSize(int type, int cx, int cy)
{
    // The base must run first: it sets a title of its own, which ShowTitle then replaces.
    CInstrumentSystemFrame::OnFrameSize(type, cx, cy);
    if (!IsMinimized()) m_wizard->ShowTitle();
}
