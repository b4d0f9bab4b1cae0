// The BJH and Dollimore-Heal editors on their real forms (offscreen): the options page's
// fields by report type, its labels and item list following the pore dimension, the
// check marks of the item list, the plot editor's lists, units and undo, the tabular
// editor's choice and title, and the adsorbate property factors with their names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "calc/reference/AdsParameters.h"
#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/gui/grid/GridControlClass.h"
#include "reports/framework/columns/ColumnArray.h"
#include "reports/framework/gui/InstallColumnChooser.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/poresize/BJHReportTypes.h"
#include "reports/poresize/gui/BJHAdsEditor.h"
#include "reports/poresize/gui/BJHEditor.h"
#include "reports/poresize/gui/BJHPlotEditor.h"
#include "reports/poresize/gui/BJHTabularEditor.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "tests/isotherm/gui/AdsorptiveFileSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/storage/gui/combos/ComboTestSupport.h"
#include "ui/fields/VXField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

// The overload for texts already at hand; the one below looks a text up by its id.
std::string Text(const CStr& text)
{
    return text.ToUtf8();
}

// A call with an integer literal lands here, because converting an int to unsigned ranks above
// building a CStr.
std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}

// A click on the button's mark: a radio button or check box takes clicks on its mark and
// text only, not on the rest of its rectangle.
void Click(QWidget* widget)
{
    // A null or unsuitable widget fails here and returns from the helper only; the calling test
    // goes on.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    ASSERT_NE(button, nullptr);
    // Six pixels from the left edge at half height hits the mark whatever the width of the
    // control.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A missing widget or one of another class gives a text that matches no expected label, so the
// comparison fails instead of dereferencing null.
std::string WidgetText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    return "(no label)";
}

// An editor that counts the results-changed calls it hears.
class CCountingBJHEditor : public CBJHEditor {
public:
    using CBJHEditor::CBJHEditor;
    // The base handler is not called, so this only counts and nothing is computed.
    void OnResultsChanged() override { ++resultsChanged; }
    void ShowMessage(const CStr& text) override
    {
        // Kept first and then passed on, so the message line still behaves as usual. Empty texts
        // are recorded too; they are how a message is cleared.
        shown.push_back(text.ToUtf8());
        CBJHEditor::ShowMessage(text);
    }
    int resultsChanged = 0;
    std::vector<std::string> shown;
};

// The adsorbate editor keeping every message it shows.
class CRecordingAdsEditor : public BJHAdsEditor {
public:
    using BJHAdsEditor::BJHAdsEditor;
    // Unlike a plain check of the last text on screen, the list lets a test clear it and see what
    // a single step showed.
    void ShowMessage(const CStr& text) override
    {
        messages.push_back(text.ToUtf8());
        BJHAdsEditor::ShowMessage(text);
    }
    std::vector<std::string> messages;
};

// A snapshot of all columns, so that a state before a dialog can be compared with the one after
// it.
std::vector<int> Columns(const CColumnArray& columns)
{
    std::vector<int> values;
    for (int i = 0; i < CColumnArray::kColumnCount; ++i)
        values.push_back(columns.GetColumn(i));
    return values;
}

// 106 and 107 are the BJH types, 120 and 121 the Dollimore-Heal ones, adsorption first. Any number
// not listed gives Dollimore-Heal desorption.
std::unique_ptr<CBJHBaseReportType> MakeReport(std::uint16_t number)
{
    switch (number) {
    case 106: return std::make_unique<CBJHAdReportType>(nullptr, 0);
    case 107: return std::make_unique<CBJHDesReportType>(nullptr, 0);
    case 120: return std::make_unique<CDHAdReportType>(nullptr, 0);
    default: return std::make_unique<CDHDesReportType>(nullptr, 0);
    }
}

