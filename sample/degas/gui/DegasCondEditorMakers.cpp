/*
 * Fills the maker slots through which an editor is opened on degas conditions: in a window of its
 * own, inside a given container, or as the short form in another view. The two full forms ask the
 * conditions for their dialog template and return false, before constructing anything, when it
 * cannot be created.
 */
#include "sample/degas/gui/DegasCondEditorMakers.h"

#include "sample/base/SectionEditorMakers.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/gui/DegasCondEditor.h"
#include "sample/gui/SectionEditorWindow.h"
#include "storage/gui/container/Container.h"
#include "ui/frames/VXFormView.h"

void InstallDegasCondEditorMakers()
{
    auto& makers = SectionEditorMakers<CDegasCond>();
    makers.inWindow = [](CDegasCond& cond, CWnd* parent) {
        const int templateId = cond.GetEditorTemplateId();
        if (!GetDialogTemplateSize(static_cast<unsigned>(templateId)).created)
            return false;
        // The conditions are captured by reference and the editor keeps that reference, so they
        // must outlive the window.
        return OpenSectionEditorWindow(cond, parent, templateId, [&cond, templateId](CContainer& child) {
            new CDegasCondEditor(static_cast<unsigned>(templateId), cond, &child);
        });
    };
    makers.inDocumentWindow = [](CDegasCond& cond, CContainer& window) {
        const int templateId = cond.GetEditorTemplateId();
        if (!GetDialogTemplateSize(static_cast<unsigned>(templateId)).created)
            return false;
        new CDegasCondEditor(static_cast<unsigned>(templateId), cond, &window);
        return true;
    };
    makers.novice = [](CDegasCond& cond, CVXBaseView* owner, int comboId, int labelId) {
        return owner && new CNoviceDegasCondEditor(owner, cond, comboId, labelId);
    };
}
