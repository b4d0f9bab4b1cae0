// The graph, histogram and table editors on their templates, offscreen: the series and
// column combos and what OK stores, and Cancel giving the item back as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "platform/gui/DialogTemplateInstance.h"
#include "service/gui/ScrReportOptionsTableEditor.h"
#include "service/gui/ScrRptGraphEditor.h"
#include "service/gui/ScrRptHistogramEditor.h"
#include "service/items/ScrGraphItems.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/items/ScrItemBytes.h"
#include "tests/service/stats/ScrStatFixture.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// A control of the modal dialog, found through its template instance.
QWidget* Control(QWidget* dialog, int id)
{
    // A missing template instance or control records a failure with the id and yields null. EXPECT
    // does not stop the test, so the helpers below have to cope with that null.
    const platform::DialogTemplateInstance* controls = platform::DialogTemplateInstance::FromHost(dialog);
    QWidget* control = controls ? controls->GetDlgItem(id) : nullptr;
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// Yields null if the control is missing or is not a combo box, because qobject_cast checks the
// actual class.
QComboBox* Combo(QWidget* dialog, int id)
{
    return qobject_cast<QComboBox*>(Control(dialog, id));
}

// A null combo gives an empty list, so a missing control shows up as a failed comparison and not
// as a crash.
QStringList Items(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Builds the expected text with the same naming function and instrument kind as the items under
// test, so the tests contain no column names of their own.
QString Name(std::uint16_t column)
{
    return QString::fromStdString(ScrColumnName(column, kAnalyserKind).ToUtf8());
}

// Click runs the connected handlers before it returns. OK and Cancel are therefore pressed last,
// after the dialog's controls have been read and set.
void Press(QWidget* dialog, int id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Control(dialog, id)))
        button->click();
}

// Covers three editors with one pattern: RunWhileModal opens the dialog in its first function and
// operates it in the second, and the item is checked after the dialog has closed.
class ScrItemEditor : public ::testing::Test {
protected:
    // Registers the libraries before each test, ahead of any item or dialog.
    void SetUp() override { scr_stats::RegisterLibraries(); }
};

// The ids are out of order on purpose: column 4 is at position 0 and column 0 at position 1, so a
// mix-up of id and position is noticed.
const ScrColumnList kColumns{4, 0, 2};

}  // namespace

TEST_F(ScrItemEditor, GraphSeriesZeroChoosesTheXQuantity)
{
    // Items 0 and 1 of the x combo are the two times and the columns follow from item 2. Item 3 is
    // thus position 1 of the list, which is column 0.
    struct SCase {
        int item;
        std::uint16_t xMode;
    } const cases[] = {{0, CScrRptGraph::kRecordedTime}, {1, CScrRptGraph::kElapsedTime}, {3, CScrRptGraph::kColumn}};
    for (const SCase& c : cases) {
        // A fresh graph for each case, so a choice stored by one OK does not become the starting
        // point of the next.
        CScrRptGraph graph(kAnalyserKind);
        // Series 1 starts hidden to show that OK turns it on, while series 3 starts shown with a
        // column that has to survive the dialog unchanged.
        graph.shown[1] = 0;
        graph.shown[3] = 1;
        graph.column[3] = 2;
        const bool ok = testgui::RunWhileModal(
            [&] { return CScrRptGraphEditor::Edit(nullptr, graph, &kColumns); },
            [&](QWidget* modal) {
                QWidget* dialog = modal;
                QComboBox* x = Combo(dialog, 1760);
                // ASSERT inside the function only leaves that function, so the checks after the
                // dialog still run.
                ASSERT_NE(x, nullptr);
                EXPECT_EQ(Items(x), (QStringList{QString::fromStdString(CStr(2156).ToUtf8()),
                                                 QString::fromStdString(CStr(2157).ToUtf8()), Name(4), Name(0),
                                                 Name(2)}));
                // xMode 1 selects item 1; series 1 has no leading entry; series 3 shows column 2.
                EXPECT_EQ(x->currentIndex(), 1);
                EXPECT_EQ(Items(Combo(dialog, 1761)), (QStringList{Name(4), Name(0), Name(2)}));
                // Although series 1 is hidden, its combo selects column 0 at position 1, as it has
                // no entry for none.
                EXPECT_EQ(Combo(dialog, 1761)->currentIndex(), 1);
                // The leading entry for none moves the columns by one: column 2 at position 2
                // becomes index 3.
                EXPECT_EQ(Combo(dialog, 1763)->currentIndex(), 3);
                EXPECT_EQ(Combo(dialog, 1762)->currentIndex(), 0);
                x->setCurrentIndex(c.item);
                Press(dialog, CVXFormDialog::IDOK);
            });
        EXPECT_TRUE(ok) << c.item;
        EXPECT_EQ(graph.xMode, c.xMode) << c.item;
        // The column of series 0 is checked only where x is taken from a column, since the two
        // time choices do not name one.
        if (c.xMode == CScrRptGraph::kColumn) {
            EXPECT_EQ(graph.column[0], 0);
        }
        // Series 0 and 1 are always shown after OK; series 2 stayed at none.
        EXPECT_EQ(graph.shown[0], 1);
        EXPECT_EQ(graph.shown[1], 1);
        EXPECT_EQ(graph.shown[2], 0);
        EXPECT_EQ(graph.shown[3], 1);
        EXPECT_EQ(graph.column[3], 2);
    }
}