// Tests run on real forms and share program-wide units, so the units are reset both before and
// after each test.
class BJHEditorsTest : public ::testing::Test {
protected:
    BJHEditorsTest()
    {
        // Fonts and the grid control class have to be ready before the first form is built.
        testgui::EnsureDialogFonts();
        platform::RegisterGridControlClass();
        GetBaseUnits().RestoreDefaults();
    }
    ~BJHEditorsTest() override
    {
        // The frames go in the destructor body, before the members are destroyed, because the
        // editors in them refer to the reports.
        for (CVXViewFrame* frame : frames)
            delete frame;
        GetBaseUnits().RestoreDefaults();
    }
    // The vector owns the report. Growing it moves only the owning pointers, so the returned
    // address stays valid.
    CBJHBaseReportType* NewReport(std::uint16_t number)
    {
        reports.push_back(MakeReport(number));
        return reports.back().get();
    }
    // The fixture keeps the frame and deletes it at the end; a test never deletes one itself.
    CVXViewFrame* Frame()
    {
        frames.push_back(new CVXViewFrame);
        frames.back()->resize(700, 600);
        return frames.back();
    }
    // Also points report at the new type, so a test that opens several editors always works on the
    // last one's report.
    CCountingBJHEditor* OpenOptions(std::uint16_t number)
    {
        report = NewReport(number);
        CVXViewFrame* frame = Frame();
        auto* editor = new CCountingBJHEditor(report->GetOptionsTemplateId(), *report, frame);
        // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
        EXPECT_TRUE(testgui::ShowActive(frame));
        // Building and showing the form may already have raised both, so they are cleared and a
        // test sees only its own effects.
        editor->resultsChanged = 0;
        editor->SetModified(false);
        return editor;
    }
    // Gives null when the control is not a list; Items then returns an empty vector.
    static QListWidget* List(CBJHEditor& editor) { return qobject_cast<QListWidget*>(editor.GetDlgItem(11007)); }
    static std::vector<std::string> Items(CBJHEditor& editor)
    {
        std::vector<std::string> items;
        QListWidget* list = List(editor);
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
        return items;
    }
    // The choice is made first and announced after, so editors that read the unit on the notice
    // find the new one.
    static void ChooseDimension(std::uint16_t choice)
    {
        GetBaseUnits().SetActiveChoice(BJHPoreDim_T::Instance(), choice);
        CBaseUnitsNotify::NotifyUnitChanged(BJHPoreDim_T::Instance(), choice);
    }

    // Every report made lives as long as the frames of its editors.
    std::vector<std::unique_ptr<CBJHBaseReportType>> reports;
    // The report of the options editor opened last.
    CBJHBaseReportType* report = nullptr;
    std::vector<CVXViewFrame*> frames;
};

// ---- Options page ----------------------------------------------------------------------------

TEST_F(BJHEditorsTest, ThePoreFractionAndCorrectionFollowTheReportType)
{
    // fractionField is about the editor's field object and fractionShown about the widget, which
    // may exist in the form and be hidden.
    struct SCase {
        std::uint16_t number;
        bool fractionField;
        bool fractionShown;
        bool correction;
    };
    const SCase cases[] = {
        {106, true, true, true},
        {107, false, false, true},
        {120, false, false, false},
        {121, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.number);
        CBJHEditor* editor = OpenOptions(c.number);
        // Type 106 is the only one with a pore fraction; 107 has the correction but no fraction,
        // and the Dollimore-Heal types have neither.
        EXPECT_EQ(editor->FindField(11160) != nullptr, c.fractionField);
        QWidget* fraction = editor->GetDlgItem(11160);
        QWidget* prompt = editor->GetDlgItem(11163);
        // Passes for a type without the fraction both when the control is absent and when it is
        // hidden.
        EXPECT_EQ(fraction != nullptr && !fraction->isHidden(), c.fractionShown);
        EXPECT_EQ(prompt != nullptr && !prompt->isHidden(), c.fractionShown);
        EXPECT_EQ(editor->FindField(11165) != nullptr, c.correction);
        EXPECT_NE(editor->FindField(11140), nullptr);
        EXPECT_NE(editor->FindField(11168), nullptr);
        EXPECT_EQ(Items(*editor).size(), 7u);
        // The first item has a text for each family: 106 and 107 fall below 120 and take the BJH
        // one.
        EXPECT_EQ(Items(*editor)[0], Text(c.number < 120 ? 5270 : 7850));
    }
}

