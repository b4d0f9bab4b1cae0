/*
 * Helpers that the Po and temperature editors of collected data call on their own view. Control
 * texts pass through two functions that touch just labels and buttons, and the caption pass reads
 * a text, swaps in the active Po symbol and writes it back. No state is kept between calls: they
 * work on the view, editor or container they are given. A missing control or container ends in
 * nothing done, an empty text or a null result.
 */
#include "conditions/gui/PoEditorWindows.h"

#include <QAbstractButton>
#include <QLabel>

#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/PoEditorControls.h"
#include "core/files/FileSpec.h"
#include "conditions/pot/PoEditorChoices.h"
#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/WindowText.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "resources/ResourceModule.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/EnableWithReason.h"

namespace po_editor_gui {

bool FormHasControl(unsigned int templateId, int controlId)
{
    // The form's template is asked, not the view, so this can be called before the fields exist.
    // An unknown template counts as having no control.
    const res::DialogTemplate* form = res::FindDialog(templateId);
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

// As the dialog writes and reads a control's text: a label shows its letter ("&x") underlined.
void SetControlText(const CVXBaseView& view, int controlId, const CStr& text)
{
    // GetDlgItem may give null; qobject_cast of null is null, so a missing control falls through
    // like one of another class.
    QWidget* control = view.GetDlgItem(controlId);
    if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control))
        platform::SetWindowText(control, ToQString(text));
}

CStr GetControlText(const CVXBaseView& view, int controlId)
{
    QWidget* control = view.GetDlgItem(controlId);
    if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control))
        return FromQString(platform::GetWindowText(control));
    return CStr();
}

void ShowPoForTemperatureUnread(CVXBaseView& view, CVXField* field)
{
    constexpr unsigned int kUnreadReason = 38031;
    constexpr int kPoForTemperatureLabel = 12617;
    EnableWithReason(&view, field, kPoForTemperatureLabel, kUnreadReason);
}

void ShowControls(CVXBaseView& view, std::span<const int> controlIds, bool show)
{
    for (int id : controlIds)
        view.ShowField(id, show);
}

void ShowActivePoSymbol(const CVXBaseView& view, const std::vector<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        const int id = platform::ControlIdOf(control);
        // The Psat gas's name is data, not a caption.
        if (id <= 0 || id == kPsatGasName)
            continue;
        // A text is written back only where the symbol was replaced, so the other captions stay
        // untouched. Controls that are neither label nor button read as empty text.
        bool changed = false;
        const CStr text = po_editor::WithActivePoSymbol(GetControlText(view, id), changed);
        if (changed)
            SetControlText(view, id, text);
    }
}

void ApplyEditorTitle(Editor& editor, const CStr& title)
{
    editor.SetTitle(title);
    if (QWidget* window = editor.GetWnd())
        window->setWindowTitle(ToQString(title));
    // Only a container inside another one gets the caption; a top-level one is left with its own.
    if (CContainer* container = editor.GetContainer(); container && container->GetParentContainer())
        container->SetCaption(title);
}

PSatTableEditor* OpenPsatTableWindow(CVXIEditor& editor, CPsatVsTDC& table, const CStr& title,
                                     const CFileSpec& file)
{
    CContainer* container = editor.GetContainer();
    if (!container)
        return nullptr;
    // The search goes by form id within this container, not by table: a second request shows the
    // open window and returns null, so the caller does not hook it up twice.
    const int existing = container->FindChild(static_cast<int>(PSatTableEditor::kTemplateId));
    if (existing >= 0) {
        container->ShowChild(existing, kShowRestoring);
        return nullptr;
    }
    const int created = container->CreateChild(&editor);
    if (created < 0)
        return nullptr;
    auto* window = new PSatTableEditor(table, container->GetChild(created), title, editor.GetHub(), file);
    container->RecalcChildLayout(created);
    return window;
}

}  // namespace po_editor_gui
