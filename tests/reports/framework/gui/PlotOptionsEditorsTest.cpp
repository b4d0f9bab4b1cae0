// The isotherm report's five plot-options pages on their real forms (offscreen): each
// automatic switch disables its axis range, the minimum and maximum are tied where the
// page ties them (not the x pairs of the absolute-pressure pages), the fields refuse
// values outside their ranges, and discarding the page's edits puts the plot's options
// back as they were when it opened.
#include "reports/framework/gui/PlotOptionsEditors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/units/BaseUnits.h"
#include "reports/model/plot/PlotData.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

using namespace report_editor_test;

namespace {

using Maker = std::function<CPlotOptionsEditorBase*(CPlotData&, CVXViewFrame*)>;

// Hides the concrete editor type behind one signature, so that a single table can hold the
// constructors of five unrelated pages. The last two constructor arguments are the same for each
// page.
template <class Editor>
Maker MakerOf()
{
    return [](CPlotData& plot, CVXViewFrame* frame) { return new Editor(plot, frame, nullptr, CFileSpec()); };
}

// One page's controls: first and second display switches, x automatic, x minimum and
// maximum, y automatic, y minimum and maximum.
struct SPage {
    const char* name;
    Maker make;
    int first, second, xAuto, xMin, xMax, yAuto, yMin, yMax;
    // True where a minimum above the maximum has to warn. There is no such flag for y, because the
    // y pair is expected to warn on each page.
    bool xTied;
};

// Built once, on the first call. The order of the entries matters: the range test picks its pages
// by index, 0 for linear up to 4 for pressure-composition.
const std::vector<SPage>& Pages()
{
    static const std::vector<SPage> pages{
        {"linear", MakerOf<CLinearPlotOptionsEditor>(), 11340, 11341, 11343, 11347, 11351, 11344, 11350, 11352, true},
        {"logarithmic", MakerOf<CLogPlotOptionsEditor>(), 11360, 11361, 11363, 11367, 11371, 11364, 11370, 11372,
         true},
        {"absolute linear", MakerOf<CAbsLinearPlotOptionsEditor>(), 11300, 11301, 11303, 11307, 11311, 11304, 11310,
         11312, false},
        {"absolute logarithmic", MakerOf<CAbsLogPlotOptionsEditor>(), 11400, 11401, 11403, 11407, 11411, 11404,
         11410, 11412, false},
        {"pressure-composition", MakerOf<CPressCompPlotOptionsEditor>(), 11419, 11421, 11423, 11427, 11431, 11424,
         11430, 11432, true},
    };
    return pages;
}

class PlotOptionsEditorsTest : public ::testing::Test {
protected:
    // The base units are shared beyond this fixture, so they are reset before the test as well as
    // after it; otherwise units left by an earlier test could change what the typed numbers mean.
    PlotOptionsEditorsTest()
    {
        testgui::EnsureDialogFonts();
        GetBaseUnits().RestoreDefaults();
    }
    // The frame goes in the destructor's body because members are destroyed only after it: the
    // plot that the editor refers to is then still alive.
    ~PlotOptionsEditorsTest() override
    {
        delete frame;
        GetBaseUnits().RestoreDefaults();
    }

    // The page over options with both axes fixed: x 0.1 (5 on the pressure-composition
    // page) to 0.5 (50), y 10 to 100.
    CPlotOptionsEditorBase* Open(const SPage& page, bool automatic = false)
    {
        // The old window has to go before the next line replaces the plot, since its editor was
        // built on a reference to that plot. On the first call the pointer is null and the delete
        // does nothing.
        delete frame;
        plot = std::make_unique<CPlotData>();
        // The pressure-composition page is recognized by its x minimum control. It needs limits of
        // its own: its x minimum accepts nothing below 2, so the 0.1 used elsewhere would be out
        // of range from the start.
        const bool composition = page.xMin == 11427;
        plot->SetFlag(kPlotXAutomatic, automatic);
        plot->SetFlag(kPlotYAutomatic, automatic);
        plot->SetMinimum(CVXPoint(composition ? 5.0 : 0.1, composition ? 0.01 : 10.0));
        plot->SetMaximum(CVXPoint(composition ? 50.0 : 0.5, composition ? 1.0 : 100.0));
        frame = new CVXViewFrame;
        frame->resize(600, 400);
        // Made only after the flags and limits are set, because the state the page opens with is
        // the one RevertChanges has to bring back.
        editor = page.make(*plot, frame);
        editor->resize(580, 380);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value and would not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(testgui::ShowActive(frame));
        return editor;
    }

