#pragma once
// The title dialog (template 1053): a title's text (edit 1513) and its font, changed in the
// report font dialog from button 1523.

#include "core/text/Str.h"
#include "reports/model/items/ReportFont.h"
#include "reports/output/gui/tables/TemplateEditDialog.h"

class CRSTableTitleDlg : public CTemplateEditDialog {
public:
    static constexpr unsigned int kTemplate = 1053;
    static constexpr int kTitleId = 1513;
    static constexpr int kFontId = 1523;

    CRSTableTitleDlg(const CStr& title, const SReportFont& font, QWidget* parent);

    CStr title;
    SReportFont font;

private:
    bool TakeEntry() override;
};
