// The Horvath-Kawazoe editors on their real forms (offscreen): the interaction parameter's
// choice and display by geometry, the entered parameter's range, the part list carrying
// each part's number, and the plot editor's lists, reset and unbound x range.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/poresize/HKCalc.h"
#include "core/units/BaseUnits.h"
#include "reports/fits/HKPhysicalParams.h"
#include "platform/gui/grid/GridControlClass.h"
#include "reports/micropore/HKPlotData.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/gui/HKAdsOptionsEditor.h"
#include "reports/micropore/gui/HKEditor.h"
#include "reports/micropore/gui/HKPlotEditor.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/fields/VXField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

// Opens the editors on offscreen frames and drives them by clicks, field values and combo choices,
// checking both the widgets and the report data behind them. Open makes a report with its defaults
// and a CHKEditor on it. The plot fixture adds an HKPlotEditor for that report's first plot in a
// second frame, with the first editor as owner, so kind changes must reach both. The options
// fixture runs a modal dialog over the same report's adsorbent table and compares the table's
// written bytes before and after. Plot or table values a test sets directly need an explicit
// reload before the form is read.
void Click(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

class HKEditorsTest : public ::testing::Test {
protected:
    // The base units are reached through a global accessor and outlast a test, so they are reset
    // both here and in the destructor. Otherwise units changed by one test would alter the numbers
    // the next one reads.
    HKEditorsTest()
    {
        testgui::EnsureDialogFonts();
        GetBaseUnits().RestoreDefaults();
    }
    ~HKEditorsTest() override
    {
        // This body runs before the members are destroyed, so the frames, with the editors built
        // on them, go while the reports those editors refer to still exist.
        for (CVXViewFrame* frame : frames)
            delete frame;
        GetBaseUnits().RestoreDefaults();
    }
    // The fixture keeps ownership of the frame and deletes it at the end, so a caller must not
    // delete it.
    CVXViewFrame* Frame()
    {
        frames.push_back(new CVXViewFrame);
        frames.back()->resize(700, 600);
        return frames.back();
    }
    // May be called several times in one test: report then points to the newest report, while
    // earlier ones stay alive in reports because their editors are still open. The modified mark
    // is cleared last, so a later IsModified tells only of the test's own steps.
    CHKEditor* Open()
    {
        reports.push_back(std::make_unique<CHKReportType>(nullptr, 0));
        report = reports.back().get();
        report->SetDefaults();
        CVXViewFrame* frame = Frame();
        auto* editor = new CHKEditor(CHKReportType::kEditorTemplate, *report, frame);
        EXPECT_TRUE(testgui::ShowActive(frame));
        editor->SetModified(false);
        return editor;
    }
    // A missing or non-label control gives "(none)", so the comparison fails with readable text
    // instead of dereferencing null.
    static std::string LabelText(CHKEditor& editor, int id)
    {
        auto* label = qobject_cast<QLabel*>(editor.GetDlgItem(id));
        return label != nullptr ? label->text().toStdString() : "(none)";
    }
    std::vector<std::unique_ptr<CHKReportType>> reports;
    CHKReportType* report = nullptr;
    std::vector<CVXViewFrame*> frames;
};

TEST_F(HKEditorsTest, TheSphereDisablesTheParameterChoice)
{
    CHKEditor* editor = Open();
    struct SStep {
        int clicked;
        bool choiceEnabled;
    };
    // The sphere comes both first and between the other two geometries, so the choice is seen to
    // be disabled and enabled again, not just to start out right.
    for (const SStep s : {SStep{11223, false}, SStep{11221, true}, SStep{11223, false}, SStep{11222, true}}) {
        SCOPED_TRACE(s.clicked);
        Click(editor->GetDlgItem(s.clicked));
        // The three buttons have consecutive ids, so 11221, 11222 and 11223 stand for geometries
        // 0, 1 and 2.
        EXPECT_EQ(report->GetPoreGeometry(), s.clicked - 11221);
        EXPECT_EQ(editor->GetDlgItem(11204)->isEnabled(), s.choiceEnabled);
        EXPECT_EQ(editor->GetDlgItem(11205)->isEnabled(), s.choiceEnabled);
    }
}

TEST_F(HKEditorsTest, TheComputedParameterShowsAndTheEnteredOneTakesItsField)
{
    // The expected texts use a decimal point, so the locale is fixed before the editor formats
    // anything.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CHKEditor* editor = Open();
    // The factory adsorbent 2 with "N2": 2.8425807965739134e-43.
    EXPECT_EQ(LabelText(*editor, 11206), "2.84e-43");
    EXPECT_TRUE(editor->GetDlgItem(11206)->isEnabled());
    EXPECT_FALSE(editor->GetDlgItem(11213)->isEnabled());
    Click(editor->GetDlgItem(11205));
    EXPECT_EQ(report->GetIPSelection(), 1);
    EXPECT_TRUE(editor->GetDlgItem(11213)->isEnabled());
    EXPECT_FALSE(editor->GetDlgItem(11206)->isEnabled());
    // Back to computed: the display is written again at once, for the adsorbent in use now.
    CHKPhysicalParams& parameters = report->GetPhysicalParameters();
    parameters.SetCurrent(0);
    char expected[32];
    // The format matches the editor's display. "2.84e-43" already fills the width of 8, so no
    // leading blanks enter the comparison.
    std::snprintf(expected, sizeof expected, "%8.2e",
                  HKInteractionParameter(parameters.GetAtOrCurrent(-1), parameters.FindByName(CStr(u"N2"))));
    // If both adsorbents rounded to the same text, a label that was never rewritten would pass the
    // check below.
    ASSERT_NE(std::string(expected), "2.84e-43");
    Click(editor->GetDlgItem(11204));
    EXPECT_EQ(LabelText(*editor, 11206), expected);
    EXPECT_TRUE(editor->GetDlgItem(11206)->isEnabled());
}

TEST_F(HKEditorsTest, TheEnteredParameterKeepsToItsRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CHKEditor* editor = Open();
    auto* field = dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(11213));
    ASSERT_NE(field, nullptr);
    struct SCase {
        const char* text;
        int error;
    };
    // The cases close in on both limits: 1e-47 is refused and 1e-46 accepted at the lower end,
    // 9.99e-40 accepted and 1e-39 refused at the upper end. An expected error of 0 means the text
    // is accepted.
    for (const SCase c : {SCase{"1e-39", CVXField::kErrorRange}, SCase{"1e-47", CVXField::kErrorRange},
                          SCase{"9.99e-40", 0}, SCase{"1e-46", 0}, SCase{"3.5e-43", 0}}) {
        SCOPED_TRACE(c.text);
        // Setting the text from code does not finish an edit as leaving the field would, so the
        // test calls Validate itself.
        qobject_cast<QLineEdit*>(editor->GetDlgItem(11213))->setText(c.text);
        EXPECT_EQ(field->Validate(), c.error);
    }
}

