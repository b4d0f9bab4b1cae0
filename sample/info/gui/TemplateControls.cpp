/*
 * Looks a control up in the dialog template when the view's template id is positive, otherwise
 * among the view's own controls; a null view has none.
 */
#include "sample/info/gui/TemplateControls.h"

#include "resources/ResourceModule.h"
#include "ui/views/VXBaseView.h"

bool ViewTemplateHasControl(const CVXBaseView* view, int controlId)
{
    if (!view)
        return false;
    if (view->GetTemplateId() > 0) {
        const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(view->GetTemplateId()));
        return form != nullptr && form->FindControl(controlId) != nullptr;
    }
    return view->GetDlgItem(controlId) != nullptr;
}
