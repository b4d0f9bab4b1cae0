#include "platform/gui/grid/GridControlClass.h"

#include "platform/gui/ControlFactory.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/grid/GridCtrl.h"
#include "resources/StyleFlags.h"

namespace platform {

void RegisterGridControlClass() {
    RegisterControlClass(kGridControlClass, [](const res::DialogControl& control, QWidget* parent) -> QWidget* {
        using namespace res::style;
        auto* grid = new GridCtrl(parent);
        const std::uint32_t style = control.style.value;
        if (!(style & WS_BORDER) && !(control.exStyle.value & WS_EX_CLIENTEDGE)) grid->setFrameShape(QFrame::NoFrame);
        // The grid scrolls whatever the template's scroll-bar styles say, as the MFC grid does.
        SetControlInfo(grid, control.id, ControlClass::Custom, style);
        return grid;
    });
}

}  // namespace platform
