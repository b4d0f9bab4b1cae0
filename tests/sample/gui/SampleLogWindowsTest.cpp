// The sample log's windows: the comment dialog adds a dated entry, and the list view
// shows the entries newest first with each new one at the top.
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "sample/gui/SampleLogCommentDlg.h"
#include "sample/gui/SampleLogListView.h"
#include "sample/log/SampleLog.h"
#include "sample/log/SampleLogHooks.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// Adds entries to a sample log, by direct calls and through the modal comment dialog, and checks
// what the log and its list view hold afterwards. The fixture installs the comment prompt that the
// log calls, so the dialog can open only while a fixture object lives. The log keeps its entries
// oldest first, while the view shows them in reverse and follows each addition. Fixed stamps,
// differing only in the minute, give the direct entries a known order.
CTimeStamp Stamp(int minute)
{
    std::tm tm{};
    tm.tm_min = minute;
    tm.tm_hour = 9;
    tm.tm_mday = 14;
    // tm_mon counts from 0, so 2 is March; tm_year counts from 1900, so 126 is 2026.
    tm.tm_mon = 2;
    tm.tm_year = 126;
    CTimeStamp stamp;
    stamp.SetFromTm(tm);
    return stamp;
}

class SampleLogWindowsTest : public ::testing::Test {
protected:
    SampleLogWindowsTest()
    {
        testgui::EnsureDialogFonts();
        InstallSampleLogCommentPrompt();
    }
    // The hook outlives the fixture object, so it is cleared here to keep the prompt from reaching
    // later tests.
    ~SampleLogWindowsTest() override { SampleLogCommentPromptHook() = nullptr; }

    // Opens the comment dialog over the log, types the text and ends with the key.
    bool Comment(const QString& typed, Qt::Key key)
    {
        // The first callable opens the dialog and blocks; the second acts on it meanwhile. A
        // failed ASSERT leaves only the second callable, not the test.
        return testgui::RunWhileModal([&] { return log->AddComment(nullptr); }, [&](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, key);
            // If the key left a dialog open, Escape ends it; otherwise the modal call would not
            // return.
            if (QApplication::activeModalWidget())
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
    }

    std::shared_ptr<CSampleLog> log = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
};

}  // namespace

TEST_F(SampleLogWindowsTest, CommentDialogAddsADatedEntryAtTheTopOfTheView)
{
    log->AddEntry(Stamp(1), CStr(u"Weighed"));
    SampleLogListView view(log);
    const std::time_t before = std::time(nullptr);
    EXPECT_TRUE(Comment("Dried at 120 C", Qt::Key_Return));
    const std::time_t after = std::time(nullptr);

    ASSERT_EQ(log->GetCount(), 2u);
    const CSampleLogItem& entry = log->GetEntries().back();
    EXPECT_EQ(entry.GetText(), CStr(LoadFormat(2035) % CStr(u"Dried at 120 C")));
    EXPECT_EQ(entry.GetText().ToUtf8(), "Comment: Dried at 120 C");
    ASSERT_FALSE(entry.GetTime().IsClear());
    // The entry is stamped somewhere between the two clock readings; a second of slack on each
    // side absorbs rounding.
    EXPECT_GE(entry.GetTime().GetTime64(), static_cast<std::int64_t>(before) - 1);
    EXPECT_LE(entry.GetTime().GetTime64(), static_cast<std::int64_t>(after) + 1);

    ASSERT_EQ(view.count(), 2);
    CTimeStamp time = entry.GetTime();
    EXPECT_EQ(view.item(0)->text().toStdString(), time.GetDateTimeText().ToUtf8() + "\tComment: Dried at 120 C");
    // Cutting at the tab drops the date text, so only the entry's own text is compared.
    EXPECT_EQ(view.item(1)->text().toStdString().substr(view.item(1)->text().indexOf('\t')), "\tWeighed");
}

TEST_F(SampleLogWindowsTest, CancelOrAnEmptyCommentAddsNothing)
{
    EXPECT_FALSE(Comment("not kept", Qt::Key_Escape));
    EXPECT_FALSE(Comment("", Qt::Key_Return));
    // A comment of nothing but spaces is treated like an empty one.
    EXPECT_FALSE(Comment("   ", Qt::Key_Return));
    EXPECT_EQ(log->GetCount(), 0u);
}

TEST_F(SampleLogWindowsTest, ViewListsNewestFirstAndLetsGoOfTheLog)
{
    for (int minute = 1; minute <= 3; ++minute)
        log->AddEntry(Stamp(minute), CStr::FromUtf8("Entry " + std::to_string(minute)));
    {
        SampleLogListView view(log);
        EXPECT_EQ(log->GetView(), &view);
        ASSERT_EQ(view.count(), 3);
        EXPECT_TRUE(view.item(0)->text().endsWith("\tEntry 3"));
        EXPECT_TRUE(view.item(2)->text().endsWith("\tEntry 1"));
        log->AddEntry(Stamp(4), CStr(u"Entry 4"));
        ASSERT_EQ(view.count(), 4);
        EXPECT_TRUE(view.item(0)->text().endsWith("\tEntry 4"));
    }
    EXPECT_EQ(log->GetView(), nullptr);
    log->AddEntry(Stamp(5), CStr(u"Entry 5"));  // no view: nothing to reach
    EXPECT_EQ(log->GetCount(), 5u);
}

}  // namespace VESTRA_TEST_FILE