TEST_F(BJHEditorsTest, ThePoreDimensionRelabelsTheRangeAndRebuildsTheListKeepingItsSelection)
{
    struct SCase {
        std::uint16_t number;
        std::uint16_t choice;
        unsigned int lower;
        unsigned int upper;
    };
    // Each choice has a pair of labels, three ids apart: for BJH, choice 30 gives 5243 and 5246.
    // Choice 29 takes the last pair of the three.
    const SCase cases[] = {
        {106, 30, 5243, 5246}, {106, 31, 5244, 5247}, {106, 29, 5245, 5248},
        {120, 30, 7842, 7845}, {120, 31, 7843, 7846}, {121, 29, 7844, 7847},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.lower);
        CBJHEditor* editor = OpenOptions(c.number);
        List(*editor)->setCurrentRow(3);
        ASSERT_EQ(editor->GetItemList()->GetSelectedIndex(), 3);
        // Written straight into the report, so the list still shows the old name until the unit
        // notice rebuilds it. Plot index 2 is list row 3, as row 0 is not a plot.
        report->GetPlot(2).graphKind = BJHCumulativeArea;  // renamed once the list is rebuilt
        ChooseDimension(c.choice);
        EXPECT_EQ(WidgetText(editor->GetDlgItem(11153)), Text(c.lower));
        EXPECT_EQ(WidgetText(editor->GetDlgItem(11156)), Text(c.upper));
        EXPECT_EQ(Items(*editor)[3], Text(GetOverlayName(BJHCumulativeArea)));
        // Rebuilding empties the list, so the selected row has to be put back.
        EXPECT_EQ(List(*editor)->currentRow(), 3);
        // A change of unit alters only how values are shown and is no edit of the report.
        EXPECT_FALSE(editor->IsModified());
    }
}

TEST_F(BJHEditorsTest, ACheckMarkChangesThatItemsFlagAndNoOther)
{
    // The first, a middle and the last item, so that an index off by one shows up at either end.
    for (const int toggled : {0, 3, 6}) {
        SCOPED_TRACE(toggled);
        CBJHEditor* editor = OpenOptions(106);
        // Even items start on and odd ones off, so a flag written to the wrong item is seen.
        for (int i = 0; i < CBJHEditor::kItemCount; ++i)
            report->SetReportSelection(i, i % 2 == 0 ? 1 : 0);
        // The flags were set behind the editor's back, so the marks must be loaded again before
        // one is toggled.
        editor->FillItemList();
        // If the handler used the selected row instead of the row whose mark changed, item 1 would
        // change and the test would fail.
        List(*editor)->setCurrentRow(1);  // another item is the selection
        QListWidgetItem* item = List(*editor)->item(toggled);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        for (int i = 0; i < CBJHEditor::kItemCount; ++i) {
            // Only the toggled item is turned over. With item 3 toggled, item 3 goes from 0 to 1
            // while item 5 stays 0; with item 0 toggled, item 0 goes from 1 to 0.
            const int expected = (i % 2 == 0) != (i == toggled) ? 1 : 0;
            EXPECT_EQ(report->GetReportSelection(i), expected) << i;
        }
        EXPECT_TRUE(editor->IsModified());
    }
}

// Two clicks and one committed number, each expected to ask once for new results.
TEST_F(BJHEditorsTest, OptionClicksAndCommittedValuesRecomputeTheResults)
{
    CCountingBJHEditor* editor = OpenOptions(106);
    Click(editor->GetDlgItem(11142));
    EXPECT_EQ(report->GetThicknessEquation(), CThicknessFunction::CarbonBlack);
    Click(editor->GetDlgItem(11165));
    EXPECT_EQ(report->GetCorrection(), CBJHCalc::Standard);
    auto* fraction = dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(11160));
    ASSERT_NE(fraction, nullptr);
    // Setting the value counts as a commit, as if the user had left the field. 0.25 has an exact
    // binary form, so the exact comparison below holds.
    fraction->SetValue(0.25);
    EXPECT_EQ(report->GetStoredPoreFraction(), 0.25);
    // Exactly three: a higher count would mean that one action had the results computed twice.
    EXPECT_EQ(editor->resultsChanged, 3);
}

TEST_F(BJHEditorsTest, AReferenceTableOfOnePointIsNamedInTheMessageLine)
{
    CCountingBJHEditor* editor = OpenOptions(106);
    // Checks the premise: a new report's reference table holds a single point, too few for a
    // curve.
    ASSERT_EQ(report->GetEquation(CThicknessFunction::UserTable)->GetPressures().GetCount(), 1u);
    // This button picks the user's table, 11142 the carbon black equation.
    Click(editor->GetDlgItem(11144));
    EXPECT_EQ(report->GetThicknessEquation(), CThicknessFunction::UserTable);
    EXPECT_EQ(editor->shown.back(), CStr(36603).ToUtf8());
    // With a second point the table defines a curve: the message goes.
    static_cast<UserDefinedEquation*>(report->GetEquation(CThicknessFunction::UserTable))->AppendPoint(0.9, 20.0);
    // The new point went straight into the table, which the editor does not notice. Going to
    // another equation and back makes it judge the table again, as a click on the button already
    // checked would change nothing.
    Click(editor->GetDlgItem(11141));
    Click(editor->GetDlgItem(11144));
    // An empty text is shown to clear the line, so the last recorded message is empty rather than
    // missing.
    EXPECT_EQ(editor->shown.back(), "");
    // Another equation never shows it.
    Click(editor->GetDlgItem(11141));
    EXPECT_EQ(editor->shown.back(), "");
}

