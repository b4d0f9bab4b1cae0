// The overlay selector: the list hands its title to the real selection dialog, which starts
// from the listed files and keeps to 25; closing it without choosing leaves the list as it was.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <string>

#include "reports/output/gui/overlay/OverlaySelector.h"
#include "reports/model/overlay/OverlayList.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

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

// The dialog starts from the list's files, in order, and takes no more than 25: with 25
// listed Add is disabled; OK keeps them.
TEST(OverlaySelector, TheDialogStartsFromTheListAndStopsAtTwentyFive)
{
    InstallOverlaySelector();
    OverlayList list;
    for (int i = 0; i < OverlayList::kMaxOverlays; ++i)
        list.SetFile(i, CStr::FromUtf8("/data/R" + std::to_string(i) + ".SMP"));

    QStringList shown;
    bool addEnabled = true;
    EXPECT_TRUE(testgui::RunWhileModal([&] { return list.EditOverlays(); }, [&](QWidget* dialog) {
        auto* chosen = dialog->findChild<QListWidget*>();
        ASSERT_TRUE(chosen);
        for (int row = 0; row < chosen->count(); ++row)
            shown << chosen->item(row)->text();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text().contains("Add"))
                addEnabled = button->isEnabled();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "OK")
                QTest::mouseClick(button, Qt::LeftButton);
    }));
    ASSERT_EQ(shown.size(), 25);
    EXPECT_EQ(shown.front(), "/data/R0.SMP");
    EXPECT_EQ(shown.back(), "/data/R24.SMP");
    EXPECT_FALSE(addEnabled);
    EXPECT_EQ(list.GetFile(24), CStr(u"/data/R24.SMP"));
    SetOverlaySelectorRunner({});
}

}  // namespace VESTRA_TEST_FILE
