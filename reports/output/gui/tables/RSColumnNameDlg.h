#pragma once
// The column-title dialog (template 1059): a table column's title (edit 1544), one title
// line to a line of the box.

#include "core/text/Str.h"
#include "reports/output/gui/tables/TemplateEditDialog.h"

class CRSColumnNameDlg : public CTemplateEditDialog {
public:
    static constexpr unsigned int kTemplate = 1059;
    static constexpr int kTitleId = 1544;

    CRSColumnNameDlg(const CStr& title, QWidget* parent);

    CStr title;

private:
    bool TakeEntry() override;
};
