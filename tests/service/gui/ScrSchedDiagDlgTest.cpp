// The schedule editor driven offscreen: what a new schedule shows, the test list's edge cases
// as a table (adding and removing on test rows and on the empty last row), switching between
// frequencies, OK and Cancel.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "platform/gui/ControlInfo.h"
#include "platform/gui/TimePicker.h"
#include "scripts/ScriptsLibrary.h"
#include "service/ServiceLibrary.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "service/gui/ScrSchedDiagDlg.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/selection/FileSelectorInfo.h"
#include "tests/service/diagnostics/DiagFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

using Schedule = CScrScheduleDiagnosticData;
using Dlg = CScrSchedDiagDlg;

// Searches all descendants and returns the first one with this id that is not hidden within the
// window, or null. Visibility is judged relative to the window, so a hidden control counts as
// absent while a disabled one is still found.
QWidget* Control(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id && child->isVisibleTo(window)) return child;
    return nullptr;
}

// Reduces each path to its file name and keeps order and duplicates, so that a list can be
// compared directly with literals such as {"B.SVT", "A.SVT", "B.SVT"}.
std::vector<std::string> TestNames(const Schedule& data, int freq)
{
    std::vector<std::string> names;
    for (const CFileSpec& test : data.GetEntry(freq)->tests) names.push_back(test.GetFileName().ToUtf8());
    return names;
}

class ScrSchedDiagDlgTest : public DiagTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterScriptsLibrary();
        RegisterServiceLibrary();
    }
    ScrSchedDiagDlgTest()
    {
        // The directory comes from the same selector category the dialog names, so the templates
        // made below land where its file list looks.
        templates = subsystem->GetSelectorInfo(Dlg::kTemplateCategory).GetLocationSpec().GetDirectory().ToUtf8();
        // Has to precede MakeTemplate, which saves into this directory. A directory that already
        // exists is not an error.
        std::filesystem::create_directories(templates);
        // File lists show this program's files, as in the program.
        subsystem->GetFileManager().SetAttributeList({SFileAttr(FileAttrId::Identity, CStr(u"4850"), 1)});
        // The two templates differ in description, number and flag, so every column of the list
        // can tell them apart.
        MakeTemplate("A.SVT", u"Leak test", 7, true);
        MakeTemplate("B.SVT", u"Dose", 12, false);
        data = std::make_unique<Schedule>(GetHub(), CFileSpec(CStr::FromUtf8((program.Path() / "scheddiagtests17.dat").string())), unit);
    }

    // Writes a real file, since the dialog's rows show values held in the template itself. It
    // returns void because the ASSERT macros need that; a failure ends only this helper.
    void MakeTemplate(const std::string& name, const char16_t* description, std::uint16_t number, bool flag)
    {
        CScrSample sample(CScrServiceTestKind::kAnalyser, GetHub(), Spec(name), 10, true);
        ASSERT_TRUE(sample.IsOpen());
        sample.GetSampleInfo()->SetSampleID(CStr(description));
        sample.GetSampleInfo()->SetNumber(number);
        sample.GetSampleInfo()->SetFlag(flag);
        ASSERT_TRUE(sample.Save(CFileSpec()));
    }
    CFileSpec Spec(const std::string& name) const { return CFileSpec(CStr::FromUtf8((templates / name).string())); }

    // Chooses the template in the combo, as the user picks its entry.
    static void ChooseTemplate(Dlg& dialog, const std::string& name)
    {
        CFileSelectComboField* combo = dialog.GetTemplateCombo();
        for (int i = 0; i < combo->GetCount(); ++i) {
            // The browse entry stands for no template, so it is passed over and never selected.
            if (combo->IsBrowseEntry(i)) continue;
            // Each entry is selected and its file read back, so the match is by file name and does
            // not depend on the text shown. On a match the function returns at once and leaves
            // that entry selected.
            combo->SetCurSel(i);
            CFileSpec file;
            if (combo->GetSelectedFile(file) && file.GetFileName().ToUtf8() == name) return;
        }
        // No entry matched: the failure lists every item text, which shows what the combo did
        // offer.
        std::string items;
        for (int i = 0; i < combo->GetCount(); ++i) items += combo->GetItemText(i).ToUtf8() + "|";
        ADD_FAILURE() << "no entry for " << name << " in " << items;
    }

    // Runs the dialog with the steps; true for OK.
    bool Run(const std::function<void(Dlg&, QWidget*)>& steps)
    {
        // Every run builds a new dialog on the same schedule object, so changes made to the data
        // in one run are still there in the next unless the test resets them.
        Dlg dialog(nullptr, *data);
        // RunModal blocks until the dialog closes, so the steps are run from inside it. They
        // finish by clicking control 1 for OK or 2 for Cancel.
        return testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* window) { steps(dialog, window); });
    }

    UtcTimeZone utc;
    std::filesystem::path templates;
    std::unique_ptr<Schedule> data;
};

}  // namespace

