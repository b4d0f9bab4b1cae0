/*
 * Hands two maker functions to the adsorptive side, both building the same form over the caller's
 * subset, which must outlive it.
 */
#include "isotherm/gui/AdsorptiveEditorRegistration.h"

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"
#include "isotherm/gui/AdsorptiveDataEditor.h"
#include "platform/gui/Wnd.h"
#include "storage/gui/container/Container.h"

namespace {

// The forms of the stand-alone file and of the condition blocks offer the standard modes.
constexpr bool kExtendedModes = false;

CWnd* MakeInWindow(unsigned int formId, CAdsorptiveDataSubset& subset, CWnd* parent)
{
    // A null parent and a widget of another type both give a null frame, so no editor is built.
    auto* frame = dynamic_cast<CVXViewFrame*>(parent ? parent->GetWidget() : nullptr);
    if (!frame)
        return nullptr;
    auto* editor = new CAdsorptiveDataEditor(formId, subset, frame, kExtendedModes);
    return editor->GetWindowObject();
}

bool MakeInDocumentWindow(unsigned int formId, CAdsorptiveDataSubset& subset, CContainer& window)
{
    // The container is itself the frame, so unlike MakeInWindow there is no cast that could fail.
    new CAdsorptiveDataEditor(formId, subset, &window, kExtendedModes);
    return true;
}

}  // namespace

void RegisterAdsorptiveEditors()
{
    SetAdsorptiveEditorMakers({MakeInWindow, MakeInDocumentWindow});
}
