#pragma once
// The column-width dialog (template 1058): a table column's width in inches (edit 1538).
// An entry that is not a number greater than 0 is refused with a message and the dialog
// stays open.

#include "reports/output/gui/tables/TemplateEditDialog.h"

class CRSColumnResizeDlg : public CTemplateEditDialog {
public:
    static constexpr unsigned int kTemplate = 1058;
    static constexpr int kWidthId = 1538;
    static constexpr unsigned int kBadWidthText = 3139;

    CRSColumnResizeDlg(double inches, QWidget* parent);

    double inches;

private:
    bool TakeEntry() override;
};