TEST_F(ScrSchedDiagDlgTest, ANewScheduleShowsMidnightToMidnightWithoutTestsOrWait)
{
    Run([&](Dlg& dialog, QWidget* window) {
        ASSERT_NE(dialog.GetStartPicker(), nullptr);
        EXPECT_EQ(dialog.GetStartPicker()->text(), QString("00:00:00"));
        EXPECT_EQ(dialog.GetEndPicker()->text(), QString("00:00:00"));
        QTreeWidget* list = dialog.GetList();
        ASSERT_NE(list, nullptr);
        // The single row is the empty last row, which is present even when there are no tests.
        EXPECT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->columnCount(), 3);
        EXPECT_EQ(list->headerItem()->text(0), QString("Description"));
        auto* wait = qobject_cast<QCheckBox*>(Control(window, Dlg::kWaitCheck));
        ASSERT_NE(wait, nullptr);
        EXPECT_FALSE(wait->isChecked());
        auto* minutes = qobject_cast<QComboBox*>(Control(window, Dlg::kMinutesCombo));
        ASSERT_NE(minutes, nullptr);
        EXPECT_EQ(minutes->currentText(), QString("15"));
        // The minutes show their default of 15 but stay disabled for as long as the wait box is
        // unchecked.
        EXPECT_FALSE(minutes->isEnabled());
        // With only the empty row there is nothing to remove, so both remove buttons are disabled.
        EXPECT_FALSE(Control(window, Dlg::kRemoveTest)->isEnabled());
        EXPECT_FALSE(Control(window, Dlg::kRemoveAllTests)->isEnabled());
        // Monthly is shown: its day is chosen, the weekday is not.
        EXPECT_TRUE(Control(window, Dlg::kDayCombo)->isEnabled());
        EXPECT_FALSE(Control(window, Dlg::kWeekdayCombo)->isEnabled());
        auto* day = qobject_cast<QComboBox*>(Control(window, Dlg::kDayCombo));
        EXPECT_EQ(day->count(), 31);
        // Items count from 0, so index 30 is the thirty-first and last day.
        EXPECT_EQ(day->itemText(30), QString("31"));
        QTest::mouseClick(Control(window, 2), Qt::LeftButton);
    });
}

