#include "logs/gui/MessagePost.h"

#include <QApplication>
#include <QLabel>

#include "core/gui/QtText.h"
#include "logs/gui/LogUI.h"
#include "platform/WindowHandles.h"
#include "platform/gui/ProgramCaption.h"
#include "platform/gui/Wnd.h"
#include "ui/fields/edit/VXStaticField.h"

namespace {
QWidget* MainWidget() {
    CWnd* main = platform::GetMainWnd();
    return main ? main->GetWidget() : nullptr;
}
}  // namespace

CMessagePost::CMessagePost(const CStr& text, CLogUI* owner, int variant)
    : CVXFormDialog(MainWidget(), variant != 0 ? kTemplateWithButton : kTemplateCompact), m_text(text), m_owner(owner) {
    SetTitle(FromQString(platform::ProgramCaption()));
    auto field = std::make_unique<CVXStaticField>(kTextControlId);
    field->SetText(m_text);
    m_textField = AddField(std::move(field));
    if (m_owner) m_owner->AddPost(this);
}

CMessagePost::~CMessagePost() {
    if (m_owner) m_owner->RemovePost(this);
}

void CMessagePost::SetMessageText(const CStr& text) {
    m_text = text;
    if (m_textField) m_textField->SetText(text);
}

bool CMessagePost::OnInitDialog() {
    // A message is shown as written, never read as markup.
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(kTextControlId))) label->setTextFormat(Qt::PlainText);
    return CVXFormDialog::OnInitDialog();
}