// ---- Plot editor ------------------------------------------------------------------------------

class BJHPlotEditorTest : public BJHEditorsTest {
protected:
    // plot counts from 1 as in the list rows, while the report's plots count from 0. The kinds are
    // set before the editor is made, since it reads them and takes its undo copy then.
    CBJHPlotEditor* OpenPlot(int plot, int kind, int secondary)
    {
        owner = OpenOptions(106);
        report->GetPlot(plot - 1).graphKind = static_cast<std::uint16_t>(kind);
        report->GetPlot(plot - 1).overlaySelection = static_cast<std::uint16_t>(secondary);
        // Gives the owner's list the name of the new kind, so later checks on a renamed item start
        // from a known text.
        owner->FillItemList();
        CVXViewFrame* frame = Frame();
        // The title ids follow each other, 5130 for plot 1, 5131 for plot 2 and so on.
        auto* editor = new CBJHPlotEditor(5152, 5129 + plot, report->GetPlot(plot - 1), *owner, frame);
        EXPECT_TRUE(testgui::ShowActive(frame));
        return editor;
    }
    // Reads the kind numbers stored with the items and not their texts, so the order is tested
    // whatever the names are.
    static std::vector<int> Kinds(CBJHPlotEditor& editor, int id)
    {
        std::vector<int> kinds;
        auto* combo = qobject_cast<QComboBox*>(editor.GetDlgItem(id));
        for (int i = 0; combo != nullptr && i < combo->count(); ++i)
            kinds.push_back(combo->itemData(i).toInt());
        return kinds;
    }
    // The kind must be in the list: findData gives -1 for one that is not, which would empty the
    // choice. Choosing the current kind again raises no change.
    static void ChooseKind(CBJHPlotEditor& editor, int kind)
    {
        auto* combo = qobject_cast<QComboBox*>(editor.GetDlgItem(CBJHPlotEditor::kDataKind));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findData(kind));
    }
    CBJHEditor* owner = nullptr;
};