// The list's edge cases: the tests before, the row selected, the action, the tests after,
// the row selected afterwards and whether Remove is enabled then.
TEST_F(ScrSchedDiagDlgTest, TheTestListsEdgeCases)
{
    enum Action { kAddA, kRemove, kRemoveAllYes, kRemoveAllNo };
    struct Case {
        const char* name;
        std::vector<std::string> before;
        // Counts from 0 and may equal the number of tests, which means the empty last row. The
        // same holds for selectedAfter, and in every case Remove is enabled exactly when
        // selectedAfter is below the number of tests left.
        int row;
        Action action;
        std::vector<std::string> after;
        int selectedAfter;
        bool removeEnabled;
    };
    // After an add, the selection sits one below the new test, so repeated adds keep their order.
    // Adding A at row 1 of B, B gives B, A, B with row 2 selected, the B that was at row 1 before.
    // After a removal the index stays: taking row 1 from A, B leaves row 1, now the empty row.
    const Case cases[] = {
        {"add on the empty row of an empty list", {}, 0, kAddA, {"A.SVT"}, 1, false},
        {"add on the empty last row appends", {"B.SVT"}, 1, kAddA, {"B.SVT", "A.SVT"}, 2, false},
        {"add on a test inserts before it", {"B.SVT", "B.SVT"}, 1, kAddA, {"B.SVT", "A.SVT", "B.SVT"}, 2, true},
        {"remove on the empty last row removes nothing", {"A.SVT", "B.SVT"}, 2, kRemove, {"A.SVT", "B.SVT"}, 2, false},
        {"remove a test keeps the row index", {"A.SVT", "B.SVT"}, 0, kRemove, {"B.SVT"}, 0, true},
        {"remove the last test selects the empty row", {"A.SVT", "B.SVT"}, 1, kRemove, {"A.SVT"}, 1, false},
        {"remove all answered no keeps them", {"A.SVT", "B.SVT"}, 0, kRemoveAllNo, {"A.SVT", "B.SVT"}, 0, true},
        {"remove all answered yes", {"A.SVT", "B.SVT"}, 1, kRemoveAllYes, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one schedule object, so the tests left by the previous case are cleared
        // first.
        data->GetEntry(Schedule::Monthly)->tests.clear();
        for (const std::string& name : c.before) data->GetEntry(Schedule::Monthly)->tests.push_back(Spec(name));
        // Forgets the messages of earlier cases, so the count checked after Remove All covers this
        // case alone.
        shown->shown.clear();
        Run([&](Dlg& dialog, QWidget* window) {
            ASSERT_EQ(dialog.GetList()->topLevelItemCount(), static_cast<int>(c.before.size()) + 1);
            dialog.SelectRow(c.row);
            switch (c.action) {
            case kAddA:
                ChooseTemplate(dialog, "A.SVT");
                QTest::mouseClick(Control(window, Dlg::kAddTest), Qt::LeftButton);
                break;
            // Called directly because the button is disabled on the empty last row and a click
            // would not reach the handler. This way the handler itself is shown to leave the list
            // alone there.
            case kRemove: dialog.OnRemoveTest(); break;
            case kRemoveAllYes:
            case kRemoveAllNo:
                // The answer must be in place before the click, since the question is asked and
                // answered while the click is handled.
                shown->answer = c.action == kRemoveAllYes ? CLogMessage::Yes : CLogMessage::No;
                QTest::mouseClick(Control(window, Dlg::kRemoveAllTests), Qt::LeftButton);
                // Exactly one question is asked, whichever way it is answered.
                EXPECT_EQ(shown->shown.size(), 1u);
                break;
            }
            // Checked while the dialog is still open: adding and removing act on the schedule
            // object at once, without waiting for OK.
            EXPECT_EQ(TestNames(*data, Schedule::Monthly), c.after);
            EXPECT_EQ(dialog.GetList()->topLevelItemCount(), static_cast<int>(c.after.size()) + 1);
            EXPECT_EQ(dialog.SelectedRow(), c.selectedAfter);
            EXPECT_EQ(Control(window, Dlg::kRemoveTest)->isEnabled(), c.removeEnabled);
            // Unlike Remove, this button does not depend on the selected row, only on whether any
            // test is left.
            EXPECT_EQ(Control(window, Dlg::kRemoveAllTests)->isEnabled(), !c.after.empty());
            QTest::mouseClick(Control(window, 2), Qt::LeftButton);
        });
    }
}

TEST_F(ScrSchedDiagDlgTest, EachRowShowsTheTestsDescriptionNumberAndMark)
{
    data->GetEntry(Schedule::Monthly)->tests = {Spec("A.SVT"), Spec("B.SVT")};
    Run([&](Dlg& dialog, QWidget* window) {
        QTreeWidget* list = dialog.GetList();
        ASSERT_EQ(list->topLevelItemCount(), 3);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QString("Leak test"));
        EXPECT_EQ(list->topLevelItem(0)->text(1), QString("7"));
        // The third column turns the template's flag into a check mark; for B, whose flag is off,
        // it stays blank.
        EXPECT_EQ(list->topLevelItem(0)->text(2), QString("\u2714"));
        EXPECT_EQ(list->topLevelItem(1)->text(0), QString("Dose"));
        EXPECT_EQ(list->topLevelItem(1)->text(1), QString("12"));
        EXPECT_EQ(list->topLevelItem(1)->text(2), QString());
        // The last row is where Add appends, and says so.
        EXPECT_EQ(list->topLevelItem(2)->text(0), QString("(end of the list: Add puts a test here)"));
        EXPECT_TRUE(list->topLevelItem(2)->font(0).italic());
        EXPECT_EQ(list->topLevelItem(2)->text(1), QString());
        // A dialog opened on a list with tests starts on the first one, so Remove is available
        // straight away.
        EXPECT_EQ(dialog.SelectedRow(), 0);
        EXPECT_TRUE(Control(window, Dlg::kRemoveTest)->isEnabled());
        // The columns: three fifths, one fifth, one fifth divided by 1.4.
        const int width = list->contentsRect().width();
        // Whole-number arithmetic, and the order matters. For a width of 502, the first column is
        // 1506 / 5 = 301; the last takes 502 / 5 = 100 first, then 100 / 1.4 = 71.4, cut to 71.
        EXPECT_EQ(list->columnWidth(0), width * 3 / 5);
        EXPECT_EQ(list->columnWidth(2), static_cast<int>((width / 5) / 1.4));
        QTest::mouseClick(Control(window, 2), Qt::LeftButton);
    });
}

