// The equilibration page: the interval grid's rows and cells keep the limits rising strictly
// and then falling strictly, clearing leaves {5, 1.0}, absolute mode shows 1000 times the
// limits, and the method layout binds its delay field by template.
#include "conditions/gui/GasAdsAnalysisEquilEditor.h"

#include <gtest/gtest.h>

#include <vector>

#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/gui/EquilIntTableEditor.h"
#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "platform/gui/grid/GridCtrl.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;
using Page = CGasAdsAnalysisEquilEditor;
using SEquil = NGasAdsAnalysisEquil::SEquil;

// Runs the interval grid of a real page against a block the fixture owns, and checks what the
// block then stores as well as what the page shows. Tests fill the block first, then Open sets the
// lock state and builds the page on that same block, so a grid action can be read back through
// StoredLimits. Grid dereferences the page's grid pointer, so it may be used only after Open with
// the table template; the method template has no grid.
class EquilibrationEditorTest : public condition_editors::CEditorTest {
protected:
    // The page edits the block: the frame that owns the page goes first.
    ~EquilibrationEditorTest() override
    {
        // The block is a member of this class and frame is inherited, so the block would be
        // destroyed before the base part is. Deleting the frame here ends the page while its block
        // still exists.
        delete frame;
        frame = nullptr;
    }
    // Gives each entry the interval 7, unlike the 5 of a new row. A failed assertion here leaves
    // only this helper, and the calling test goes on.
    void Limits(std::initializer_list<double> limits)
    {
        std::vector<SEquil> entries;
        for (double limit : limits)
            entries.push_back({7, limit});
        ASSERT_TRUE(block.SetEntries(entries.data(), static_cast<std::uint16_t>(entries.size())));
    }
    std::vector<double> StoredLimits() const
    {
        std::vector<double> limits;
        for (unsigned short i = 0; i < block.GetEntryCount(); ++i)
            limits.push_back(block.GetEntry(i).PressureLimit);
        return limits;
    }
    // The defaults give an editable table page with relative pressures, as state 8 does not lock.
    // The lock state is set before the page is built, so the answer is already there when the page
    // is created with the hub.
    Page* Open(unsigned int templateId = Page::kTableTemplate, bool absolute = false, std::uint16_t state = 8,
               std::initializer_list<int> flags = {})
    {
        NewFrame();
        LockWith(state);
        page = new Page(templateId, block, Flags(flags), frame, &hub, file, absolute);
        EXPECT_TRUE(testgui::ShowActive(frame));
        return page;
    }
    CEquilIntTableEditor& Grid() const { return *page->GetIntervalGrid(); }
    // Takes data indexes: data cell 0, 0 is cell 1, 1 of the underlying grid. The text is trimmed,
    // so expected texts must be trimmed too.
    QString CellText(int row, int col) const { return Grid().GetGrid()->GetItemText(row + 1, col + 1).trimmed(); }

    CGasAdsAnalysisEquil block;
    Page* page = nullptr;
};

TEST_F(EquilibrationEditorTest, RowOperationsAndCellChecksFollowTheOrderRule)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    enum Action { Append, InsertAt0, Delete, Validate };
    struct Case {
        const char* name;
        std::vector<double> limits;
        Action action;
        int row;
        const char* text;
        bool accepted;
        std::vector<double> expected;
    };
    // The Validate cases expect unchanged limits even when accepted, since ValidateCell only
    // judges the text. In row 2, 0.1 would make 0.2, 0.4, 0.1, 0.3, which rises again after the
    // fall; 0.5 keeps a single peak. 0.6 in row 1 or 3 equals the limit beside it, and the order
    // must be strict.
    const Case cases[] = {
        {"append to the default", {1.0}, Append, 0, "", true, {1.0, 0.5}},
        {"append to a rising table", {0.2, 0.6}, Append, 0, "", true, {0.2, 0.6, 0.8}},
        {"append to a falling table", {0.9, 0.6}, Append, 0, "", true, {0.9, 0.6, 0.3}},
        {"insert before the first", {0.4}, InsertAt0, 0, "", true, {0.2, 0.4}},
        {"delete the only row", {0.4}, Delete, 0, "", false, {0.4}},
        {"rise, fall and rise again", {0.2, 0.4, 0.6, 0.3}, Validate, 2, "0.1", false, {0.2, 0.4, 0.6, 0.3}},
        {"a new peak", {0.2, 0.4, 0.6, 0.3}, Validate, 2, "0.5", true, {0.2, 0.4, 0.6, 0.3}},
        {"a neighbour's limit", {0.2, 0.4, 0.6, 0.3}, Validate, 1, "0.6", false, {0.2, 0.4, 0.6, 0.3}},
        {"the other neighbour's", {0.2, 0.4, 0.6, 0.3}, Validate, 3, "0.6", false, {0.2, 0.4, 0.6, 0.3}},
    };
    for (const Case& c : cases) {
        std::vector<SEquil> entries;
        for (double limit : c.limits)
            entries.push_back({7, limit});
        ASSERT_TRUE(block.SetEntries(entries.data(), static_cast<std::uint16_t>(entries.size()))) << c.name;
        Open();
        bool done = false;
        switch (c.action) {
        case Append: done = Grid().AppendRow(); break;
        case InsertAt0: done = Grid().InsertRow(0); break;
        case Delete: done = Grid().DeleteRow(0); break;
        case Validate: done = Grid().ValidateCell(c.row, 0, CStr::FromUtf8(c.text)); break;
        }
        EXPECT_EQ(done, c.accepted) << c.name;
        // The sizes must agree before the loop below indexes the stored limits by the expected
        // ones.
        ASSERT_EQ(StoredLimits().size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(StoredLimits()[i], c.expected[i], 1e-12) << c.name << " " << i;
        EXPECT_EQ(Grid().GetDataRowCount(), static_cast<int>(c.expected.size())) << c.name;
        // Existing entries have the interval 7, so a 5 at the first or last place shows that the
        // new row landed there with the default interval.
        if (c.action == InsertAt0 || c.action == Append) {
            EXPECT_EQ(block.GetEntry(c.action == InsertAt0 ? 0 : block.GetEntryCount() - 1).Interval, 5) << c.name;
        }
    }
}