TEST_F(BJHPlotEditorTest, TheSecondaryListLeavesOutTheDataKindAndImportedDataBesideAreas)
{
    struct SCase {
        int kind;
        std::vector<int> secondary;
    };
    // The data kind itself is missing from its row. Entry 8 stands right after 1 for kinds 2 and 3
    // and is left out for 5 and 7.
    const SCase cases[] = {
        {5, {0, 1, 2, 3, 4, 6, 7}},
        {3, {0, 1, 8, 2, 4, 5, 6, 7}},
        {2, {0, 1, 8, 3, 4, 5, 6, 7}},
        {7, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        CBJHPlotEditor* editor = OpenPlot(2, c.kind, 1);
        // The data kinds are the same six in every case; only the secondary list depends on the
        // choice.
        EXPECT_EQ(Kinds(*editor, CBJHPlotEditor::kDataKind), (std::vector<int>{2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(Kinds(*editor, CBJHPlotEditor::kSecondaryKind), c.secondary);
        auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(CBJHPlotEditor::kDataKind));
        EXPECT_EQ(combo->currentData().toInt(), c.kind);
    }
}

// A plot cannot be laid over itself, so the secondary kind falls back to 0. The list then offers 2
// again and drops 4.
TEST_F(BJHPlotEditorTest, ChoosingTheSecondaryKindAsDataKindResetsTheSecondaryKind)
{
    CBJHPlotEditor* editor = OpenPlot(1, 2, 4);
    ChooseKind(*editor, 4);
    EXPECT_EQ(report->GetPlot(0).graphKind, 4);
    EXPECT_EQ(report->GetPlot(0).overlaySelection, 0);
    EXPECT_EQ(Kinds(*editor, CBJHPlotEditor::kSecondaryKind), (std::vector<int>{0, 1, 8, 2, 3, 5, 6, 7}));
}

TEST_F(BJHPlotEditorTest, ANewKindRelabelsTheYUnitsRetitlesAndRenamesTheOwnersItem)
{
    CBJHPlotEditor* editor = OpenPlot(3, 2, 0);
    const std::string volume = GetBaseUnits().GetLabel(CUnitsTypeList(Volume_T::Instance()), false).ToUtf8();
    const std::string differential =
        GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialVolume_T::Instance()), false).ToUtf8();
    // With equal labels the check after the change would pass even if nothing were relabelled.
    ASSERT_NE(volume, differential);
    EXPECT_EQ(WidgetText(editor->GetDlgItem(CBJHPlotEditor::kYMaximumUnits)), volume);
    // Plot 3 is row 3 of the owner's list.
    EXPECT_EQ(Items(*owner)[3], Text(GetOverlayName(2)));
    // Goes through the combo as a user would, so one change has to reach the unit labels, the
    // title and the owner's list.
    ChooseKind(*editor, 3);
    EXPECT_EQ(WidgetText(editor->GetDlgItem(CBJHPlotEditor::kYMaximumUnits)), differential);
    EXPECT_EQ(Items(*owner)[3], Text(GetOverlayName(3)));
    // The format takes three texts: the two looked up by id and then the label of the current pore
    // dimension.
    const std::string title = CStr(LoadFormat(5341) % CStr(5241).ToWide() % CStr(5240).ToWide() %
                                   CStr(GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), false))
                                       .ToWide())
                                  .ToUtf8();
    EXPECT_EQ(Text(editor->GetTitle()), title);
}

// Switching off the only display flag that is on turns the other one on, so a plot never ends up
// with neither.
TEST_F(BJHPlotEditorTest, OneDisplayFlagStaysOn)
{
    struct SCase {
        int clicked;
        int other;
    };
    for (const SCase c : {SCase{11030, 11031}, SCase{11031, 11030}}) {
        SCOPED_TRACE(c.clicked);
        CBJHPlotEditor* editor = OpenPlot(1, 2, 0);
        // The flag's index is the control id less 11030: control 11031 is flag 1. The plot starts
        // with only the clicked flag set.
        report->GetPlot(0).SetFlag(c.other - 11030, false);
        report->GetPlot(0).SetFlag(c.clicked - 11030, true);
        // The flags were written into the plot directly, so the buttons have to be loaded before
        // the click.
        editor->LoadFields();
        auto* clicked = qobject_cast<QAbstractButton*>(editor->GetDlgItem(c.clicked));
        auto* other = qobject_cast<QAbstractButton*>(editor->GetDlgItem(c.other));
        Click(clicked);
        EXPECT_FALSE(report->GetPlot(0).GetFlag(c.clicked - 11030));
        EXPECT_TRUE(report->GetPlot(0).GetFlag(c.other - 11030));
        // The button must follow the flag that was switched on for it, not just the stored value.
        EXPECT_TRUE(other->isChecked());
    }
}

TEST_F(BJHPlotEditorTest, TheCheckedAxisButtonNamesTheAxisTheGraphDraws)
{
    // x-axis value 0 draws a logarithmic pore-size axis, any other a linear one.
    struct SCase {
        std::uint16_t xAxis;
        const char* checked;
    };
    for (const SCase c : {SCase{0, "Logarithmic"}, SCase{1, "Linear"}}) {
        SCOPED_TRACE(c.xAxis);
        CBJHPlotEditor* editor = OpenPlot(1, 2, 0);
        report->GetPlot(0).xAxis = c.xAxis;
        editor->LoadFields();
        // Every button of the group is checked, so a second marked button fails the test as well.
        for (int id = CBJHPlotEditor::kXAxisFirst; id <= CBJHPlotEditor::kXAxisLast; ++id) {
            auto* button = qobject_cast<QAbstractButton*>(editor->GetDlgItem(id));
            ASSERT_NE(button, nullptr);
            // The ampersand marks the shortcut letter in a button's text and would spoil the
            // comparison with the plain word.
            const bool names = button->text().remove(QLatin1Char('&')).startsWith(QLatin1String(c.checked));
            EXPECT_EQ(button->isChecked(), names) << button->text().toStdString();
        }
    }
    CBJHPlotEditor* editor = OpenPlot(1, 2, 0);
    // Starts on the logarithmic axis, so the click on the last button is a real change and must
    // store 1.
    report->GetPlot(0).xAxis = 0;
    editor->LoadFields();
    Click(qobject_cast<QAbstractButton*>(editor->GetDlgItem(CBJHPlotEditor::kXAxisLast)));
    EXPECT_EQ(report->GetPlot(0).xAxis, 1);
}