// Weekly to Daily and back keeps what was entered for Weekly; OK stores it and clears
// every done flag.
TEST_F(ScrSchedDiagDlgTest, SwitchingFrequenciesKeepsTheEnteredTimesAndWait)
{
    // Every flag is set beforehand, so the check at the end proves that OK clears all of them and
    // not just the one for the chosen frequency.
    for (int freq = 0; freq < Schedule::kFreqCount; ++freq) data->SetDone(freq, true);
    const bool ok = Run([&](Dlg& dialog, QWidget* window) {
        QTest::mouseClick(Control(window, Dlg::kWeeklyRadio), Qt::LeftButton);
        ASSERT_EQ(dialog.GetShownFreq(), Schedule::Weekly);
        EXPECT_TRUE(Control(window, Dlg::kWeekdayCombo)->isEnabled());
        EXPECT_FALSE(Control(window, Dlg::kDayCombo)->isEnabled());
        // These values differ from the midnight defaults, so it shows whether they survive the
        // change to Daily and back.
        dialog.GetStartPicker()->setTime(QTime(8, 0, 0));
        dialog.GetEndPicker()->setTime(QTime(10, 0, 0));
        QTest::mouseClick(Control(window, Dlg::kWaitCheck), Qt::LeftButton);
        auto* minutes = qobject_cast<QComboBox*>(Control(window, Dlg::kMinutesCombo));
        EXPECT_TRUE(minutes->isEnabled());
        // 45, picked with the keys.
        minutes->setFocus();
        // Two steps down from the default 15 arrive at 45. Keys change the combo the way a user
        // would, so the dialog receives the usual signals.
        QTest::keyClick(minutes, Qt::Key_Down);
        QTest::keyClick(minutes, Qt::Key_Down);
        ASSERT_EQ(minutes->currentText(), QString("45"));

        QTest::mouseClick(Control(window, Dlg::kDailyRadio), Qt::LeftButton);
        EXPECT_EQ(dialog.GetShownFreq(), Schedule::Daily);
        // Daily has values of its own and shows its defaults, not what was just entered for
        // Weekly. The same controls serve both frequencies, which is why the minutes pointer stays
        // usable after the switch.
        EXPECT_EQ(dialog.GetStartPicker()->text(), QString("00:00:00"));
        EXPECT_FALSE(qobject_cast<QCheckBox*>(Control(window, Dlg::kWaitCheck))->isChecked());
        EXPECT_EQ(minutes->currentText(), QString("15"));
        EXPECT_FALSE(Control(window, Dlg::kWeekdayCombo)->isEnabled());

        QTest::mouseClick(Control(window, Dlg::kWeeklyRadio), Qt::LeftButton);
        EXPECT_EQ(dialog.GetStartPicker()->text(), QString("08:00:00"));
        EXPECT_EQ(dialog.GetEndPicker()->text(), QString("10:00:00"));
        EXPECT_TRUE(qobject_cast<QCheckBox*>(Control(window, Dlg::kWaitCheck))->isChecked());
        EXPECT_EQ(minutes->currentText(), QString("45"));
        // Changed after the last switch, so OK has to read the controls on show; values kept from
        // the earlier switch would still say 10:00.
        dialog.GetEndPicker()->setTime(QTime(11, 30, 0));
        QTest::mouseClick(Control(window, 1), Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(data->GetSelectedFreq(), Schedule::Weekly);
    // TimeOfDay reduces the stored time to seconds since midnight: 08:00 is 28800, and 11:30 below
    // is 39600 + 1800 = 41400.
    EXPECT_EQ(Schedule::TimeOfDay(data->GetEntry(Schedule::Weekly)->startTime), 8u * 3600);
    EXPECT_EQ(Schedule::TimeOfDay(data->GetEntry(Schedule::Weekly)->endTime), 11u * 3600 + 1800);
    EXPECT_TRUE(data->IsWaitEnabled(Schedule::Weekly));
    EXPECT_EQ(data->GetWaitMinutes(Schedule::Weekly), 45);
    // The wait entered for Weekly must not spill over to a frequency that was only visited.
    EXPECT_FALSE(data->IsWaitEnabled(Schedule::Daily));
    for (int freq = 0; freq < Schedule::kFreqCount; ++freq) EXPECT_FALSE(data->IsDone(freq)) << freq;
}

// Cancel leaves the added tests in the object (the caller reloads) and the done flags set.
TEST_F(ScrSchedDiagDlgTest, CancelLeavesAddedTestsUntilTheCallerReloads)
{
    data->SetDone(Schedule::Monthly, true);
    // Saves the schedule while it has no tests, which gives the reload at the end a state to
    // return to.
    ASSERT_TRUE(data->Save(CFileSpec()));
    const bool ok = Run([&](Dlg& dialog, QWidget* window) {
        // The list is empty, so the selected row is the empty one and the new test becomes the
        // first entry.
        ChooseTemplate(dialog, "B.SVT");
        QTest::mouseClick(Control(window, Dlg::kAddTest), Qt::LeftButton);
        QTest::mouseClick(Control(window, 2), Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    // Add wrote straight into the schedule object and Cancel does not undo it.
    EXPECT_EQ(TestNames(*data, Schedule::Monthly), std::vector<std::string>{"B.SVT"});
    EXPECT_TRUE(data->IsDone(Schedule::Monthly));
    // Loading replaces the contents with the saved ones, and the added test is gone. A caller that
    // goes on using the object after Cancel needs this step.
    data->Load(CFileSpec(), 3);
    EXPECT_TRUE(TestNames(*data, Schedule::Monthly).empty());
}

}  // namespace VESTRA_TEST_FILE
