/*
 * Reads a form's caption for callers to build a title from, and puts the finished title on a view
 * and, if it exists, its window.
 */
#include "reports/framework/gui/EditorTitle.h"

#include <QWidget>

#include "core/gui/QtText.h"
#include "resources/ResourceModule.h"
#include "ui/views/VXBaseView.h"

CStr TemplateCaption(unsigned int templateId)
{
    const res::DialogTemplate* form = res::FindDialog(templateId);
    return form != nullptr ? CStr(form->caption) : CStr();
}

void ShowEditorTitle(CVXBaseView& view, const CStr& title)
{
    view.SetTitle(title);
    if (QWidget* window = view.GetWnd())
        window->setWindowTitle(ToQString(title));
}
