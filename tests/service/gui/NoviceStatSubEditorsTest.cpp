// The column sub-editors of the statistics items, driven offscreen in a small dialog: what
// each combo offers, what each control stores, and the change handlers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/gui/ControlInfo.h"
#include "service/gui/NoviceRpt1DStatSubEditor.h"
#include "service/gui/NoviceRpt2DStatSubEditor.h"
#include "service/stats/Scr1DStat.h"
#include "service/stats/Scr2DStat.h"
#include "service/stats/ScrColumns.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/MessageFormDlg.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;

// Both templates give this style to their combos. A drop list takes no typed text, so a test can
// only pick an entry by its index.
constexpr std::uint32_t kDropList = 0x0003u | WS_TABSTOP | WS_VSCROLL;  // CBS_DROPDOWNLIST

// Three columns of the degas station for the test: 0 "Mean" in mmHg or mmHg/min, 1 with
// no name, 2 "Maximum" in °C or mmHg/min (factor 2).
const std::uint16_t kNames0[] = {34450, 34453};
// The second id, 34453, is also in kNames0: columns 0 and 2 share their second unit and differ in
// the first, so a unit list filled from the wrong column shows up in its first entry.
const std::uint16_t kNames2[] = {34451, 34453};
const double kFactors[] = {1.0, 2.0};
// One entry a column, indexed by column id: the number of units, their name ids and their factors.
// Column 1 has a unit count of 1 with null names and factors, which is the case of a single native
// unit without a name.
const SScrColumnUnits kUnits[] = {{2, kNames0, kFactors}, {1, nullptr, nullptr}, {2, kNames2, kFactors}};
// The first field packs two string ids. The low half names the column and is 0 for column 1, which
// therefore is not offered in the combos; the high half is a unit id, for columns 0 and 2 the same
// one that opens their list in kUnits.
const SValueFormatEntry kFormats[] = {
    {2111 | (34450 << 16), 10, 4, 0}, {0 | (34452 << 16), 10, 4, 0}, {2115 | (34451 << 16), 10, 4, 0}};

// Searches the descendants at any depth, because findChildren is recursive by default, and returns
// the first with this id.
QWidget* Control(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id)
            return child;
    // Combo and Click pass this null on to qobject_cast, which accepts it and returns null again.
    return nullptr;
}

// Null both when the id is missing and when the control is not a combo.
QComboBox* Combo(QWidget* window, int id) { return qobject_cast<QComboBox*>(Control(window, id)); }

