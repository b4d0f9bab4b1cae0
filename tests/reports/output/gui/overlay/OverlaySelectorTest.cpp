// The overlay selector: the list hands its title to the real selection dialog, and
// closing the dialog without choosing leaves the list as it was.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "reports/output/gui/overlay/OverlaySelector.h"
#include "reports/model/overlay/OverlayList.h"
#include "tests/support/ModalSteps.h"

TEST(OverlaySelector, CancellingTheDialogLeavesTheListUnchanged)
{
    InstallOverlaySelector();
    OverlayList list;
    list.SetFile(0, CStr(u"/data/A.SMP"));
    list.SetCompanion(0, CStr(u"note"));

    CStr shownTitle;
    EXPECT_FALSE(testgui::RunWhileModal([&] { return list.EditOverlays(); }, [&](QWidget* dialog) {
        shownTitle = CStr(dialog->windowTitle().toStdU16String());
        dialog->close();
    }));
    EXPECT_EQ(shownTitle, CStr(1897u));
    EXPECT_EQ(list.GetFile(0), CStr(u"/data/A.SMP"));
    EXPECT_EQ(list.GetCompanion(0), CStr(u"note"));
    SetOverlaySelectorRunner({});
}
