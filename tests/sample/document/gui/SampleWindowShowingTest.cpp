#include <gtest/gtest.h>

#include <QWidget>

#include "platform/gui/Wnd.h"
#include "sample/document/SampleWindowVisibility.h"
#include "sample/document/gui/SampleWindowShowing.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(SampleWindowShowingTest, ASampleWindowIsHiddenAndShownAgain)
{
    QWidget widget;
    widget.show();
    CWnd window(&widget);
    InstallSampleWindowShowing();
    ShowSampleWindow(&window, false);
    EXPECT_FALSE(widget.isVisible());
    ShowSampleWindow(&window, true);
    EXPECT_TRUE(widget.isVisible());
    // A handle whose widget is gone, and no window at all, change nothing.
    CWnd empty;
    ShowSampleWindow(&empty, false);
    ShowSampleWindow(nullptr, false);
    SetSampleWindowVisibility({});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
