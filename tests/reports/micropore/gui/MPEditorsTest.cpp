// The MP report's editors on their real forms (offscreen): the part list carrying each
// part's number and following the units, and the plot editor's secondary list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/MPPlotData.h"
#include "reports/micropore/gui/MPEditor.h"
#include "reports/micropore/gui/MPPlotEditor.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

// Opens the part list editor and the plot editor in real frames and compares what their controls
// hold with the report data behind them. Open makes a report with its defaults and an editor bound
// to it; a test then writes plot kinds straight into that report, rebuilds or constructs the
// editor and reads the control through GetDlgItem. The base units are shared by the whole process,
// so they are restored both before and after each test.
class MPEditorsTest : public ::testing::Test {
protected:
    MPEditorsTest()
    {
        testgui::EnsureDialogFonts();
        GetBaseUnits().RestoreDefaults();
    }
    ~MPEditorsTest() override
    {
        // The destructor body runs before the members are destroyed, so frames and the editors
        // parented to them go while the reports they refer to still exist.
        for (CVXViewFrame* frame : frames)
            delete frame;
        GetBaseUnits().RestoreDefaults();
    }
    CVXViewFrame* Frame()
    {
        frames.push_back(new CVXViewFrame);
        frames.back()->resize(700, 600);
        return frames.back();
    }
    CMPEditor* Open()
    {
        reports.push_back(std::make_unique<CMPMethodReportType>(nullptr, 0));
        report = reports.back().get();
        report->SetDefaults();
        CVXViewFrame* frame = Frame();
        auto* editor = new CMPEditor(report->GetEditorTemplateId(), *report, frame);
        EXPECT_TRUE(testgui::ShowActive(frame));
        // Cleared last, so that a later IsModified answers for the test's own actions and not for
        // the set-up.
        editor->SetModified(false);
        return editor;
    }
    // Gives the row texts in list order, or an empty vector when the control is absent or is no
    // QListWidget.
    static std::vector<std::string> Items(CMPEditor& editor)
    {
        std::vector<std::string> items;
        auto* list = qobject_cast<QListWidget*>(editor.GetDlgItem(CMPEditor::kPartList));
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
        return items;
    }
    // Every report made lives as long as the frames of its editors.
    std::vector<std::unique_ptr<CMPMethodReportType>> reports;
    // The report of the latest Open, owned by reports; a second Open moves it on to the new one.
    CMPMethodReportType* report = nullptr;
    std::vector<CVXViewFrame*> frames;
};

TEST_F(MPEditorsTest, ThePartListCarriesEachPartsNumberAndACheckSetsThatPartOnly)
{
    struct SCase {
        std::vector<int> kinds;  // of plots 1 to 4
        // The part number expected at each row, in row order.
        std::vector<int> parts;
        int ticked;  // list index
    };
    const SCase cases[] = {
        {{2, 3, 4, 5}, {0, 1, 2, 3, 4}, 3},
        {{2, 9, 4, 5}, {0, 1, 3, 4}, 2},  // plot 2 of no known kind: plot 3 keeps number 3
        {{0, 3, 4, 5}, {0, 2, 3, 4}, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ticked);
        CMPEditor* editor = Open();
        for (int plot = 0; plot < 4; ++plot)
            report->GetPlot(plot).graphKind = c.kinds[static_cast<std::size_t>(plot)];
        // All parts start at 0, so the single 1 found after the tick can only come from it.
        for (int part = 0; part < CMPEditor::kPartCount; ++part)
            report->SetReportItem(part, 0);
        editor->RebuildPartList();
        auto* list = qobject_cast<QListWidget*>(editor->GetDlgItem(CMPEditor::kPartList));
        // Stops the test here on a short list, since item(c.ticked) below would then be null.
        ASSERT_EQ(list->count(), static_cast<int>(c.parts.size()));
        for (std::size_t i = 0; i < c.parts.size(); ++i)
            EXPECT_EQ(static_cast<int>(editor->GetPartList()->GetItemData(static_cast<int>(i))), c.parts[i]);
        list->setCurrentRow(0);
        list->item(c.ticked)->setCheckState(Qt::Checked);
        // Row and part number differ once a plot is left out: in the second case row 2 holds part
        // 3, so a tick stored by row would wrongly set part 2.
        const int part = c.parts[static_cast<std::size_t>(c.ticked)];
        for (int p = 0; p < CMPEditor::kPartCount; ++p)
            EXPECT_EQ(report->GetReportItem(p), p == part ? 1 : 0) << p;
        EXPECT_TRUE(editor->IsModified());
    }
}

TEST_F(MPEditorsTest, AUnitsChangeRebuildsTheListKeepingTheSelection)
{
    CMPEditor* editor = Open();
    // Kinds 2 to 5, as in the first case above, list all five parts, so row 2 exists to be
    // selected.
    for (int plot = 0; plot < 4; ++plot)
        report->GetPlot(plot).graphKind = 2 + plot;
    editor->RebuildPartList();
    auto* list = qobject_cast<QListWidget*>(editor->GetDlgItem(CMPEditor::kPartList));
    list->setCurrentRow(2);
    const std::vector<std::string> before = Items(*editor);
    for (const std::uint16_t choice : {std::uint16_t{30}, std::uint16_t{31}}) {
        SCOPED_TRACE(choice);
        // Setting the choice and announcing it are separate steps here; the list is checked after
        // the announcement.
        GetBaseUnits().SetActiveChoice(BJHPoreDim_T::Instance(), choice);
        CBaseUnitsNotify::NotifyUnitChanged(BJHPoreDim_T::Instance(), choice);
        EXPECT_EQ(Items(*editor).size(), before.size());
        EXPECT_EQ(Items(*editor)[0], before[0]);
        EXPECT_EQ(Items(*editor)[1], before[1]);
        EXPECT_EQ(list->currentRow(), 2);
        // Refilling the list for new units must not count as an edit of the report.
        EXPECT_FALSE(editor->IsModified());
    }
}

TEST_F(MPEditorsTest, ThePlotEditorWithholdsImportedDataBesideAreas)
{
    CMPEditor* owner = Open();
    struct SCase {
        int kind;
        std::vector<int> secondary;
    };
    // The plot's own kind is missing from its secondary list in each case: 4 for kind 4, 2 for
    // kind 2, 5 for kind 5. Only kind 2 is offered 6, which stands third, between 1 and 3.
    for (const SCase& c : {SCase{4, {0, 1, 2, 3, 5}}, SCase{2, {0, 1, 6, 3, 4, 5}}, SCase{5, {0, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.kind);
        // Set before the editor is constructed, because the list is read straight afterwards with
        // no rebuild.
        report->GetPlot(0).graphKind = c.kind;
        auto* editor = new CMPPlotEditor(CKindPlotEditor::kTemplate, 5147, nullptr, report->GetPlot(0), *owner,
                                         Frame(), report->GetFileSpec());
        std::vector<int> kinds;
        auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(CKindPlotEditor::kSecondaryKind));
        // Compares the kinds stored as item data, so wording does not matter; a missing combo
        // leaves kinds empty and fails the comparison.
        for (int i = 0; combo != nullptr && i < combo->count(); ++i)
            kinds.push_back(combo->itemData(i).toInt());
        EXPECT_EQ(kinds, c.secondary);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