    std::unique_ptr<CPlotData> plot;  // outlives the window
    CVXViewFrame* frame = nullptr;
    CPlotOptionsEditorBase* editor = nullptr;
};

TEST_F(PlotOptionsEditorsTest, EachAutomaticSwitchDisablesItsRangeAndKeepsItsValues)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    for (const SPage& page : Pages()) {
        Open(page, true);
        EXPECT_TRUE(IsChecked(*editor, page.xAuto)) << page.name;
        // The helper returns the ids in the wrong state, so an empty list is a pass and a failure
        // prints the offending controls. A control that is not found counts as disabled here, but
        // the later checks that expect the same ids enabled would catch it.
        EXPECT_EQ(EnabledOtherThan(*editor, {page.xMin, page.xMax, page.yMin, page.yMax}, false), std::vector<int>{})
            << page.name << ": automatic ranges are off";
        EXPECT_EQ(EnabledOtherThan(*editor, {page.first, page.second, page.xAuto, page.yAuto}, true), std::vector<int>{})
            << page.name << ": the switches are always on";
        // Only x is released at first, while y stays automatic; this shows that each switch
        // governs its own pair and not the other.
        SetCheck(*editor, page.xAuto, false);
        EXPECT_EQ(EnabledOtherThan(*editor, {page.xMin, page.xMax}, true), std::vector<int>{}) << page.name;
        EXPECT_EQ(EnabledOtherThan(*editor, {page.yMin, page.yMax}, false), std::vector<int>{}) << page.name;
        SetCheck(*editor, page.yAuto, false);
        EXPECT_EQ(EnabledOtherThan(*editor, {page.yMin, page.yMax}, true), std::vector<int>{}) << page.name;
        EXPECT_FALSE(plot->IsXAutomatic()) << page.name;
        EXPECT_FALSE(plot->IsYAutomatic()) << page.name;
        SetCheck(*editor, page.xAuto, true);
        EXPECT_FALSE(IsEnabled(*editor, page.xMin)) << page.name;
        // The y maximum given to Open has to come through all the switching unchanged, although
        // its fields were disabled for part of the time.
        EXPECT_EQ(plot->GetMaximum().Y(), page.xMin == 11427 ? 1.0 : 100.0) << page.name << ": values kept";
    }
}

TEST_F(PlotOptionsEditorsTest, MinimumAboveMaximumWarnsOnlyWhereThePairIsTied)
{
    // The values are typed with a decimal point, so the locale is fixed instead of being taken
    // from the machine.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    for (const SPage& page : Pages()) {
        const bool composition = page.xMin == 11427;
        Open(page);
        // Above the maximum but inside the field's own range, so that only the tie can raise an
        // error: 0.7 against 0.5, or 60 against 50 where the field goes up to 120. The focus moves
        // to the first switch to commit the value.
        Enter(*editor, page.xMin, composition ? "60" : "0.7", page.first);
        EXPECT_EQ(ErrorCode(*editor, page.xMin), page.xTied ? CVXField::kErrorWarning : 0) << page.name << " x";
        Enter(*editor, page.yMin, composition ? "2" : "200", page.first);
        EXPECT_EQ(ErrorCode(*editor, page.yMin), CVXField::kErrorWarning) << page.name << " y";
        // Mends the pair from the other side: with 200 as the minimum, a maximum of 300 puts the
        // order right, and the warning on the minimum has to clear although that field was not
        // touched again.
        Enter(*editor, page.yMax, composition ? "3" : "300", page.first);
        EXPECT_EQ(ErrorCode(*editor, page.yMin), 0) << page.name << " y mended";
        EXPECT_EQ(ErrorCode(*editor, page.yMax), 0) << page.name << " y mended";
    }
}

TEST_F(PlotOptionsEditorsTest, FieldsRefuseValuesOutsideTheirRanges)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        int page;  // index into Pages()
        int control;
        const char* typed;
        bool accepted;
    };
    // Most limits are tried on the value itself and just past it: 2 passes and 1.99 does not, 120
    // passes and 120.01 does not. On the logarithmic pages a tiny positive x minimum passes and 0
    // is refused, as zero has no logarithm.
    const SCase cases[] = {
        {0, 11350, "-10000", true},      {0, 11350, "-10000.1", false}, {0, 11347, "1.1", false},
        {1, 11367, "0.000000001", true}, {1, 11367, "0", false},        {2, 11307, "1000", true},
        {2, 11311, "1000.1", false},     {3, 11407, "0.00001", true},   {3, 11407, "0", false},
        {4, 11427, "2", true},           {4, 11427, "1.99", false},     {4, 11431, "120", true},
        {4, 11431, "120.01", false},     {4, 11430, "0.00001", true},   {4, 11432, "1000.1", false},
    };
    for (const SCase& c : cases) {
        const SPage& page = Pages()[static_cast<std::size_t>(c.page)];
        Open(page);
        // Typed without leaving the field, so the range error has to show while the focus is still
        // there. Opening the page anew for each case keeps earlier text and errors out.
        Type(*editor, c.control, c.typed);
        const int code = ErrorCode(*editor, c.control);
        // Only the range error counts as a refusal; a warning about a crossed pair would not.
        EXPECT_EQ(code != CVXField::kErrorRange, c.accepted) << page.name << " " << c.control << " " << c.typed;
    }
}

TEST_F(PlotOptionsEditorsTest, DiscardingThePageRestoresTheOptionsItOpenedWith)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    for (const SPage& page : Pages()) {
        Open(page);
        SetCheck(*editor, page.first, false);
        SetCheck(*editor, page.xAuto, true);
        // On the pressure-composition page 0.5 is a valid maximum, between 0.01 and 1. On the
        // others it falls below the minimum of 10, so there the revert starts from a crossed pair.
        Enter(*editor, page.yMax, "0.5", page.first);
        // Fatal on purpose: unless the edit has reached the plot, the checks after the revert
        // would prove nothing. Open never sets this flag, so the test relies on a new CPlotData
        // having it on.
        ASSERT_FALSE(plot->GetFlag(kPlotFirstCurves)) << page.name;
        editor->RevertChanges();
        EXPECT_TRUE(plot->GetFlag(kPlotFirstCurves)) << page.name;
        EXPECT_FALSE(plot->IsXAutomatic()) << page.name;
        EXPECT_EQ(plot->GetMaximum().Y(), page.xMin == 11427 ? 1.0 : 100.0) << page.name;
        EXPECT_TRUE(IsChecked(*editor, page.first)) << page.name << ": the form shows it again";
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