TEST_F(HKEditorsTest, ThePartListCarriesEachPartsNumber)
{
    struct SCase {
        int firstKind;
        int secondKind;
        std::vector<int> parts;  // the items' part numbers
    };
    // Part 0 is in the list in each case, and the plots at index 0 and 1 are parts 1 and 2. A kind
    // without an item closes the gap in the rows but not in the numbers: with kinds 9 and
    // HKDerivative, row 1 carries part 2.
    const SCase cases[] = {
        {HKCumulativeVolume, HKDerivative, {0, 1, 2}},
        {9, HKDerivative, {0, 2}},  // no item for an unknown kind: the second plot keeps number 2
        {HKDerivative, 0, {0, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.firstKind);
        CHKEditor* editor = Open();
        report->GetPlot(0).graphKind = c.firstKind;
        report->GetPlot(1).graphKind = c.secondKind;
        // Clearing every selection first means that a 1 found later can only come from the mark
        // set below.
        for (int part = 0; part < CHKEditor::kPartCount; ++part)
            report->SetReportSelection(part, 0);
        // The kinds were written straight into the report after the editor had filled its list, so
        // the list must be rebuilt before its rows are counted.
        editor->RebuildPartList();
        auto* list = qobject_cast<QListWidget*>(editor->GetDlgItem(CHKEditor::kPartList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), static_cast<int>(c.parts.size()));
        // Toggling the last item's mark (the selection elsewhere) sets its own part only.
        list->setCurrentRow(0);
        list->item(list->count() - 1)->setCheckState(Qt::Checked);
        // For the parts {0, 2} the mark was set in row 1, yet part 2 must become 1 and part 1 stay
        // 0. A handler that took the row for the part, or used the current row, would fail here.
        for (int part = 0; part < CHKEditor::kPartCount; ++part)
            EXPECT_EQ(report->GetReportSelection(part), part == c.parts.back() ? 1 : 0) << part;
        EXPECT_TRUE(editor->IsModified());
        for (std::size_t i = 0; i < c.parts.size(); ++i)
            EXPECT_EQ(static_cast<int>(editor->GetPartList()->GetItemData(static_cast<int>(i))), c.parts[i]);
    }
}

class HKPlotEditorTest : public HKEditorsTest {
protected:
    HKPlotEditor* OpenPlot(int kind, int secondary)
    {
        owner = Open();
        // The kind and the overlay are set before the plot editor is built, so it opens on them,
        // and the owner's list is rebuilt to name the plot by that kind.
        report->GetPlot(0).graphKind = kind;
        report->GetPlot(0).overlaySelection = secondary;
        owner->RebuildPartList();
        CVXViewFrame* frame = Frame();
        auto* editor = new HKPlotEditor(HKPlotEditor::kTemplate, 5144, nullptr, report->GetPlot(0), *owner, frame,
                                        report->GetFileSpec());
        EXPECT_TRUE(testgui::ShowActive(frame));
        return editor;
    }
    // Returns the item data in list order, so a comparison checks order as well as content. A
    // missing combo gives an empty list and a failed comparison, not a crash.
    static std::vector<int> Kinds(HKPlotEditor& editor, int id)
    {
        std::vector<int> kinds;
        auto* combo = qobject_cast<QComboBox*>(editor.GetDlgItem(id));
        for (int i = 0; combo != nullptr && i < combo->count(); ++i)
            kinds.push_back(combo->itemData(i).toInt());
        return kinds;
    }
    CHKEditor* owner = nullptr;
};

TEST_F(HKPlotEditorTest, TheSecondaryListFollowsTheDataKind)
{
    HKPlotEditor* editor = OpenPlot(HKCumulativeVolume, HKDerivative);
    EXPECT_EQ(Kinds(*editor, HKPlotEditor::kDataKind), (std::vector<int>{2, 3}));
    // The secondary list leaves out the data kind in use: 2 is absent here, and after the switch
    // to the derivative 3 is absent and 2 stands in its place.
    EXPECT_EQ(Kinds(*editor, HKPlotEditor::kSecondaryKind), (std::vector<int>{0, 1, 7, 3, 4, 5, 6}));
    auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(HKPlotEditor::kDataKind));
    combo->setCurrentIndex(combo->findData(HKDerivative));
    EXPECT_EQ(report->GetPlot(0).graphKind, HKDerivative);
    // The overlay was the derivative, which has just become the data kind, so it falls back to 0.
    EXPECT_EQ(report->GetPlot(0).overlaySelection, 0) << "the secondary kind may not be the data kind";
    EXPECT_EQ(Kinds(*editor, HKPlotEditor::kSecondaryKind), (std::vector<int>{0, 1, 7, 2, 4, 5, 6}));
    // The owner's list names the plot by its new kind.
    auto* list = qobject_cast<QListWidget*>(owner->GetDlgItem(CHKEditor::kPartList));
    // Row 1 is the first plot, since row 0 holds part 0. String 5797 is its name under the
    // cumulative kind, which the cancel test expects to come back.
    EXPECT_NE(list->item(1)->text().toStdString(), CStr(5797).ToUtf8());
}

