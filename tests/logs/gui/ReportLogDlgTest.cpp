/*
 * Runs the report log dialog modally and presses its buttons in code, then checks what is left
 * afterwards: the start time, the unit's LogStartDate setting and the caller's report destination.
 * Tests pass their steps to Run, which executes them while the dialog is modal and returns the
 * dialog's result. Within the steps, Pick sets the date and Press clicks a button by its id. State
 * that outlives the dialog, such as the settings and the destination, is checked after Run has
 * returned.
 */
#include "logs/gui/ReportLogDlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <ctime>
#include <functional>

#include "platform/gui/DatePicker.h"
#include "tests/logs/gui/InstLogViewFixture.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

using namespace logview_test;
using eventlog_test::LocalMidnight;

namespace {

// The dialog takes the destination by reference, so a test sees an accepted change in this
// fixture's own member. The unit, its settings and the list of shown messages come from the base
// fixture.
class ReportLogDlgTest : public InstLogViewTest {
protected:
    // Runs the dialog modally with the steps; a dialog the steps leave open is cancelled,
    // and whether it was still open then is noted.
    bool Run(CReportLogDlg& dialog, const std::function<void(CReportLogDlg&)>& steps)
    {
        // Reset on each call, so a test that runs several dialogs reads the outcome of the latest
        // one only.
        leftOpen = false;
        return testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
            steps(dialog);
            // A dialog closed by the steps is no longer the active modal widget. One that refused
            // to close still is, and without the Escape the modal loop would wait for input that
            // never comes.
            if (QWidget* still = QApplication::activeModalWidget()) {
                leftOpen = true;
                QTest::keyClick(still, Qt::Key_Escape);
            }
        });
    }
    // Takes a raw control id, which must belong to a button. The ASSERT leaves only this helper
    // when the lookup fails, so the steps that called it go on with the failure recorded.
    static void Press(CReportLogDlg& dialog, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    // Sets the date on the picker itself, so only days that QDate can represent can be chosen
    // here; 30 February has to go in as text.
    static void Pick(CReportLogDlg& dialog, int year, int month, int day)
    {
        ASSERT_NE(dialog.GetDatePicker(), nullptr);
        // A date edit holds its value within its minimum and maximum, so the minimum is lowered
        // before the date is set. Otherwise a higher minimum could replace 12/31/1899 before the
        // dialog's own check sees it.
        dialog.GetDatePicker()->setMinimumDate(QDate(1752, 9, 14));
        dialog.GetDatePicker()->setDate(QDate(year, month, day));
    }

    CReportDest destination;
    bool leftOpen = false;
};

}  // namespace

TEST_F(ReportLogDlgTest, OkStoresTheStartAsDecimalSeconds)
{
    CReportLogDlg dialog(nullptr, CReportLogDlg::kTemplateId, destination, unit);
    EXPECT_TRUE(Run(dialog, [](CReportLogDlg& d) {
        Pick(d, 2024, 3, 5);
        EXPECT_EQ(d.GetDatePicker()->GetText(), QStringLiteral("03/05/2024"));
        Press(d, CVXFormDialog::kOkButtonId);
    }));
    // Tells a dialog that OK closed from one that the Escape in Run had to close.
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(dialog.GetStartTime(), LocalMidnight(2024, 3, 5));
    EXPECT_EQ(unit->settings["LogStartDate"], std::to_string(LocalMidnight(2024, 3, 5)));
}

TEST_F(ReportLogDlgTest, ThePickerShowsTheStoredStartOrAMonthBack)
{
    // One hour past midnight: the picker must show the day that holds the stored time, not require
    // a stored midnight.
    unit->settings["LogStartDate"] = std::to_string(LocalMidnight(2023, 11, 20) + 3600);
    CReportLogDlg dialog(nullptr, CReportLogDlg::kTemplateId, destination, unit);
    Run(dialog, [](CReportLogDlg& d) {
        EXPECT_EQ(d.GetDatePicker()->date(), QDate(2023, 11, 20));
        Press(d, 2);
    });

    // With no stored value the picker falls back to 31 days before today, a fixed number of days
    // and not a calendar month.
    unit->settings.clear();
    CReportLogDlg fresh(nullptr, CReportLogDlg::kTemplateId, destination, unit);
    Run(fresh, [](CReportLogDlg& d) {
        EXPECT_EQ(d.GetDatePicker()->date(), QDate::currentDate().addDays(-31));
        Press(d, 2);
    });
}

