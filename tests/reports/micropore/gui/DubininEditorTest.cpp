// The Dubinin options editor and its plot-option pages on their real forms (offscreen):
// one analysis always stays on, the page list follows the Astakhov analysis, the exponent
// field keeps its range and is off while the exponent is searched, the distribution plot
// keeps its point or its line, a page opened twice is brought forward, and a restricted
// user gets every field disabled.
#include "reports/micropore/gui/DubininEditor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include "core/units/BaseUnits.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/gui/DubininEditorIds.h"
#include "reports/micropore/gui/DubininPlotEditors.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"
#include "ui/fields/VXField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace dubinin_editor;

class DubininEditorTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    // The base units are reached through a global accessor, so they are reset in case an earlier
    // test changed them.
    DubininEditorTest() { GetBaseUnits().RestoreDefaults(); }
    // The windows go before the report type they edit.
    ~DubininEditorTest() override
    {
        delete frame;
        // Qt returns the list of subwindows by value, so deleting them while looping does not
        // disturb the loop.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        // Runs the deletions that Qt has only queued, while the report is still alive; members are
        // destroyed after this body ends.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Replaces any editor opened earlier. The report is shared, not copied, so a test sets its
    // fields before calling this and reads the user's changes from it afterwards.
    DubininEditor* Open(unsigned int templateId = CDubininReportType::kEditorTemplate)
    {
        delete frame;
        frame = new CVXViewFrame;
        frame->resize(760, 640);
        editor = new DubininEditor(templateId, report, frame);
        editor->resize(740, 620);
        EXPECT_TRUE(testgui::ShowActive(frame));
        return editor;
    }
    QWidget* Control(int id) const { return editor->GetDlgItem(id); }
    // Returns void because ASSERT_NE needs that. A failed assertion leaves only this function, and
    // the calling test goes on.
    static void Click(QWidget* control)
    {
        auto* button = qobject_cast<QAbstractButton*>(control);
        ASSERT_NE(button, nullptr);
        // As the user's click does: the button toggles, then reports the click.
        button->click();
    }

    CDubininReportType report{nullptr, 0};
    // Must be null or point to a live frame, as both Open and the destructor delete it.
    CVXViewFrame* frame = nullptr;
    DubininEditor* editor = nullptr;
};

}  // namespace

// Starts with Astakhov on and Radushkevich off and clears whichever is on, twice. Each time the
// other takes over, in the report and in its check box, so the two never end up both off.
TEST_F(DubininEditorTest, ClearingTheLastAnalysisTurnsTheOtherOn)
{
    Open();
    ASSERT_EQ(report.methodSelection[DUBAstakhov], 1);
    ASSERT_EQ(report.methodSelection[DUBRadushkevich], 0);
    Click(Control(AstakhovCheck));
    EXPECT_EQ(report.methodSelection[DUBAstakhov], 0);
    EXPECT_EQ(report.methodSelection[DUBRadushkevich], 1);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(RadushkevichCheck))->isChecked());
    Click(Control(RadushkevichCheck));
    EXPECT_EQ(report.methodSelection[DUBAstakhov], 1);
    EXPECT_EQ(report.methodSelection[DUBRadushkevich], 0);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(AstakhovCheck))->isChecked());
}

TEST_F(DubininEditorTest, PageListShowsTheDistributionOnlyWithTheAstakhovAnalysis)
{
    // The fourth value has no row of its own: the list shows three pages, and their check marks
    // follow the first three values.
    report.reportSelection = {1, 0, 1, 0};
    Open();
    CVXCheckListBoxField* pages = editor->GetPageList();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->GetCount(), 3);
    EXPECT_TRUE(pages->IsItemChecked(0));
    EXPECT_FALSE(pages->IsItemChecked(1));
    EXPECT_TRUE(pages->IsItemChecked(2));
    // Radushkevich has to be switched on first. In the reverse order, clearing Astakhov would turn
    // Radushkevich on by itself, and the second click would clear it and bring Astakhov back,
    // leaving three pages.
    Click(Control(RadushkevichCheck));
    Click(Control(AstakhovCheck));
    EXPECT_EQ(pages->GetCount(), 2);
    Click(Control(AstakhovCheck));
    EXPECT_EQ(pages->GetCount(), 3);
}