TEST_F(HKPlotEditorTest, TheXMaximumMayLieBelowTheXMinimum)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    HKPlotEditor* editor = OpenPlot(HKCumulativeVolume, 0);
    report->GetPlot(0).SetFlag(kPlotXAutomatic, false);
    // The automatic flag was cleared in the plot itself, behind the form, so the fields are loaded
    // again before values are set in them.
    editor->LoadFields();
    auto* minimum = dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(HKPlotEditor::kXMinimum));
    auto* maximum = dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(HKPlotEditor::kXMaximum));
    ASSERT_NE(minimum, nullptr);
    ASSERT_NE(maximum, nullptr);
    minimum->SetValue(50.0);
    // The minimum is already 50, so 20 arrives as a maximum below it. Both must reach the plot as
    // given, neither swapped nor refused.
    maximum->SetValue(20.0);
    EXPECT_EQ(report->GetPlot(0).GetMinimum().X(), 50.0);
    EXPECT_EQ(report->GetPlot(0).GetMaximum().X(), 20.0);
    EXPECT_FALSE(maximum->HasError());
}

TEST_F(HKPlotEditorTest, OneDisplayFlagStaysOnAndCancelRestoresThePlot)
{
    HKPlotEditor* editor = OpenPlot(HKCumulativeVolume, 1);
    report->GetPlot(0).SetFlag(kPlotSecondCurves, false);
    report->GetPlot(0).SetFlag(kPlotFirstCurves, true);
    editor->LoadFields();
    // The first flag is the only one on, so switching it off must switch the second one on: the
    // plot is never left with neither.
    Click(editor->GetDlgItem(HKPlotEditor::kFirstFlag));
    EXPECT_FALSE(report->GetPlot(0).GetFlag(kPlotFirstCurves));
    EXPECT_TRUE(report->GetPlot(0).GetFlag(kPlotSecondCurves));
    auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(HKPlotEditor::kDataKind));
    combo->setCurrentIndex(combo->findData(HKDerivative));
    // The revert must undo the kind in the plot and also rename the plot in the owner's list,
    // which the combo change had altered.
    editor->RevertChanges();
    EXPECT_EQ(report->GetPlot(0).graphKind, HKCumulativeVolume);
    EXPECT_EQ(report->GetPlot(0).overlaySelection, 1);
    auto* list = qobject_cast<QListWidget*>(owner->GetDlgItem(CHKEditor::kPartList));
    EXPECT_EQ(list->item(1)->text().toStdString(), CStr(5797).ToUtf8());
}

}  // namespace

