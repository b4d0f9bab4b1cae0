// The DFT option editor on its real forms (offscreen): a restricted user gets every field
// disabled; the page list shows the pages without raising events and a toggled mark
// switches exactly that page; the page options button follows whether the page has
// options; the dual sample is chosen, cleared (7389, its controls off, the fits thrown
// away) and opened (an open window brought forward); model and smoothing changes throw
// the fits or the last candidate away.
#include "reports/poresize/gui/DFTReportEditor.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "calc/dft/gui/DFTRegularizationEdit.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSubReports.h"
#include "storage/gui/container/DocumentWindows.h"
#include "tests/reports/poresize/gui/DFTEditorFixture.h"
#include "ui/events/Event.h"
#include "ui/fields/VXField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"

namespace VESTRA_TEST_FILE {

namespace {

using dft_editor_test::DFTEditorTest;

// The editor with the file selector's answer given by the test.
class CAnsweredEditor : public CDFTReportEditor {
public:
    using CDFTReportEditor::CDFTReportEditor;
    // An empty answer plays the cancelled dialog: it returns false and leaves the path untouched.
    // The call is counted either way, so a test can tell a cancelled selector from one that was
    // never shown.
    bool ChooseDualSampleFile(CStr& path) override
    {
        ++asked;
        if (answer.IsEmpty())
            return false;
        path = answer;
        return true;
    }
    CStr answer;
    int asked = 0;
};

class DFTReportEditorTest : public DFTEditorTest {
protected:
    // Adds an isotherm only when there is none, so opening several reports in one test keeps the
    // same sample. The editor member then points at the latest one, and the earlier ones live on
    // in their windows.
    CAnsweredEditor& Open(std::uint16_t number)
    {
        if (run.samples.empty())
            run.AddIsotherm();
        CDFTReportType& report = run.Report(number);
        editor = new CAnsweredEditor(report.GetEditorTemplateId(), report, &Window());
        QApplication::processEvents();
        return *editor;
    }
    QListWidget* List() const { return qobject_cast<QListWidget*>(editor->GetDlgItem(120)); }
    // Asks the field first and falls back on the plain control. An id that has neither counts as
    // disabled, so only a true answer proves that the control exists.
    bool Enabled(int id) const
    {
        if (const CVXField* field = editor->FindField(id))
            return field->IsEnabled();
        const QWidget* control = editor->GetDlgItem(id);
        return control != nullptr && control->isEnabled();
    }
    // The assertion leaves this helper only: the test goes on after a missing button, with the
    // failure recorded.
    void Click(int id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(editor->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Fits for the sample and three candidates.
    void Compute(CDFTReportType& report)
    {
        // Starts from empty lists, so the one call below has to produce a result. Without it a
        // later check that the fits were dropped would prove nothing.
        report.ClearResults();
        ASSERT_TRUE(report.DoInitReport(run.list, 1));
        ASSERT_GT(report.GetResultCount(), 0u);
    }

public:
    // Public because a test body is a derived class, and C++ does not let it form a pointer to a
    // protected member through the base class name. A null counter means that events are ignored.
    int CountEvent(zEvent*)
    {
        if (m_events != nullptr)
            ++*m_events;
        return 0;
    }

protected:
    CAnsweredEditor* editor = nullptr;
    // Points at a local of the running test, which must set it back to null before that local
    // goes.
    int* m_events = nullptr;
};

}  // namespace

TEST_F(DFTReportEditorTest, RestrictedUserSeesEveryFieldDisabled)
{
    for (const bool restricted : {true, false}) {
        for (const std::uint16_t number : {118, 119, 125}) {
            // The subsystem is replaced before the editor is built, and NewWindow gives every
            // editor a container of its own.
            Restrict(restricted);
            NewWindow();
            Open(number);
            // Makes sure that there are fields to look at, since a count of zero enabled ones
            // would otherwise pass on an empty form.
            ASSERT_GT(editor->GetFieldCount(), 5) << number;
            int enabled = 0;
            for (int i = 0; i < editor->GetFieldCount(); ++i)
                enabled += editor->GetField(i)->IsEnabled() ? 1 : 0;
            // Restricted means no field at all is enabled. For the normal user only two ids are
            // checked, because other fields can be off for reasons of their own, such as a dual
            // sample that is not chosen.
            if (restricted)
                EXPECT_EQ(enabled, 0) << number;
            else
                EXPECT_TRUE(Enabled(120) && Enabled(10010)) << number;
        }
    }
}

TEST_F(DFTReportEditorTest, PageListShowsThePagesWithoutEvents)
{
    CDFTReportEditor& opened = Open(118);
    CBaseReportList& pages = opened.GetReport().GetSubReports();
    // Switched off in the report behind the editor's back, so that the refilled list has one
    // unmarked row to show.
    pages.GetAt(2)->SetSelected(false);
    int events = 0;
    CVXCheckListBoxField* list = opened.GetPageList();
    ASSERT_NE(list, nullptr);
    // Registered after the editor was built, so only events raised by the FillPageList call below
    // are counted.
    list->Register(kEventCheckToggled, this, &DFTReportEditorTest::CountEvent, 0);
    list->Register(kEventSelChange, this, &DFTReportEditorTest::CountEvent, 0);
    m_events = &events;
    opened.FillPageList();
    EXPECT_EQ(events, 0);
    ASSERT_EQ(List()->count(), pages.GetCount());
    for (int i = 0; i < List()->count(); ++i) {
        EXPECT_EQ(List()->item(i)->text().toStdString(), pages.GetAt(static_cast<std::uint16_t>(i))->GetName().ToUtf8());
        EXPECT_EQ(List()->item(i)->checkState() == Qt::Checked, i != 2) << i;
    }
    // The registration outlives this body, while the local counter does not; closing the windows
    // later must not write to it.
    m_events = nullptr;
}

TEST_F(DFTReportEditorTest, ToggledMarkSwitchesThatPageOnly)
{
    CDFTReportEditor& opened = Open(118);
    CBaseReportList& pages = opened.GetReport().GetSubReports();
    // Row 0 is current while row 3 is toggled, which shows that the mark's own row decides and not
    // the selected one.
    List()->setCurrentRow(0);
    List()->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(pages.GetAt(3)->IsSelected());
    EXPECT_TRUE(pages.GetAt(0)->IsSelected());
    List()->item(3)->setCheckState(Qt::Checked);
    EXPECT_TRUE(pages.GetAt(3)->IsSelected());
}

TEST_F(DFTReportEditorTest, PageOptionsButtonOnlyForResultGraphsAndPoreTable)
{
    for (const std::uint16_t number : {118, 119}) {
        CDFTReportEditor& opened = Open(number);
        const CBaseReportList& pages = opened.GetReport().GetSubReports();
        int withOptions = 0;
        for (std::uint16_t i = 0; i < pages.GetCount(); ++i) {
            // The button must follow the selection at once: no events are processed before the
            // check.
            opened.GetPageList()->SetCurSel(i);
            const CBaseReport* page = pages.GetAt(i);
            const bool expected = dynamic_cast<const CDFTResultGraph*>(page) != nullptr ||
                                  dynamic_cast<const CDFTPoreResultTable*>(page) != nullptr;
            EXPECT_EQ(Enabled(121), expected) << number << " page " << i;
            withOptions += expected ? 1 : 0;
        }
        // At least one page with options and one without must have been seen, or the comparison
        // above would have tested only one side.
        EXPECT_GT(withOptions, 0);
        EXPECT_LT(withOptions, pages.GetCount());
        NewWindow();
    }
}

TEST_F(DFTReportEditorTest, ClearingTheDualSampleShowsNoneAndDropsTheFits)
{
    const CStr file = WriteDualSample();
    run.AddIsotherm();
    run.Report(125).SetDualSampleFile(file);
    editor = new CAnsweredEditor(5467, run.Report(125), &Window());
    // Read straight after construction, so the constructor itself has to load the description from
    // the file.
    EXPECT_EQ(editor->FindField(129)->GetText().ToUtf8(), "Dual sample");
    for (int id : {126, 128, 143, 145})
        EXPECT_TRUE(Enabled(id)) << id;
    // Puts fits into the report, so that clearing the sample has something to throw away.
    Compute(run.Report(125));

    Click(126);
    EXPECT_TRUE(run.Report(125).GetDualSampleFile().IsEmpty());
    // Compared with the loaded string resource and not with fixed wording.
    EXPECT_EQ(editor->FindField(129)->GetText().ToUtf8(), CStr(7389).ToUtf8());
    for (int id : {126, 128, 143, 145})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(run.Report(125).HasNoResults());
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(DFTReportEditorTest, CancelledSelectorChangesNothing)
{
    const CStr file = WriteDualSample();
    run.AddIsotherm();
    CDFTReportType& dual = run.Report(125);
    dual.SetDualSampleFile(file);
    editor = new CAnsweredEditor(5467, dual, &Window());
    Compute(dual);
    // Reset so that the flag tells only what the click does.
    editor->SetModified(false);
    Click(125);
    // The selector really was asked, so the unchanged state below comes from cancelling.
    EXPECT_EQ(editor->asked, 1);
    EXPECT_EQ(dual.GetDualSampleFile(), file);
    EXPECT_FALSE(dual.HasNoResults());
    EXPECT_FALSE(editor->IsModified());

    // A chosen file is taken, shown and starts the fits over.
    editor->answer = WriteDualSample("second.SMP");
    Click(125);
    EXPECT_EQ(dual.GetDualSampleFile(), editor->answer);
    EXPECT_TRUE(dual.HasNoResults());
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(DFTReportEditorTest, OpeningAnOpenDualSampleActivatesItsWindow)
{
    const CStr file = WriteDualSample();
    run.AddIsotherm();
    run.Report(125).SetDualSampleFile(file);
    editor = new CAnsweredEditor(5467, run.Report(125), &Window());
    Click(128);
    // Found by file path, the same identity by which the second click has to recognise the open
    // window.
    CContainer* shown = FindDocumentWindow(CFileSpec(file));
    ASSERT_NE(shown, nullptr);
    const int windows = static_cast<int>(area.subWindowList().size());
    // Moves the focus back to the editor's window; otherwise the sample would still be active and
    // the second click would prove nothing.
    area.setActiveSubWindow(Window().GetSubWindow());
    Click(128);
    EXPECT_EQ(area.activeSubWindow(), shown->GetSubWindow());
    EXPECT_EQ(static_cast<int>(area.subWindowList().size()), windows);
}

TEST_F(DFTReportEditorTest, ModelAndSmoothingChangesDropFits)
{
    CDFTReportEditor& opened = Open(118);
    CDFTReportType& report = opened.GetReport();
    // With the interactive mode on, each DoInitReport call makes one fit: the first gives the
    // result and the next three give candidates.
    report.SetInteractive(true);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(report.DoInitReport(run.list, 1));
    ASSERT_EQ(report.GetCandidateCount(), 3u);
    EXPECT_EQ(opened.NotifyValueChanged(), 1);
    // Only the last candidate goes, 3 down to 2, and the isotherm's result is kept; a model change
    // then empties both lists.
    EXPECT_EQ(report.GetCandidateCount(), 2u);
    EXPECT_EQ(report.GetResultCount(), 1u);
    EXPECT_EQ(opened.NotifyModelChanged(), 1);
    EXPECT_TRUE(report.HasNoResults());
    // This editor answers 0 here, unlike the two notifications above, which return 1.
    EXPECT_EQ(opened.NotifyCandidateChosen(), 0);
    report.SetInteractive(false);
}

}  // namespace VESTRA_TEST_FILE
