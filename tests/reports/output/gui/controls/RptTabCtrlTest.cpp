// The report view's tab strip: tabs placed by position, found by their report handle, the
// current tab's handle, selection by index or handle, each change told to the target once,
// and Tab going along the report's focus ring.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "reports/output/gui/controls/RptTabCtrl.h"

namespace VESTRA_TEST_FILE {

namespace {

// Records the current tab's handle at each notification.
class RecordingTarget : public CRptTabCtrlNotify {
public:
    void OnReportTabChanged(CRptTabCtrl& tabs) override { heard.push_back(tabs.CurrentData()); }
    std::vector<std::uintptr_t> heard;
};

class RptTabCtrlTest : public ::testing::Test {
protected:
    RptTabCtrlTest()
    {
        tabs.InsertTab("BET", -1, 11);
        tabs.InsertTab("Langmuir", 5, 33);  // past the end: appended
        tabs.InsertTab("t-Plot", 1, 22);
        tabs.SetNotify(&target);
    }

    CRptTabCtrl tabs;
    RecordingTarget target;
};

TEST_F(RptTabCtrlTest, TabsGoWhereTheirPositionSaysAndAreFoundByHandle)
{
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), "BET");
    EXPECT_EQ(tabs.tabText(1), "t-Plot");
    EXPECT_EQ(tabs.tabText(2), "Langmuir");
    EXPECT_EQ(tabs.FindTab(22), 1);
    EXPECT_EQ(tabs.FindTab(33), 2);
    EXPECT_EQ(tabs.FindTab(44), -1);
    EXPECT_EQ(tabs.CurrentData(), 11u);
    EXPECT_EQ(tabs.windowTitle(), "Report Tab Control");
    EXPECT_TRUE(target.heard.empty());  // inserting tells nothing
}

TEST_F(RptTabCtrlTest, SelectingTellsTheTargetOnce)
{
    struct SCase {
        int index;
        int current;  // the current tab afterwards
    };
    // Negative counts as 0; the count itself (3) and beyond select nothing, the current tab
    // stays, and the target still hears of it.
    const SCase cases[] = {{2, 2}, {-4, 0}, {1, 1}, {3, 1}, {9, 1}};
    for (const SCase& one : cases) {
        target.heard.clear();
        tabs.SelectIndex(one.index);
        EXPECT_EQ(tabs.currentIndex(), one.current) << one.index;
        ASSERT_EQ(target.heard.size(), 1u) << one.index;
    }

    target.heard.clear();
    EXPECT_TRUE(tabs.SelectData(33));
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_EQ(target.heard, std::vector<std::uintptr_t>{33});
    EXPECT_FALSE(tabs.SelectData(44));
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_EQ(target.heard.size(), 1u);

    // Without a target nothing is told.
    tabs.ClearNotify();
    tabs.SelectIndex(0);
    EXPECT_EQ(target.heard.size(), 1u);
}

TEST_F(RptTabCtrlTest, TheUsersClickIsToldAndDeletingLeavesNoCurrentHandle)
{
    tabs.show();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(2).center());
    EXPECT_EQ(target.heard, std::vector<std::uintptr_t>{33});
    tabs.DeleteAllTabs();
    EXPECT_EQ(tabs.count(), 0);
    EXPECT_EQ(tabs.CurrentData(), 0u);
    EXPECT_EQ(target.heard.size(), 1u);
}

// A member of the ring that takes the focus when asked.
class RingMember : public CFocusItem {
public:
    bool CanFocus() const override { return true; }
};

TEST_F(RptTabCtrlTest, TabGoesAlongTheFocusRing)
{
    RingMember before;
    RingMember after;
    tabs.JoinRing(&after);   // ring: tabs, after
    after.JoinRing(&before); // ring: tabs, before, after
    tabs.show();
    tabs.setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(tabs.HasFocus());
    QTest::keyClick(&tabs, Qt::Key_Tab);
    EXPECT_TRUE(tabs.GetNextFocusItem()->HasFocus());
    EXPECT_FALSE(tabs.HasFocus());
    tabs.TakeFocus();
    QTest::keyClick(&tabs, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(tabs.GetPreviousFocusItem()->HasFocus());
    EXPECT_FALSE(tabs.HasFocus());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