TEST_F(ScrItemEditor, GraphCancelGivesTheItemBack)
{
    CScrRptGraph graph(kAnalyserKind);
    // The written bytes serve as the reference, so the comparison covers all fields the item
    // writes and not just those changed here.
    const std::string before = scr_items::Written(graph);
    const bool ok = testgui::RunWhileModal([&] { return CScrRptGraphEditor::Edit(nullptr, graph, &kColumns); },
                                           [&](QWidget* modal) {
                                               QWidget* dialog = modal;
                                               Press(dialog, 1667);
                                               // Index 2 would show series 2 with column 0, a
                                               // change that Cancel has to undo.
                                               Combo(dialog, 1762)->setCurrentIndex(2);
                                               Press(dialog, CVXFormDialog::IDCANCEL);
                                           });
    EXPECT_FALSE(ok);
    EXPECT_EQ(scr_items::Written(graph), before);
    // The copy kept for Cancel must be gone after the dialog, whether it was used or not.
    EXPECT_FALSE(graph.HasSnapshot());
}

TEST_F(ScrItemEditor, HistogramOverAnEmptyColumnListOffersOneEmptyEntry)
{
    CScrRptHistogram histogram(kAnalyserKind);
    // An empty list is passed, not a null pointer. Series 0 then has one entry without text and
    // series 1 has a single entry too.
    const ScrColumnList empty;
    const bool ok = testgui::RunWhileModal([&] { return CScrRptHistogramEditor::Edit(nullptr, histogram, &empty); },
                                           [&](QWidget* modal) {
                                               QWidget* dialog = modal;
                                               EXPECT_EQ(Items(Combo(dialog, 1760)), QStringList{QString()});
                                               EXPECT_EQ(Items(Combo(dialog, 1761)).size(), 1);
                                               Press(dialog, CVXFormDialog::IDOK);
                                           });
    EXPECT_TRUE(ok);
    // Series 0 counts as shown even without a column to choose, while series 1 stays off.
    EXPECT_EQ(histogram.shown[0], 1);
    EXPECT_EQ(histogram.shown[1], 0);
}

TEST_F(ScrItemEditor, HistogramStoresItsCopiesOnOK)
{
    // The same changes are made in both rounds and only the closing button differs. The values
    // expected for Cancel are the histogram's initial ones.
    for (const bool ok : {false, true}) {
        CScrRptHistogram histogram(kAnalyserKind);
        const bool result = testgui::RunWhileModal(
            [&] { return CScrRptHistogramEditor::Edit(nullptr, histogram, &kColumns); },
            [&](QWidget* modal) {
                QWidget* dialog = modal;
                Press(dialog, 1770);
                // Series 0 has no leading entry, so index 2 is position 2, column 2.
                Combo(dialog, 1760)->setCurrentIndex(2);
                // Series 2 has a leading entry for none, so index 1 is position 0, which is column
                // 4, and choosing it also turns the series on.
                Combo(dialog, 1762)->setCurrentIndex(1);
                Press(dialog, ok ? CVXFormDialog::IDOK : CVXFormDialog::IDCANCEL);
            });
        EXPECT_EQ(result, ok);
        EXPECT_EQ(histogram.linear, ok ? 0 : 1) << ok;
        EXPECT_EQ(histogram.column[0], ok ? 2 : 0) << ok;
        EXPECT_EQ(histogram.shown[2], ok ? 1 : 0) << ok;
        EXPECT_EQ(histogram.column[2], ok ? 4 : 1) << ok;
    }
}

