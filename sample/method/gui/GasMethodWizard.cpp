#include "sample/method/gui/GasMethodWizard.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "sample/method/NewMethodFileSpec.h"
#include "ui/frames/VXFormView.h"

bool CGasMethodWizard::MakeNewMethodFileSpec(CFileSpec& spec) const { return ::MakeNewMethodFileSpec(m_typeId, spec); }

void CGasMethodWizard::FitFrameToPage(CVXFormView* page)
{
    if (!page)
        return;
    // The frame window is the page plus the window's own border and caption, so that the
    // whole page stays visible.
    QSize size = page->size();
    if (QMdiSubWindow* sub = GetSubWindow()) {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int caption = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
        size += QSize(2 * border, caption + border);
    }
    const QRect rect(QPoint(0, 0), size);
    SetMinTrackSize(rect);
    SetMaxTrackSize(rect);
    if (QMdiSubWindow* sub = GetSubWindow())
        sub->setGeometry(rect);
}
