#include "reports/output/gui/tables/RSTableTitleDlg.h"

#include <QPushButton>

#include "core/gui/QtText.h"
#include "reports/output/gui/fonts/RptFontDialog.h"

CRSTableTitleDlg::CRSTableTitleDlg(const CStr& titleText, const SReportFont& titleFont, QWidget* parent)
    : CTemplateEditDialog(kTemplate, kTitleId, parent), title(titleText), font(titleFont)
{
    SetEditText(ToQString(title));
    if (auto* button = qobject_cast<QPushButton*>(Control(kFontId)))
        connect(button, &QPushButton::clicked, this, [this] { EditReportFont(font, this, 0); });
}

bool CRSTableTitleDlg::TakeEntry()
{
    title = FromQString(EditText());
    return true;
}