// Both refusals come from the count of ten, not from the order rule: 0.975 would still fit after
// 0.95, and 0.35 between 0.3 and 0.4.
TEST_F(EquilibrationEditorTest, TenRowsRefuseMoreAndClearingLeavesTheDefaultEntry)
{
    Limits({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95});
    Open();
    EXPECT_FALSE(Grid().AppendRow());
    EXPECT_FALSE(Grid().InsertRow(3));
    EXPECT_EQ(block.GetEntryCount(), 10);
    Grid().ClearAll();
    ASSERT_EQ(block.GetEntryCount(), 1);
    EXPECT_EQ(block.GetEntry(0).Interval, 5);
    EXPECT_DOUBLE_EQ(block.GetEntry(0).PressureLimit, 1.0);
    EXPECT_EQ(Grid().GetDataRowCount(), 1);
}

// Checking and storing are separate steps: ValidateCell leaves the block alone, and StoreCell
// writes the limit. The text is therefore stored only after its check has passed.
TEST_F(EquilibrationEditorTest, ARefusedCellKeepsTheStoredLimit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Limits({0.2, 0.4, 0.6, 0.3});
    Open();
    EXPECT_FALSE(Grid().ValidateCell(2, 0, CStr(u"0.1")));
    EXPECT_DOUBLE_EQ(block.GetEntry(2).PressureLimit, 0.6);
    ASSERT_TRUE(Grid().ValidateCell(2, 0, CStr(u"0.5")));
    Grid().StoreCell(2, 0, CStr(u"0.5"));
    EXPECT_DOUBLE_EQ(block.GetEntry(2).PressureLimit, 0.5);
}

TEST_F(EquilibrationEditorTest, AbsoluteModeShowsAndTakesAThousandTimesTheLimit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Limits({0.2, 0.76});
    Open(Page::kTableTemplate, true);
    // The expected text comes from the quantity type itself, so the test does not depend on the
    // number of decimals shown. The stored 0.76 must read as 760 here.
    DPressureAbs shownLimit;
    shownLimit.SetValue(760.0);
    EXPECT_EQ(CellText(1, 0), ToQString(shownLimit.GetText()).trimmed());
    // The way back divides: the shown 760 is stored as 0.76, so the block holds relative limits in
    // both modes.
    Grid().StoreCell(1, 0, shownLimit.GetText());
    EXPECT_NEAR(block.GetEntry(1).PressureLimit, 0.76, 1e-9);
    EXPECT_FALSE(Control(*page, Page::kDelayField)->isVisible());
    // Switches the open page without building a new one; the delay field returns and the same
    // stored limit is shown as 0.76.
    page->SetAbsolutePressure(false);
    EXPECT_TRUE(Control(*page, Page::kDelayField)->isVisible());
    DPressureRel relative;
    relative.SetValue(0.76);
    EXPECT_EQ(CellText(1, 0), ToQString(relative.GetText()).trimmed());
}

// The two templates use the same control id for different values of the block. 25 and 600 are set
// apart so that the text tells which one the field is bound to.
TEST_F(EquilibrationEditorTest, TheMethodLayoutBindsTheDelayFieldToTheMethodParameter)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    block.SetMethodParameter(25);
    block.SetHighPressureDelay(600);
    Open(Page::kMethodTemplate);
    EXPECT_EQ(Text(*page, Page::kDelayField), "25");
    EXPECT_EQ(page->GetIntervalGrid(), nullptr);
    // The parameter applies to the last method only; the interval to the first.
    EXPECT_FALSE(Enabled(*page, Page::kDelayField));
    EXPECT_TRUE(Enabled(*page, Page::kIntervalField));
    Click(*page, Page::kLastMethodButton);
    EXPECT_EQ(static_cast<int>(block.GetAnalysisMethod()), 3);
    EXPECT_TRUE(Enabled(*page, Page::kDelayField));
    EXPECT_FALSE(Enabled(*page, Page::kIntervalField));
    // The same block on the table template: the field now shows the high-pressure delay, 600, not
    // the parameter.
    Open(Page::kTableTemplate);
    EXPECT_EQ(Text(*page, Page::kDelayField), "600");
}

// The cases agree with a bit test like that of the free-space page, with mask 7, or 5 when flag
// 7178 is set: 1 & 7 and 2 & 7 are not zero and lock, while 2 & 5 and 8 & 7 are zero and do not.
// The delay field must follow the same answer as the grid.
TEST_F(EquilibrationEditorTest, TheLockMakesTheGridReadOnlyByTheState)
{
    struct Case {
        std::uint16_t state;
        std::initializer_list<int> flags;
        bool locked;
    };
    const Case cases[] = {{1, {}, true}, {2, {}, true}, {2, {7178}, false}, {8, {}, false}};
    for (const Case& c : cases) {
        Limits({0.2, 0.6});
        Open(Page::kTableTemplate, false, c.state, c.flags);
        EXPECT_EQ(Grid().IsReadOnly(), c.locked) << c.state;
        EXPECT_EQ(Enabled(*page, Page::kDelayField), !c.locked) << c.state;
        // Drops this pass's document before the next Open sets another state.
        document.reset();
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