namespace {

// The adsorptive-options dialog run modally from the options page.
class HKAdsOptionsTest : public HKEditorsTest {
protected:
    // Runs the dialog over the report's table; its answer.
    bool Run(std::uint16_t computed, std::function<void(HKAdsOptionsEditor&, QWidget*)> steps)
    {
        // The steps run while RunModal is waiting, and each run in these tests ends by pressing OK
        // or Cancel, which gives RunModal its answer: true for OK, false for Cancel.
        HKAdsOptionsEditor dialog(nullptr, report->GetPhysicalParameters(), computed);
        return testgui::RunWhileModal([&] { return dialog.RunModal(); },
                                      [&](QWidget* modal) { steps(dialog, modal); });
    }
    static QLineEdit* Edit(QWidget* modal, int id)
    {
        for (QLineEdit* edit : modal->findChildren<QLineEdit*>())
            if (edit->property("controlId").toInt() == id || edit->objectName() == QString::number(id))
                return edit;
        return nullptr;
    }
    // The caption must match exactly, and with no match nothing is pressed.
    static void Press(QWidget* modal, const char* text)
    {
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text() == text)
                QTest::mouseClick(button, Qt::LeftButton);
    }
    // Comparing the written bytes covers every value that Write puts out, without a list of fields
    // to keep up to date here.
    std::vector<std::uint8_t> Stored() const
    {
        std::ostringstream out;
        report->GetPhysicalParameters().Write(out);
        const std::string bytes = out.str();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
};

}  // namespace

TEST_F(HKAdsOptionsTest, AnEnteredParameterLeavesOnlyTheDiametersEditable)
{
    Open();
    for (const std::uint16_t computed : {std::uint16_t{0}, std::uint16_t{1}}) {
        SCOPED_TRACE(computed);
        Run(computed, [&](HKAdsOptionsEditor& dialog, QWidget* modal) {
            // With 0, the entered parameter, these six controls are greyed; with 1, the computed
            // one, they are free. The four diameter controls below stay enabled in both runs.
            for (int id : {11254, 11240, 11251, 11267, 11330, 11333})
                EXPECT_EQ(dialog.GetDlgItem(id)->isEnabled(), computed != 0) << id;
            for (int id : {11233, 11236, 11262, 11265})
                EXPECT_TRUE(dialog.GetDlgItem(id)->isEnabled()) << id;
            Press(modal, "Cancel");
        });
    }
}

