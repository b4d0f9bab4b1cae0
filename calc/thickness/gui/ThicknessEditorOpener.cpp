/*
 * Opens the editor that belongs to a thickness equation type inside a report's container. The type
 * is first mapped to a dialog template id, which also identifies the child window, so an editor
 * already open is found instead of built twice. For a new window the equation is cast to the class
 * its type requires and the matching editor is constructed in the child.
 */
#include "calc/thickness/gui/ThicknessEditorOpener.h"

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/ThicknessFunction.h"
#include "calc/thickness/UserDefinedEquation.h"
#include "calc/thickness/gui/ParameterEditors.h"
#include "calc/thickness/gui/TCurveFileEditor.h"
#include "calc/thickness/gui/ThicknessEditorIds.h"
#include "storage/gui/container/ChildWindows.h"
#include "storage/gui/container/Container.h"

using namespace thickness_editor;

namespace {

unsigned int WindowOf(int type)
{
    switch (type) {
    case CThicknessFunction::Halsey: return HalseyDialog;
    case CThicknessFunction::HarkinsJura: return HarkinsDialog;
    case CThicknessFunction::CarbonBlack: return CarbonDialog;
    case CThicknessFunction::BroekhoffDeBoer: return BroekhoffDialog;
    case CThicknessFunction::UserTable: return UserTableDialog;
    case CThicknessFunction::KrukJaroniecSayari: return KjsDialog;
    // Zero means that the type has no editor; OpenThicknessEditor tests for it before opening a
    // window.
    default: return 0;
    }
}

template <class E>
E* As(Equation* equation)
{
    // The cast is checked at run time, so an equation whose class does not match its type gives
    // null and no editor is built on it.
    return dynamic_cast<E*>(equation);
}

bool MakeEditor(int type, Equation* equation, CContainer* child, CVXIEditor* owner, const CStr& caption, Hub* hub,
                const CFileSpec& file)
{
    // A new equation type needs a case here as well as in WindowOf; with only the window mapped, a
    // child would open and this would return false.
    switch (type) {
    case CThicknessFunction::Halsey:
        if (auto* e = As<HalseyEquation>(equation))
            return new HalseyEditor(*e, child, hub, file, owner) != nullptr;
        break;
    case CThicknessFunction::HarkinsJura:
        if (auto* e = As<HarkinsEquation>(equation))
            return new HarkinsEditor(*e, child, hub, file, owner) != nullptr;
        break;
    case CThicknessFunction::CarbonBlack:
        if (auto* e = As<CCarbonEquation>(equation))
            return new CarbonEditor(*e, child, hub, file, owner) != nullptr;
        break;
    case CThicknessFunction::BroekhoffDeBoer:
        if (auto* e = As<BroekhoffDeBoerEquation>(equation))
            return new BroekhoffEditor(*e, child, hub, file, owner) != nullptr;
        break;
    case CThicknessFunction::UserTable:
        if (auto* e = As<UserDefinedEquation>(equation))
            return new CTCurveFileEditor(*e, child, caption, hub, file, owner) != nullptr;
        break;
    case CThicknessFunction::KrukJaroniecSayari:
        if (auto* e = As<KrukJaroniecSayariEquation>(equation))
            return new KrukJaroniecSayariEditor(*e, child, hub, file, owner) != nullptr;
        break;
    default: break;
    }
    return false;
}

}  // namespace

bool OpenThicknessEditor(CContainer& container, int type, Equation* equation, CVXIEditor* owner,
                         const CStr& caption, Hub* hub, const CFileSpec& file)
{
    const unsigned int window = WindowOf(type);
    // Both checks come before OpenChildWindow, so a refused call leaves the container unchanged.
    if (window == 0 || equation == nullptr)
        return false;
    bool existed = false;
    const int index = OpenChildWindow(container, window, owner, existed);
    // A negative index is a failure and returns false. A window that already existed returns true
    // and keeps its present editor, so the equation and owner passed in this call are not used.
    if (index < 0 || existed)
        return index >= 0;
    const bool made = MakeEditor(type, equation, container.GetChild(index), owner, caption, hub, file);
    // The layout is computed after the editor has been constructed in the child, since its dialog
    // and fields do not exist earlier.
    container.RecalcChildLayout(index);
    return made;
}