// A null unit has no settings to read a start from or write it to. The picker then starts at
// today, not 31 days back, and OK still gives local midnight of that day.
TEST_F(ReportLogDlgTest, WithoutAUnitThePickerShowsToday)
{
    CReportLogDlg dialog(nullptr, CReportLogDlg::kTemplateId, destination, nullptr);
    EXPECT_TRUE(Run(dialog, [](CReportLogDlg& d) {
        EXPECT_EQ(d.GetDatePicker()->date(), QDate::currentDate());
        Press(d, CVXFormDialog::kOkButtonId);
    }));
    EXPECT_EQ(dialog.GetStartTime(), LocalMidnight(QDate::currentDate().year(), QDate::currentDate().month(),
                                                   QDate::currentDate().day()));
}

// The two dates fail in different ways, and each has its own message: 12/31/1899 gives 34101 and
// 01/01/1900 gives 34102. Run returns false because the dialog stays open after OK and is then
// cancelled.
TEST_F(ReportLogDlgTest, DatesBeforeNineteenSeventyKeepTheDialogOpen)
{
    const struct {
        int year, month, day;
        unsigned int message;
    } cases[] = {{1899, 12, 31, 34101}, {1900, 1, 1, 34102}};
    for (const auto& c : cases) {
        // The list of messages is shared by both cases, so it is emptied for the check of exactly
        // one message to hold in the second.
        shown->clear();
        CReportLogDlg dialog(nullptr, CReportLogDlg::kTemplateId, destination, unit);
        EXPECT_FALSE(Run(dialog, [&](CReportLogDlg& d) {
            Pick(d, c.year, c.month, c.day);
            Press(d, CVXFormDialog::kOkButtonId);
        }));
        EXPECT_TRUE(leftOpen) << c.year;
        ASSERT_EQ(shown->size(), 1u) << c.year;
        EXPECT_EQ(shown->front(), Utf8(CStr(c.message)));
        // Uses count because operator[] would insert the key and make the setting look stored.
        EXPECT_EQ(unit->settings.count("LogStartDate"), 0u);
    }
}

// February 2024 has 29 days, so the 30th rolls over to 03/01/2024. AcceptDateText stores both the
// start time and the setting by itself: the dialog is cancelled right afterwards and both values
// remain.
TEST_F(ReportLogDlgTest, TheThirtiethOfFebruaryIsTheFirstOfMarch)
{
    CReportLogDlg dialog(nullptr, CReportLogDlg::kTemplateId, destination, unit);
    Run(dialog, [](CReportLogDlg& d) {
        EXPECT_TRUE(d.AcceptDateText(CStr(u"02/30/2024")));
        Press(d, 2);
    });
    EXPECT_EQ(dialog.GetStartTime(), LocalMidnight(2024, 3, 1));
    EXPECT_EQ(unit->settings["LogStartDate"], std::to_string(LocalMidnight(2024, 3, 1)));
}

TEST_F(ReportLogDlgTest, CancelLeavesTheCallersDestinationAsItWas)
{
    // Set to the screen first, so that the press on Printer is a real change that could leak into
    // the caller's object.
    destination.SetDestination(kDestinationScreen);
    const CReportDest before = destination;
    CReportLogDlg dialog(nullptr, CReportLogDlg::kTemplateId, destination, unit);
    EXPECT_FALSE(Run(dialog, [](CReportLogDlg& d) {
        Press(d, 1361);  // Printer
        // The choice reaches the editor's record at once, while the caller's destination has to
        // stay equal to the copy taken before the dialog ran.
        EXPECT_EQ(d.GetDestinationEditor()->GetRecord()->GetDestination(), kDestinationPrinter);
        Press(d, 2);
    }));
    EXPECT_TRUE(destination == before);
    EXPECT_EQ(unit->settings.count("LogStartDate"), 0u);
}

// Counterpart of the cancel test: after OK the changed record must have been copied into the
// object the caller passed in.
TEST_F(ReportLogDlgTest, OkKeepsTheChangedDestination)
{
    CReportLogDlg dialog(nullptr, CReportLogDlg::kTemplateId, destination, unit);
    EXPECT_TRUE(Run(dialog, [](CReportLogDlg& d) {
        Press(d, 1361);
        Press(d, CVXFormDialog::kOkButtonId);
    }));
    EXPECT_EQ(destination.GetDestination(), kDestinationPrinter);
}

TEST_F(ReportLogDlgTest, TheSecondFormTakesItsCaption)
{
    // The last argument is a string id, and the text of that string becomes the window title.
    CReportLogDlg dialog(nullptr, CReportLogDlg::kTemplateId, destination, nullptr, 2260);
    Run(dialog, [](CReportLogDlg& d) {
        EXPECT_EQ(d.GetWnd()->windowTitle().toStdString(), Utf8(CStr(2260u)));
        Press(d, 2);
    });
}

}  // namespace VESTRA_TEST_FILE
