#include "reports/output/gui/tables/TemplateEditDialog.h"

#include <QPushButton>

#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/WindowText.h"
#include "reports/output/gui/controls/DialogButtonIds.h"
#include "resources/ResourceModule.h"

namespace {

using NDialogButtons::kOkId;
using NDialogButtons::kCancelId;

}  // namespace

CTemplateEditDialog::CTemplateEditDialog(unsigned int templateId, int editId, QWidget* parent)
    : QDialog(parent), m_editId(editId)
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(templateId))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (auto* ok = qobject_cast<QPushButton*>(Control(kOkId)))
        connect(ok, &QPushButton::clicked, this, [this] {
            if (TakeEntry())
                accept();
        });
    if (auto* cancel = qobject_cast<QPushButton*>(Control(kCancelId)))
        connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

CTemplateEditDialog::~CTemplateEditDialog() = default;

QWidget* CTemplateEditDialog::Control(int controlId) const
{
    return m_instance ? m_instance->GetDlgItem(controlId) : nullptr;
}

QString CTemplateEditDialog::EditText() const
{
    QString text = platform::GetWindowText(Control(m_editId));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void CTemplateEditDialog::SetEditText(const QString& text)
{
    if (QWidget* edit = Control(m_editId))
        platform::SetWindowText(edit, text);
}
