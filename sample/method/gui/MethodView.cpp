/*
 * Builds one wizard page from a dialog template and forwards its button clicks to the wizard, held
 * by a raw pointer that must stay valid as long as clicks can arrive.
 */
#include "sample/method/gui/MethodView.h"

#include <memory>

#include "resources/ResourceModule.h"
#include "sample/method/gui/MethodWizard.h"
#include "ui/fields/choice/VXButtonField.h"

CMethodView::CMethodView(CMethodWizard* wizard, unsigned int templateId)
    : CVXFormView(wizard, templateId), m_wizard(wizard)
{
    const res::DialogTemplate* dialogTemplate = res::FindDialog(templateId);
    if (auto* cancel = AddField(std::make_unique<CVXButtonField>(kCancelId)))
        cancel->AddClickHandler(this, &CMethodView::OnCancel, kCancelId);
    // This button is optional, so the template is asked first.
    if (dialogTemplate && dialogTemplate->FindControl(kBackId)) {
        if (auto* back = AddField(std::make_unique<CVXButtonField>(kBackId)))
            back->AddClickHandler(this, &CMethodView::OnBack, kBackId);
    }
    if (auto* next = AddField(std::make_unique<CVXButtonField>(kNextId)))
        next->AddClickHandler(this, &CMethodView::OnNext, kNextId);
    InitFields();
}

int CMethodView::OnCancel(zEvent*)
{
    // The close is queued, so this handler returns before the window starts to close.
    m_wizard->PostClose();
    return 1;
}

int CMethodView::OnBack(zEvent*)
{
    m_wizard->Back();
    return 1;
}

int CMethodView::OnNext(zEvent*)
{
    m_wizard->NextOrFinish();
    return 1;
}
