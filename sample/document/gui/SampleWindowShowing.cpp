/*
 * Gives the sample documents a callback that shows or hides a window's Qt widget, if it has one.
 */
#include "sample/document/gui/SampleWindowShowing.h"

#include <QWidget>

#include "platform/gui/Wnd.h"
#include "sample/document/SampleWindowVisibility.h"

void InstallSampleWindowShowing()
{
    SetSampleWindowVisibility([](CWnd* window, bool visible) {
        if (QWidget* widget = window->GetWidget())
            widget->setVisible(visible);
    });
}