// Undo has to reach three places: the stored plot, the owner's list and the editor's own combo.
TEST_F(BJHPlotEditorTest, CancelRestoresThePlotAndTheOwnersNames)
{
    CBJHPlotEditor* editor = OpenPlot(2, 2, 1);
    ChooseKind(*editor, 6);
    EXPECT_EQ(Items(*owner)[2], Text(GetOverlayName(6)));
    // Goes back to the plot as it was when the editor was opened, kind 2 with secondary kind 1.
    editor->RevertChanges();
    EXPECT_EQ(report->GetPlot(1).graphKind, 2);
    EXPECT_EQ(report->GetPlot(1).overlaySelection, 1);
    EXPECT_EQ(Items(*owner)[2], Text(GetOverlayName(2)));
    auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(CBJHPlotEditor::kDataKind));
    EXPECT_EQ(combo->currentData().toInt(), 2);
}

// ---- Tabular editor ---------------------------------------------------------------------------

TEST_F(BJHEditorsTest, TheTabularChoiceEnablesThePoreSizesAndRevertPutsItBack)
{
    report = NewReport(106);
    // Makes sure the interval choice starts at 1, the value under which the pore-size button is
    // disabled.
    report->SetDefaults();
    EXPECT_EQ(report->GetTabularIntervals(), 1);
    CVXViewFrame* frame = Frame();
    auto* editor = new BJHTabularEditor(5129, nullptr, *report, frame);
    ASSERT_TRUE(testgui::ShowActive(frame));
    EXPECT_EQ(Text(editor->GetTitle()), Text(CStr(LoadFormat(5251) % CStr(5241).ToWide())));
    QWidget* poreSizes = editor->GetDlgItem(BJHTabularEditor::kPoreSizesButton);
    ASSERT_NE(poreSizes, nullptr);
    EXPECT_FALSE(poreSizes->isEnabled());
    // Picks the other choice, 0, where the user gives the pore sizes, so the button for them is
    // enabled.
    Click(editor->GetDlgItem(11171));
    EXPECT_EQ(report->GetTabularIntervals(), 0);
    EXPECT_TRUE(poreSizes->isEnabled());
    EXPECT_TRUE(editor->CanRevert());
    // The button's state must follow the restored value, so undo has to refresh the form too.
    editor->RevertChanges();
    EXPECT_EQ(report->GetTabularIntervals(), 1);
    EXPECT_FALSE(poreSizes->isEnabled());
}

// Both the format and the name put into it differ from the BJH ones, 5251 and 5241. The title is
// there without the frame being shown.
TEST_F(BJHEditorsTest, TheDollimoreHealTabularTitleUsesItsOwnFormat)
{
    report = NewReport(121);
    CVXViewFrame* frame = Frame();
    auto* editor = new BJHTabularEditor(5129, nullptr, *report, frame);
    EXPECT_EQ(Text(editor->GetTitle()), Text(CStr(LoadFormat(7849) % CStr(7841).ToWide())));
}

TEST_F(BJHEditorsTest, ACancelledColumnDialogLeavesTheColumnsAndTheModifiedFlag)
{
    // The chooser is set for the whole program, so the one found here is kept and put back at the
    // end for other tests.
    const ColumnChooserMaker installed = GetColumnChooserMaker();
    InstallColumnChooser();
    report = NewReport(106);
    CVXViewFrame* frame = Frame();
    auto* editor = new BJHTabularEditor(5129, nullptr, *report, frame);
    ASSERT_TRUE(testgui::ShowActive(frame));
    struct SCase {
        const char* pressed;
        bool modified;
    };
    // Cancel runs first, so its check starts from columns that no earlier OK has changed.
    for (const SCase c : {SCase{"Cancel", false}, SCase{"OK", true}}) {
        SCOPED_TRACE(c.pressed);
        editor->SetModified(false);
        // Taken before the dialog opens, so it can show whether a cancelled change got through to
        // the report.
        const std::vector<int> before = Columns(report->GetColumns());
        // The first function opens the dialog and blocks until it closes; the second works on the
        // dialog meanwhile.
        testgui::RunWhileModal(
            [&] { return editor->OnEditColumns(nullptr); },
            [&](QWidget* dialog) {
                // A change in the first list, then the button.
                for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
                    combo->setFocus();
                    // Moves the list to its next item, so there is an actual change for Cancel to
                    // throw away.
                    QTest::keyClick(combo, Qt::Key_Down);
                    // Only the first list is changed.
                    break;
                }
                for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                    if (button->text() == c.pressed)
                        QTest::mouseClick(button, Qt::LeftButton);
            });
        EXPECT_EQ(editor->IsModified(), c.modified);
        if (!c.modified) {
            EXPECT_EQ(Columns(report->GetColumns()), before);
        }
    }
    SetColumnChooserMaker(installed);
}

