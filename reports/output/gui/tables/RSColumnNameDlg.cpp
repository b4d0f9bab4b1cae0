#include "reports/output/gui/tables/RSColumnNameDlg.h"

#include "core/gui/QtText.h"

CRSColumnNameDlg::CRSColumnNameDlg(const CStr& titleText, QWidget* parent)
    : CTemplateEditDialog(kTemplate, kTitleId, parent), title(titleText)
{
    SetEditText(ToQString(title));
}

bool CRSColumnNameDlg::TakeEntry()
{
    title = FromQString(EditText());
    return true;
}
