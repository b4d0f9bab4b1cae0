/*
 * Holds the message and title from construction until the dialog is initialised, and only then
 * puts them on screen.
 */
#include "storage/gui/container/SaveAsMessageBox.h"

#include <QWidget>

#include "core/gui/QtText.h"
#include "storage/gui/container/Container.h"
#include "ui/fields/edit/VXStaticField.h"

CSaveAsMessageBox::CSaveAsMessageBox(CContainer* parent, const CStr& message, const CStr& title)
    : CVXFormDialog(parent, kTemplateId), m_message(message), m_titleText(title)
{
    // Registered under the id by which OnInitDialog looks the field up to fill it.
    AddField(std::make_unique<CVXStaticField>(kMessageId));
}

bool CSaveAsMessageBox::OnInitDialog()
{
    const bool result = CVXFormDialog::OnInitDialog();
    if (CVXField* field = FindField(kMessageId))
        field->SetText(m_message);
    if (QWidget* window = GetWnd())
        window->setWindowTitle(ToQString(m_titleText));
    // The base class's result is passed on unchanged.
    return result;
}