// Gives the entries in combo order. A missing combo gives an empty list, so comparing it with
// expected entries fails instead of crashing.
QStringList Entries(QWidget* window, int id)
{
    QStringList entries;
    QComboBox* combo = Combo(window, id);
    // The null test stands first so that count() is not called without a combo.
    for (int i = 0; combo && i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

// Has no null check of its own, so the combo must exist in the template in use.
QString Selected(QWidget* window, int id) { return Combo(window, id)->currentText(); }

// Must return void, because ASSERT_NE leaves the function with a plain return. That ends only this
// helper; the calling step goes on.
void Click(QWidget* window, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(window, id));
    ASSERT_NE(button, nullptr) << id;
    // click() runs the connected handlers before it returns, so their effect can be checked on the
    // next line. A disabled button ignores it.
    button->click();
}

// A dialog holding one sub-editor, which the dialog owns.
template <class SubEditor, class Choice>
class CHostDialog : public CMessageFormDlg {
public:
    // The choice is taken by reference and the same object goes to the sub-editor, so a test reads
    // the stored values from its own variable. A null column list is allowed and means the columns
    // of the kind.
    CHostDialog(const res::DialogTemplate& t, const ScrColumnList* columns, Choice& choice, bool novice)
        : CMessageFormDlg(nullptr, t)
    {
        // Made in the constructor, before the window runs, so the tests can check the starting
        // positions and the corrected choice ahead of Run.
        sub = new SubEditor(kDegasStationKind, this, columns, choice, 0, novice);
    }
    SubEditor* sub;
};

// Puts the three test columns in place of the degas station's own format table for the length of
// one test. GetInstrumentFileNames hands out a reference, so the change is made to the shared
// entry and has to be undone.
class NoviceStatSubEditorsTest : public ::testing::Test {
protected:
    // The old count and tables are read in the initialiser list, before the body replaces them.
    NoviceStatSubEditorsTest()
        : m_station(GetInstrumentFileNames(kDegasStationKind)),
          m_count(m_station.GetFormatCount()),
          m_table(m_station.GetFormatTable()),
          m_further(m_station.GetFurtherTable())
    {
        testgui::EnsureDialogFonts();
        // The 3 must match the length of both arrays. It also sets where the kind ends: column 9
        // in the opening test lies beyond it.
        m_station.SetFormatTable(3, kFormats, kUnits);
    }
    // Runs after a failed assertion too, so later tests in the process find the station's own
    // table again.
    ~NoviceStatSubEditorsTest() override { m_station.SetFormatTable(m_count, m_table, m_further); }

    // Runs the host over the template with the steps, then OK (or Cancel).
    template <class Host>
    bool Run(Host& host, std::function<void(QWidget*)> steps, bool ok = true)
    {
        // The steps run while the dialog is modal, then button 1 or 2 is clicked to close it. A
        // failed ASSERT inside the steps only leaves that lambda, so the closing click still
        // happens.
        return testgui::RunWhileModal([&] { return host.RunModal(); }, [&](QWidget* window) {
            steps(window);
            Click(window, ok ? 1 : 2);
        });
    }

    // The ids come from the sub-editor's own constants, which ties the controls to it; 1 and 2 are
    // the buttons that Run clicks.
    static testgui::TestTemplate Template1D()
    {
        testgui::TestTemplate t(220, 100);
        t.Add("ComboBox", CNoviceRpt1DStatSubEditor::kColumn, u"", {7, 7, 100, 80}, kDropList)
            .Add("ComboBox", CNoviceRpt1DStatSubEditor::kUnit, u"", {110, 7, 100, 80}, kDropList)
            .Add("Edit", CNoviceRpt1DStatSubEditor::kWindow, u"", {7, 25, 40, 12}, WS_TABSTOP | WS_BORDER)
            .Add("ComboBox", CNoviceRpt1DStatSubEditor::kStatistic, u"", {7, 43, 120, 80}, kDropList)
            .Add("Button", 1, u"OK", {100, 80, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP)
            .Add("Button", 2, u"Cancel", {160, 80, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
        return t;
    }

    // The range button is an auto check box: one click changes its state without help from the
    // dialog, which the range check at the end of the storing test relies on.
    static testgui::TestTemplate Template2D()
    {
        testgui::TestTemplate t(240, 120);
        t.Add("ComboBox", CNoviceRpt2DStatSubEditor::kX, u"", {7, 7, 100, 80}, kDropList)
            .Add("ComboBox", CNoviceRpt2DStatSubEditor::kXUnit, u"", {110, 7, 100, 80}, kDropList)
            .Add("ComboBox", CNoviceRpt2DStatSubEditor::kY, u"", {7, 25, 100, 80}, kDropList)
            .Add("ComboBox", CNoviceRpt2DStatSubEditor::kYUnit, u"", {110, 25, 100, 80}, kDropList)
            .Add("Button", CNoviceRpt2DStatSubEditor::kRange, u"Range", {7, 43, 60, 10},
                 BS_AUTOCHECKBOX | WS_TABSTOP)
            .Add("Edit", CNoviceRpt2DStatSubEditor::kRangeMin, u"", {70, 43, 70, 12}, WS_TABSTOP | WS_BORDER)
            .Add("Edit", CNoviceRpt2DStatSubEditor::kRangeMax, u"", {150, 43, 70, 12}, WS_TABSTOP | WS_BORDER)
            .Add("ComboBox", CNoviceRpt2DStatSubEditor::kStatistic, u"", {7, 61, 140, 80}, kDropList)
            .Add("Button", 1, u"OK", {120, 100, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP)
            .Add("Button", 2, u"Cancel", {180, 100, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
        return t;
    }

private:
    // Declared ahead of the three saved values because members are initialised in declaration
    // order and those are read through this reference.
    SInstrumentFileNames& m_station;
    std::uint16_t m_count;
    const SValueFormatEntry* m_table;
    // Kept as an untyped pointer and only handed back; during a test kUnits stands in its place.
    const void* m_further;
};

using CHost1D = CHostDialog<CNoviceRpt1DStatSubEditor, CScr1DComboBoxData>;
using CHost2D = CHostDialog<CNoviceRpt2DStatSubEditor, CScr2DComboBoxData>;

// Covers how the stored column becomes a position and what replaces a column that cannot be
// offered.
TEST_F(NoviceStatSubEditorsTest, OneDimensionalColumnsAndUnitsOnOpening)
{
    // Reversed and with the nameless column 1 in the middle, so that list position and combo entry
    // differ: column 0 is at position 2 but is entry 1, "Mean". Column 1 is in the list yet not
    // offered, and choosing it falls back to position 0, column 2.
    const ScrColumnList list{2, 1, 0};
    struct {
        const ScrColumnList* columns;
        std::uint16_t column;
        QStringList entries;
        std::uint16_t position;
        // Differs from the column put in only in the fallback case, 1 to 2. Without a list, column
        // 9 stays 9 although its position is 0.
        std::uint16_t columnAfter;
        QStringList units;
    } cases[] = {
        // Named columns of the list in its order; the choice's column selected.
        {&list, 0, {"Maximum", "Mean"}, 2, 0, {"mmHg", "mmHg/min"}},
        {&list, 2, {"Maximum", "Mean"}, 0, 2, {"°C", "mmHg/min"}},
        // A column the list lacks: position 0 and the list's first column.
        {&list, 1, {"Maximum", "Mean"}, 0, 2, {"°C", "mmHg/min"}},
        // No list: every named column of the kind, the position the column id itself.
        {nullptr, 2, {"Mean", "Maximum"}, 2, 2, {"°C", "mmHg/min"}},
        // A column beyond the kind: one unit, the native one, which has no name.
        {nullptr, 9, {"Mean", "Maximum"}, 0, 9, {""}},
    };
    const testgui::TestTemplate t = Template1D();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        CScr1DComboBoxData choice;
        choice.column = c.column;
        CHost1D host(t.dialog, c.columns, choice, false);
        // Checked before the dialog runs: the fallback is already written to the choice on
        // construction.
        EXPECT_EQ(host.sub->GetColumnPosition(), c.position);
        EXPECT_EQ(choice.column, c.columnAfter);
        EXPECT_TRUE(Run(host, [&](QWidget* window) {
            EXPECT_EQ(Entries(window, CNoviceRpt1DStatSubEditor::kColumn), c.entries);
            EXPECT_EQ(Entries(window, CNoviceRpt1DStatSubEditor::kUnit), c.units);
            // Only novice mode has the statistic combo filled.
            EXPECT_TRUE(Entries(window, CNoviceRpt1DStatSubEditor::kStatistic).isEmpty());
        }));
    }
}

TEST_F(NoviceStatSubEditorsTest, OneDimensionalControlsStoreTheirChoice)
{
    const ScrColumnList list{2, 1, 0};
    CScr1DComboBoxData choice;
    choice.column = 0;
    // An index into the units of column 0, so "mmHg/min" is expected on opening.
    choice.unit = 1;
    const testgui::TestTemplate t = Template1D();
    CHost1D host(t.dialog, &list, choice, false);
    EXPECT_TRUE(Run(host, [&](QWidget* window) {
        EXPECT_EQ(Selected(window, CNoviceRpt1DStatSubEditor::kColumn), "Mean");
        EXPECT_EQ(Selected(window, CNoviceRpt1DStatSubEditor::kUnit), "mmHg/min");
        // Another column: its units, unit 0 chosen; the column itself is the owner's to store.
        Combo(window, CNoviceRpt1DStatSubEditor::kColumn)->setCurrentIndex(0);
        // The combo goes from entry 1 to entry 0; the change signal has run the handler by the
        // time setCurrentIndex returns.
        EXPECT_EQ(host.sub->GetColumnPosition(), 0);
        // ColumnAt turns a position back into a column id, here list[0], which is 2.
        EXPECT_EQ(host.sub->ColumnAt(host.sub->GetColumnPosition()), 2);
        EXPECT_EQ(Entries(window, CNoviceRpt1DStatSubEditor::kUnit), (QStringList{"°C", "mmHg/min"}));
        EXPECT_EQ(Selected(window, CNoviceRpt1DStatSubEditor::kUnit), "°C");
        // Was 1 before the change, so this shows that a new column resets the unit.
        EXPECT_EQ(choice.unit, 0);
        EXPECT_EQ(choice.column, 0);
        Combo(window, CNoviceRpt1DStatSubEditor::kUnit)->setCurrentIndex(1);
        EXPECT_EQ(choice.unit, 1);
        auto* windowEdit = qobject_cast<QLineEdit*>(Control(window, CNoviceRpt1DStatSubEditor::kWindow));
        windowEdit->setFocus();
        // Selecting the text first makes the typed 30 replace what the edit shows instead of being
        // added to it.
        windowEdit->selectAll();
        QTest::keyClicks(windowEdit, "30");
    }));
    // Checked after OK, so the test does not depend on whether the edit is stored while typing or
    // on closing.
    EXPECT_EQ(choice.window, 30);
    EXPECT_EQ(choice.unit, 1);
}

TEST_F(NoviceStatSubEditorsTest, OneDimensionalNoviceStatisticAndWindow)
{
    const ScrColumnList list{0};
    CScr1DComboBoxData choice;
    // Returns in the text of the last statistic, "Largest change in 45 min".
    choice.window = 45;
    const testgui::TestTemplate t = Template1D();
    CHost1D host(t.dialog, &list, choice, true);
    EXPECT_TRUE(Run(host, [&](QWidget* window) {
        EXPECT_EQ(Entries(window, CNoviceRpt1DStatSubEditor::kStatistic),
                  (QStringList{"Mean", "Standard deviation", "Coefficient of variation", "Minimum", "Maximum",
                               "Duration", "Largest change in 45 min"}));
        QWidget* windowEdit = Control(window, CNoviceRpt1DStatSubEditor::kWindow);
        // Despite its name it leaves the window edit off unless the chosen statistic is 6, the
        // only one tried here that enables it.
        host.sub->EnableAll();
        EXPECT_FALSE(windowEdit->isEnabled());
        struct {
            int statistic;
            bool windowEnabled;
        } steps[] = {{6, true}, {2, false}, {6, true}};
        // Goes on, off and on again, so both directions of the switch are seen.
        for (const auto& step : steps) {
            Combo(window, CNoviceRpt1DStatSubEditor::kStatistic)->setCurrentIndex(step.statistic);
            EXPECT_EQ(host.sub->GetStatistic(), step.statistic);
            EXPECT_EQ(windowEdit->isEnabled(), step.windowEnabled) << step.statistic;
        }
        // The loop ended on statistic 6, so the same call now keeps the edit on.
        host.sub->EnableAll();
        EXPECT_TRUE(windowEdit->isEnabled());
    }));
}

// X positions 0 and 1 are the two times and list columns follow from 2: column 2 is list[0],
// position 2, and column 0 is list[2], position 4. Y has no such offset, so column 0 there is
// position 2.
TEST_F(NoviceStatSubEditorsTest, TwoDimensionalChoicesOnOpening)
{
    const ScrColumnList list{2, 1, 0};
    struct {
        std::uint16_t xMode;
        std::uint16_t xColumn;
        std::uint16_t yColumn;
        std::uint16_t xPosition;
        // Only an X column that cannot be offered changes the mode, as with the nameless column 1.
        std::uint16_t xModeAfter;
        std::uint16_t yPosition;
        QStringList xUnits;
    } cases[] = {
        {kScr2DColumn, 2, 0, 2, kScr2DColumn, 2, {"°C", "mmHg/min"}},
        {kScr2DColumn, 0, 2, 4, kScr2DColumn, 0, {"mmHg", "mmHg/min"}},
        // X not in the list: the time since the first row.
        {kScr2DColumn, 1, 0, 1, kScr2DElapsedTime, 2, {"min"}},
        {kScr2DRecordedTime, 2, 0, 0, kScr2DRecordedTime, 2, {"min"}},
        {kScr2DElapsedTime, 2, 0, 1, kScr2DElapsedTime, 2, {"min"}},
        // Y not in the list: position 0, whose column Y becomes.
        {kScr2DElapsedTime, 2, 1, 1, kScr2DElapsedTime, 0, {"min"}},
    };
    const testgui::TestTemplate t = Template2D();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xMode << " " << c.xColumn << " " << c.yColumn);
        CScr2DComboBoxData choice;
        choice.xMode = c.xMode;
        choice.xColumn = c.xColumn;
        choice.yColumn = c.yColumn;
        CHost2D host(t.dialog, &list, choice, false);
        EXPECT_EQ(host.sub->GetXPosition(), c.xPosition);
        EXPECT_EQ(host.sub->GetYPosition(), c.yPosition);
        EXPECT_EQ(choice.xMode, c.xModeAfter);
        // Holds for the fallback too: Y column 1 gives position 0 and becomes list[0], column 2.
        EXPECT_EQ(choice.yColumn, list[c.yPosition]);
        EXPECT_TRUE(Run(host, [&](QWidget* window) {
            EXPECT_EQ(Entries(window, CNoviceRpt2DStatSubEditor::kX),
                      (QStringList{"Time", "Elapsed time", "Maximum", "Mean"}));
            EXPECT_EQ(Entries(window, CNoviceRpt2DStatSubEditor::kY), (QStringList{"Maximum", "Mean"}));
            EXPECT_EQ(Entries(window, CNoviceRpt2DStatSubEditor::kXUnit), c.xUnits);
        }));
    }
}

TEST_F(NoviceStatSubEditorsTest, TwoDimensionalControlsStoreTheirChoice)
{
    const ScrColumnList list{2, 1, 0};
    CScr2DComboBoxData choice;
    choice.xMode = kScr2DElapsedTime;
    choice.yColumn = 2;
    choice.rangeMin = 2;
    choice.rangeMax = 5;
    const testgui::TestTemplate t = Template2D();
    // Novice mode, because the statistic combo is used further down.
    CHost2D host(t.dialog, &list, choice, true);
    EXPECT_TRUE(Run(host, [&](QWidget* window) {
        QComboBox* x = Combo(window, CNoviceRpt2DStatSubEditor::kX);
        // A column for X: mode 2, its column, its units with unit 0.
        x->setCurrentIndex(3);
        EXPECT_EQ(choice.xMode, kScr2DColumn);
        // Entry 3 is "Mean". It is position 4, since the nameless column takes up position 3
        // without an entry, and 4 - 2 gives list[2], column 0.
        EXPECT_EQ(choice.xColumn, 0);
        EXPECT_EQ(Entries(window, CNoviceRpt2DStatSubEditor::kXUnit), (QStringList{"mmHg", "mmHg/min"}));
        Combo(window, CNoviceRpt2DStatSubEditor::kXUnit)->setCurrentIndex(1);
        EXPECT_EQ(choice.xUnit, 1);
        // Back to the recorded time: mode 0, the one time unit, unit 0.
        x->setCurrentIndex(0);
        EXPECT_EQ(choice.xMode, kScr2DRecordedTime);
        // Unit 1 was chosen just above and would lie outside the single time unit.
        EXPECT_EQ(choice.xUnit, 0);
        EXPECT_EQ(Entries(window, CNoviceRpt2DStatSubEditor::kXUnit), QStringList{"min"});
        // Y: its column, its units, unit 0.
        Combo(window, CNoviceRpt2DStatSubEditor::kYUnit)->setCurrentIndex(1);
        // Set to 1 first so that the reset to 0 by the new Y column can be seen.
        EXPECT_EQ(choice.yUnit, 1);
        Combo(window, CNoviceRpt2DStatSubEditor::kY)->setCurrentIndex(1);
        EXPECT_EQ(choice.yColumn, 0);
        EXPECT_EQ(choice.yUnit, 0);
        EXPECT_EQ(Entries(window, CNoviceRpt2DStatSubEditor::kYUnit), (QStringList{"mmHg", "mmHg/min"}));
        // The statistic in novice mode.
        EXPECT_EQ(Entries(window, CNoviceRpt2DStatSubEditor::kStatistic).size(), 15);
        Combo(window, CNoviceRpt2DStatSubEditor::kStatistic)->setCurrentIndex(12);
        EXPECT_EQ(host.sub->GetStatistic(), 12);
        // The range's edits follow its box.
        QWidget* minimum = Control(window, CNoviceRpt2DStatSubEditor::kRangeMin);
        // The limits 2 and 5 are already in the choice, but the box starts unchecked and the edits
        // stay off.
        EXPECT_FALSE(minimum->isEnabled());
        Click(window, CNoviceRpt2DStatSubEditor::kRange);
        EXPECT_TRUE(minimum->isEnabled());
        EXPECT_TRUE(Control(window, CNoviceRpt2DStatSubEditor::kRangeMax)->isEnabled());
    }));
    EXPECT_EQ(choice.rangeFlag, 1);
    // Nothing was typed in the edits, so the limits must come back from the dialog unchanged.
    EXPECT_EQ(choice.rangeMin, 2);
    EXPECT_EQ(choice.rangeMax, 5);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