// ---- Adsorbate property factors ---------------------------------------------------------------

// The adsorptive files of the program's list: argon and nitrogen.
class BJHAdsEditorTest : public combo_test::CombosTest {
protected:
    // The files are written before any editor opens, as the name lists are filled from them.
    BJHAdsEditorTest()
    {
        testgui::EnsureDialogFonts();
        combo_test::WriteAdsorptiveFile(param / "ar.ADP", "Ar", 39.948, "Argon at 87 K", "Ar");
        combo_test::WriteAdsorptiveFile(param / "n2.ADP", "N2", 28.0134, "Nitrogen at 77 K", "N2");
    }
    ~BJHAdsEditorTest() override
    {
        // The editors work on the table and may refer to a report's editor, so the frames go
        // before those members.
        for (CVXViewFrame* frame : frames)
            delete frame;
    }
    CVXViewFrame* Frame()
    {
        frames.push_back(new CVXViewFrame);
        frames.back()->resize(500, 500);
        return frames.back();
    }
    // Entries a test wants as the starting state must be in the table before this call, because
    // the editor takes its undo copy when made. The owner is optional.
    CRecordingAdsEditor* Open(CVXIEditor* ownerEditor = nullptr)
    {
        CVXViewFrame* frame = Frame();
        auto* editor = new CRecordingAdsEditor(5125, nullptr, CFileSpec(), table, frame, ownerEditor);
        EXPECT_TRUE(testgui::ShowActive(frame));
        editor->SetModified(false);
        return editor;
    }
    static QComboBox* Combo(AdsParamEditor& editor, int row)
    {
        // The name controls have consecutive ids, one per row, counted from 0.
        return qobject_cast<QComboBox*>(editor.GetDlgItem(AdsParamEditor::kFirstNameControl + row));
    }
    static void Choose(AdsParamEditor& editor, int row, const QString& text)
    {
        QComboBox* combo = Combo(editor, row);
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(text);
        // A text not in the list is a mistake in the test; stopping here keeps it apart from a
        // refusal by the editor.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    AdsParameters table;
    std::vector<std::unique_ptr<CBJHBaseReportType>> reports;
    std::vector<CVXViewFrame*> frames;
};

TEST_F(BJHAdsEditorTest, ANameAnotherRowHoldsIsRefusedAndTheBlankItemFreesARow)
{
    // Entries fill the rows in the order they are set: N2 in row 0, Ar in row 1.
    table.SetEntry(CStr(u"N2"), 3.5, 0.0);
    table.SetEntry(CStr(u"Ar"), 4.0, 0.0);
    CRecordingAdsEditor* editor = Open();
    EXPECT_EQ(Combo(*editor, 0)->currentText(), "N2");
    EXPECT_EQ(Combo(*editor, 1)->currentText(), "Ar");

    struct SStep {
        int row;
        const char* chosen;
        const char* shown;   // the combo afterwards
        const char* stored;  // the row's name afterwards
        double value;
        bool refused;
    };
    // The steps build on one another in a single editor: Ar is refused in row 2 until row 1 is
    // freed. When row 2 then takes it, the value is 0.0, so the 4.0 that row 1 held is gone and
    // does not move with the name.
    const SStep steps[] = {
        {2, "Ar", "  ", "", 0.0, true},    // Ar stands in row 1
        {2, "N2", "  ", "", 0.0, true},
        {1, "  ", "  ", "", 0.0, false},   // the blank item frees row 1 ...
        {3, "  ", "  ", "", 0.0, false},   // ... and a second blank row is no name in use
        {2, "Ar", "Ar", "Ar", 0.0, false}, // Ar is free again
        {0, "N2", "N2", "N2", 3.5, false}, // the row's own name
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(std::to_string(s.row) + s.chosen);
        // Cleared for every step, so a refusal shown earlier is not taken for this one's.
        editor->messages.clear();
        Choose(*editor, s.row, s.chosen);
        EXPECT_EQ(Combo(*editor, s.row)->currentText().toStdString(), s.shown);
        // The blank item shows two spaces, but the row stores an empty name.
        EXPECT_EQ(Text(table.GetEntry(s.row).GetName()), s.stored);
        EXPECT_EQ(table.GetEntry(s.row).GetValue(0), s.value);
        const bool refused = !editor->messages.empty() && editor->messages.back() == Text(5052);
        EXPECT_EQ(refused, s.refused);
    }
    EXPECT_TRUE(table.GetEntry(1).IsFree());
    // Two freed rows must not leave the blank text behind as a name, or it could be found as one
    // in use.
    EXPECT_EQ(table.IndexOf(CStr(u"  ")), AdsParameters::kNotFound);
}

TEST_F(BJHAdsEditorTest, AStoredNameTheListLacksIsShownSelectedInItsRow)
{
    table.SetEntry(CStr(u"N2"), 3.5, 0.0);
    // No adsorptive file has this name, so the list built from the files lacks it. Without an
    // added item, the combo could not show what the row holds.
    table.SetEntry(CStr(u"Neopentane"), 6.0, 0.0);
    CRecordingAdsEditor* editor = Open();
    EXPECT_EQ(Combo(*editor, 1)->currentText(), "Neopentane");
    EXPECT_EQ(Combo(*editor, 1)->findText("Neopentane"), 1);
}

// A column that is not there has no fields, and setting its range must not touch the column that
// is.
TEST_F(BJHAdsEditorTest, WithoutTheSecondColumnThereIsOneValueColumnAndItsRangeStays)
{
    CRecordingAdsEditor* editor = Open();
    for (int row = 0; row < AdsParamEditor::kRows; ++row) {
        EXPECT_NE(editor->FindField(AdsParamEditor::kFirstValueControl + row), nullptr) << row;
        EXPECT_EQ(editor->FindField(AdsParamEditor::kFirstSecondValueControl + row), nullptr) << row;
    }
    // Column 1 is the missing one, so the first column keeps its range of 0 to 100.
    editor->SetRange(1, 5.0, 6.0);
    auto* first = dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(AdsParamEditor::kFirstValueControl));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetMinimum(), 0.0);
    EXPECT_EQ(first->GetMaximum(), 100.0);
    // The same call for column 0 does take effect, so the check above does not pass merely because
    // SetRange does nothing.
    editor->SetRange(0, 1.0, 50.0);
    EXPECT_EQ(first->GetMaximum(), 50.0);
}