TEST_F(ScrItemEditor, TableCombosOfferTimesAndTheNamedColumns)
{
    CScrRptTable table(kAnalyserKind);
    // As the checks below show, kind 0 is none, 1 and 3 are the two times at combo items 1 and 2,
    // and 2 takes the id from the column array. Kind and combo index are therefore not the same
    // number.
    table.kind = {3, 2, 1, 0, 2, 2, 2, 2};
    table.column = {0xFFFF, 2, 0, 0, 9, 0, 0, 0};
    // Column 200 lies beyond the analyser's columns and has no name: no entry, but its position counts.
    ASSERT_TRUE(ScrColumnName(200, kAnalyserKind).IsEmpty());
    // The unnamed column sits in the middle, so the combo entry and the list position differ for
    // everything after it.
    const ScrColumnList columns{4, 200, 2};
    const bool ok = testgui::RunWhileModal(
        [&] { return CScrReportOptionsTableEditor::Edit(nullptr, table, &columns); },
        [&](QWidget* modal) {
            QWidget* dialog = modal;
            QComboBox* first = Combo(dialog, 1800);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(Items(first), (QStringList{QString::fromStdString(CStr(2155).ToUtf8()),
                                                 QString::fromStdString(CStr(2156).ToUtf8()),
                                                 QString::fromStdString(CStr(2157).ToUtf8()), Name(4), Name(2)}));
            // Kind 3 selects item 2, the second of the times.
            EXPECT_EQ(first->currentIndex(), 2);
            // Column 2 is at position 2 of the list but at index 4 of the combo: three fixed
            // entries, then column 4, then column 2.
            EXPECT_EQ(Combo(dialog, 1801)->currentIndex(), 4);
            EXPECT_EQ(Combo(dialog, 1802)->currentIndex(), 1);
            EXPECT_EQ(Combo(dialog, 1803)->currentIndex(), 0);
            // Column 9 is not in the list: none.
            EXPECT_EQ(Combo(dialog, 1804)->currentIndex(), 0);
            // Index 2 is stored as kind 3, the reverse of the mapping seen in the first combo.
            Combo(dialog, 1803)->setCurrentIndex(2);
            Combo(dialog, 1805)->setCurrentIndex(4);
            Press(dialog, CVXFormDialog::IDOK);
        });
    EXPECT_TRUE(ok);
    // Columns 4, 6 and 7 named ids the list lacks: their combos showed none, which OK stores.
    EXPECT_EQ(table.kind, (std::array<std::uint16_t, 8>{3, 2, 1, 3, 0, 2, 0, 0}));
    // Entry 4 carries position 2 (the unnamed column 200 kept position 1).
    EXPECT_EQ(table.column[5], 2);
    // Column 1 was not touched in the dialog, so this shows that reading the item into its combo
    // and storing it again keeps the id.
    EXPECT_EQ(table.column[1], 2);
    EXPECT_FALSE(table.HasSnapshot());
}

TEST_F(ScrItemEditor, TableCancelRestoresTheItem)
{
    CScrRptTable table(kAnalyserKind);
    const std::string before = scr_items::Written(table);
    // A null column list must be accepted as well: the dialog opens and can be cancelled without
    // one.
    const bool ok = testgui::RunWhileModal([&] { return CScrReportOptionsTableEditor::Edit(nullptr, table, nullptr); },
                                           [&](QWidget* modal) {
                                               QWidget* dialog = modal;
                                               Press(dialog, 2001);
                                               // Sets the first column to none, so that together
                                               // with the button pressed before there is a change
                                               // for Cancel to take back.
                                               Combo(dialog, 1800)->setCurrentIndex(0);
                                               Press(dialog, CVXFormDialog::IDCANCEL);
                                           });
    EXPECT_FALSE(ok);
    EXPECT_EQ(scr_items::Written(table), before);
}

}  // namespace VESTRA_TEST_FILE