TEST_F(DubininEditorTest, ExponentFieldKeepsItsRangeAndIsOffWhileSearched)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open();
    ASSERT_EQ(report.methodSelection[DUBOptimizeExponent], 1);
    EXPECT_FALSE(Control(ExponentEdit)->isEnabled());
    // The search for the exponent is on by default, so this click turns it off and frees the
    // field.
    Click(Control(OptimizeCheck));
    EXPECT_EQ(report.methodSelection[DUBOptimizeExponent], 0);
    EXPECT_TRUE(Control(ExponentEdit)->isEnabled());
    struct SCase {
        const char* text;
        double stored;
    };
    for (const SCase& c : {SCase{"1.0", 1.0}, SCase{"9.9999", 9.9999}, SCase{"3.5", 3.5}}) {
        auto* edit = qobject_cast<QLineEdit*>(Control(ExponentEdit));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(c.text));
        // Setting the text from code does not finish an edit as leaving the field would, so the
        // value is committed explicitly.
        editor->FindField(ExponentEdit)->Commit();
        EXPECT_DOUBLE_EQ(report.astakhovExponent[0], c.stored) << c.text;
    }
    // Just outside the range of 1.0 to 9.9999. The checks ask only that the stored exponent stays
    // within the limits, and leave open whether it is the nearest limit or the previous 3.5.
    for (const char* text : {"0.5", "10"}) {
        qobject_cast<QLineEdit*>(Control(ExponentEdit))->setText(QString::fromUtf8(text));
        editor->FindField(ExponentEdit)->Commit();
        EXPECT_GE(report.astakhovExponent[0], 1.0) << text;
        EXPECT_LE(report.astakhovExponent[0], 9.9999) << text;
    }
}

TEST_F(DubininEditorTest, DistributionPlotKeepsItsPointOrItsLine)
{
    // Kept in the fixture's member so that the destructor deletes it before the report.
    frame = new CVXViewFrame;
    frame->resize(500, 400);
    auto* page = new DubininPlotEditor(kDistributionPlotTemplate, report, frame);
    ASSERT_TRUE(testgui::ShowActive(frame));
    Click(page->GetDlgItem(PointCheck));
    EXPECT_FALSE(report.distributionPlot.GetFlag(kPlotFirstCurves));
    // With the points off, the line is all that is left, so this click is refused and the box
    // stays checked. Unlike the two analyses, the other choice is not switched on instead. Once
    // the points are back, the same click does clear the line.
    Click(page->GetDlgItem(LineCheck));
    EXPECT_TRUE(report.distributionPlot.GetFlag(kPlotSecondCurves));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(page->GetDlgItem(LineCheck))->isChecked());
    Click(page->GetDlgItem(PointCheck));
    EXPECT_TRUE(report.distributionPlot.GetFlag(kPlotFirstCurves));
    Click(page->GetDlgItem(LineCheck));
    EXPECT_TRUE(report.distributionPlot.GetFlag(kPlotFirstCurves));
    EXPECT_FALSE(report.distributionPlot.GetFlag(kPlotSecondCurves));
}

TEST_F(DubininEditorTest, PlotPageOpenedTwiceIsBroughtForward)
{
    documents.push_back(CreateGasAdsSample(Manager(), Spec("p.SMP"), 4));
    CGasAdsSample* sample = documents.back().get();
    // A real sample window is needed here, since the plot pages open as its children and are
    // counted there.
    auto* window = new CContainer(sample, false);
    ASSERT_TRUE(window->CreateFrame());
    window->GetSubWindow()->show();
    auto* options = new DubininEditor(CDubininReportType::kEditorTemplate, report, window);
    options->OpenPageOptions(1);
    EXPECT_EQ(window->GetChildCount(), 1);
    EXPECT_GE(window->FindChild(static_cast<int>(kIsoPlotTemplate)), 0);
    // The second request finds the open page, so the count stays at 1; a different page raises it
    // to 2.
    options->OpenPageOptions(1);
    EXPECT_EQ(window->GetChildCount(), 1);
    options->OpenPageOptions(2);
    EXPECT_EQ(window->GetChildCount(), 2);
    // Page 3 adds no child.
    options->OpenPageOptions(3);
    EXPECT_EQ(window->GetChildCount(), 2);
}

TEST_F(DubininEditorTest, RestrictedUserGetsEveryFieldDisabled)
{
    // The subsystem is global, so the current one is remembered and put back at the end for the
    // tests that follow.
    CFileSubsystem* saved = GetFileSubsystem();
    const std::string path = (program.Path() / "restricted.INI").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // subsystem is given its path.
    std::ofstream(path) << "[private]\nRestrictUser=1\n";
    const CFileSpec settings(CStr::FromUtf8(path));
    auto subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
    subsystem->BuildDirectoryInfoTable();
    SetFileSubsystem(subsystem.get());
    ASSERT_TRUE(GetFileSubsystem()->IsRestricted());
    // Opened only after the restricted subsystem is in place, so that the editor is built under
    // the restriction.
    Open();
    for (int id : {AstakhovCheck, RadushkevichCheck, OptimizeCheck, ExponentEdit, RadushkevichLower, AstakhovUpper,
                   PageList, PageOptionsButton, PressureRangeButton})
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    delete frame;
    // Without this the fixture's destructor would delete the frame a second time.
    frame = nullptr;
    // Put back before the local subsystem is destroyed at the end of the test, or the global
    // pointer would be left dangling.
    SetFileSubsystem(saved);
}

}  // namespace VESTRA_TEST_FILE