TEST_F(BJHAdsEditorTest, ACommittedValueAndARevertRecomputeTheOwner)
{
    reports.push_back(MakeReport(106));
    // This owner only counts, so the number of requests can be read without any results being
    // computed.
    auto* owner = new CCountingBJHEditor(5114, *reports.back(), Frame());
    owner->resultsChanged = 0;
    // Set before the editor is made, so that 3.5 is the value undo returns to.
    table.SetEntry(CStr(u"N2"), 3.5, 0.0);
    CRecordingAdsEditor* editor = Open(owner);
    auto* value = dynamic_cast<CVXNumericEditField<double>*>(editor->FindField(AdsParamEditor::kFirstValueControl));
    ASSERT_NE(value, nullptr);
    value->SetValue(4.25);
    EXPECT_EQ(table.GetEntry(0).GetValue(0), 4.25);
    // One request for the committed value; the undo below must add exactly one more.
    EXPECT_EQ(owner->resultsChanged, 1);
    editor->RevertChanges();
    EXPECT_EQ(table.GetEntry(0).GetValue(0), 3.5) << "the snapshot taken when the editor was made";
    EXPECT_EQ(owner->resultsChanged, 2);
    // Without an owner nobody hears of it.
    CRecordingAdsEditor* alone = Open();
    // An editor made without an owner is its own, so callers always get an editor and need no null
    // check.
    EXPECT_EQ(alone->GetOwnerEditor(), alone);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
