/*
 * Shows a script's name and text in two fields bound to the dialog's own copies, which go back to
 * the caller only when the modal run ends with OK. The name decides whether OK is allowed: each
 * change of the name field updates the button, and closing repeats the same test.
 */
#include "scripting/gui/UDRScriptEditor.h"

#include <QFont>
#include <QWidget>

#include "ui/events/Event.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {
constexpr int kNameLength = 80;
}  // namespace

CUDRScriptEditor::CUDRScriptEditor(QWidget* parent, const CStr& name, const CStr& text)
    : CMessageFormDlg(parent, kTemplate), m_name(name), m_text(text)
{
    m_nameField = AddField(std::make_unique<CVXTextEditField>(kNameField, &m_name, kNameLength));
    if (m_nameField)
        m_nameField->AddTextChangedHandler(this, &CUDRScriptEditor::OnNameChanged, kNameField);
    AddField(std::make_unique<CVXTextEditField>(kTextField, &m_text, 0, 0u, 0, 0));
}

CUDRScriptEditor::~CUDRScriptEditor() = default;

bool CUDRScriptEditor::Run(CStr& name, CStr& text)
{
    if (!RunModal())
        return false;
    name = m_name;
    text = m_text;
    return true;
}

bool CUDRScriptEditor::HasName() const
{
    // The field is asked first; the stored name stands in only when the field could not be added.
    // Trimming works on a local copy, so a name of blanks counts as empty while the field keeps
    // what was typed.
    CStr shown = m_nameField ? m_nameField->GetText() : m_name;
    return !shown.Trim().IsEmpty();
}

bool CUDRScriptEditor::OnInitDialog()
{
    const bool focus = CMessageFormDlg::OnInitDialog();
    if (QWidget* text = GetDlgItem(kTextField)) {
        QFont font = text->font();
        font.setFamily(QStringLiteral("Courier New"));
        font.setFixedPitch(true);
        font.setStyleHint(QFont::Monospace);
        text->setFont(font);
    }
    // Sets the button for the name the dialog opens with, before the user has changed anything.
    UpdateOk();
    return focus;
}

bool CUDRScriptEditor::CanCloseOnOK()
{
    // Tests the name again, so closing does not depend on the button's state alone.
    return HasName() && CMessageFormDlg::CanCloseOnOK();
}

int CUDRScriptEditor::OnNameChanged(zEvent*)
{
    UpdateOk();
    return 0;
}

void CUDRScriptEditor::UpdateOk()
{
    if (QWidget* ok = GetDlgItem(IDOK))
        ok->setEnabled(HasName());
}