TEST_F(HKAdsOptionsTest, SwitchingTheAdsorbentKeepsTheEditsAndCancelPutsTheTableBack)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open();
    CHKPhysicalParams& table = report->GetPhysicalParameters();
    // The current entry is chosen before the bytes are taken, so the choice belongs to the state
    // that Cancel has to bring back.
    table.SetCurrent(0);
    const std::vector<std::uint8_t> before = Stored();
    // Adding to the stored diameter makes the edited value differ from it, whatever the default
    // is.
    const double edited = table.GetAdsorbents()[0].diameter + 0.5;
    EXPECT_FALSE(Run(1, [&](HKAdsOptionsEditor& dialog, QWidget* modal) {
        auto* diameter = dynamic_cast<CVXNumericEditField<double>*>(dialog.FindField(11233));
        ASSERT_NE(diameter, nullptr);
        diameter->SetValue(edited);
        auto* adsorbent = qobject_cast<QComboBox*>(dialog.GetDlgItem(HKAdsOptionsEditor::kAdsorbent));
        ASSERT_GE(adsorbent->count(), 2);
        // Leaving entry 0 writes its edit into the table while the dialog is still open. This is
        // why Cancel needs a snapshot to restore, and why coming back to entry 0 shows the edited
        // value.
        adsorbent->setCurrentIndex(1);
        EXPECT_EQ(table.GetAdsorbents()[0].diameter, edited) << "the switch wrote entry 0";
        adsorbent->setCurrentIndex(0);
        EXPECT_EQ(dialog.GetAdsorbentCopy().diameter, edited);
        EXPECT_EQ(diameter->GetValue(), edited);
        Press(modal, "Cancel");
    }));
    EXPECT_EQ(Stored(), before) << "Cancel restores what a switch wrote";
    EXPECT_FALSE(table.HasSnapshot());
}

TEST_F(HKAdsOptionsTest, OkWritesTheCopiesAndTheComputedParameterFollows)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CHKEditor* editor = Open();
    CHKPhysicalParams& table = report->GetPhysicalParameters();
    int zeolite = -1;
    // The entry is found by name, so the test does not depend on its position in the default
    // table.
    for (std::uint16_t i = 0; i < table.GetAdsorbents().GetCount(); ++i)
        if (table.GetAdsorbents()[i].name.ToUtf8() == "Zeolite")
            zeolite = i;
    ASSERT_GE(zeolite, 0);
    const std::vector<std::uint8_t> before = Stored();
    EXPECT_TRUE(Run(1, [&](HKAdsOptionsEditor&, QWidget* modal) {
        Press(modal, "OK");
    }));
    EXPECT_EQ(Stored(), before) << "OK without a change leaves the table";
    EXPECT_FALSE(table.HasSnapshot());
    EXPECT_TRUE(Run(1, [&](HKAdsOptionsEditor& dialog, QWidget* modal) {
        auto* adsorbent = qobject_cast<QComboBox*>(dialog.GetDlgItem(HKAdsOptionsEditor::kAdsorbent));
        adsorbent->setCurrentIndex(adsorbent->findText("Zeolite"));
        Press(modal, "OK");
    }));
    EXPECT_EQ(table.GetCurrent(), zeolite);
    // The dialog was run without this editor as its parent, so the editor is told to write its
    // display again for the new adsorbent.
    editor->ShowComputedIP();
    EXPECT_EQ(LabelText(*editor, 11206), "3.49e-43");
}

TEST_F(HKAdsOptionsTest, AnUnnamedAdsorbentBetweenNamedOnesLeavesTheOthersTheirEntries)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open();
    CHKPhysicalParams& table = report->GetPhysicalParameters();
    ASSERT_GE(table.GetAdsorbents().GetCount(), 3);
    // Blanking the middle entry makes combo rows and table entries differ: row 1 now stands for
    // entry 2. Taking the row as the entry number would show the blank entry and store 1 as the
    // current one.
    table.GetAdsorbents()[1].name = CStr();
    table.SetCurrent(0);
    const CStr third = table.GetAdsorbents()[2].name;
    EXPECT_TRUE(Run(1, [&](HKAdsOptionsEditor& dialog, QWidget* modal) {
        auto* adsorbent = qobject_cast<QComboBox*>(dialog.GetDlgItem(HKAdsOptionsEditor::kAdsorbent));
        ASSERT_EQ(adsorbent->itemText(1).toStdString(), third.ToUtf8()) << "the unnamed entry has no item";
        adsorbent->setCurrentIndex(1);
        EXPECT_EQ(dialog.GetAdsorbentCopy().name.ToUtf8(), third.ToUtf8());
        Press(modal, "OK");
    }));
    EXPECT_EQ(table.GetCurrent(), 2);
    EXPECT_TRUE(table.GetAdsorbents()[1].name.IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
