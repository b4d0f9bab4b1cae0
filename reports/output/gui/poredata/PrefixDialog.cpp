#include "reports/output/gui/poredata/PrefixDialog.h"

#include "ui/fields/edit/VXTextEditField.h"

CPrefixDialog::CPrefixDialog(QWidget* parent) : CVXFormDialog(parent, kTemplate)
{
    AddField(std::make_unique<CVXTextEditField>(kPrefixId, &m_prefix, kMaxPrefix));
}
