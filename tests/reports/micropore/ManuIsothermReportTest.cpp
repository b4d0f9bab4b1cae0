// The reference-isotherm report over samples made in the test: the lines the sample
// file's reference-material flags choose, the pages, the isotherm curves and the
// reference lines with their scaling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "storage/options/SubsetOptions.h"
#include "tests/reports/micropore/GraphReadBack.h"
#include "tests/reports/micropore/IsothermSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace isotherm_test;
using graph_read_back::Axis;
using graph_read_back::Curves;

const std::vector<double>& Xs(CRSGraphCurveData& curve) { return curve.GetColumn(kSlotX)->GetNumbers(); }
const std::vector<double>& Ys(CRSGraphCurveData& curve) { return curve.GetColumn(kSlotY)->GetNumbers(); }

// Ten points, six on the adsorption branch; the pressure rises to 684 mmHg and falls.
Points TenPoints()
{
    // With 760 mmHg as saturation pressure the branch ends at relative pressure 684 / 760 = 0.9,
    // and the point at index 3 (380 mmHg, 40) lies at 0.5.
    return {{76, 10}, {152, 20}, {228, 30}, {380, 40}, {532, 50}, {684, 60},
            {532, 55}, {380, 45}, {228, 35}, {76, 15}};
}

class ReferenceIsotherm : public IsothermRun {
protected:
    // Registers the flags as an options set of their own and points the sample at it. The static
    // counter gives every call a new name, so one case's flags can't replace those of an earlier
    // sample. Call it before Init, which chooses the reference lines.
    void SetFileFlags(CSampleWithIsotherm& sample, const std::vector<int>& ids)
    {
        static int program = 0;
        CSubsetOptions flags;
        for (int id : ids)
            flags.SetFlag(id, true);
        const CStr name = CStr::FromUtf8("Reference test program " + std::to_string(++program));
        RegisterSubsetOptions(name, std::make_shared<CSubsetOptions>(flags));
        sample.SetOptionsFor(name);
    }
    // Writes all the shown flags, not just the chosen one, so the default graph goes off too and
    // the chosen graph becomes page 0 when there is no error page.
    void ShowOnly(int graph)
    {
        for (int g = 0; g < CManuIsothermReport::kGraphCount; ++g)
            report.SetGraphShown(static_cast<EManufactIso>(g), g == graph ? 1 : 0);
    }
    // A count of 0 stands for the whole list; another value is passed on unchanged, even when it
    // exceeds the list.
    bool Init(unsigned int count = 0)
    {
        return report.DoInitReport(list, count != 0 ? count : static_cast<unsigned int>(list.GetCount()));
    }
    // Each call adds a new report type to the model, so pages written twice don't mix. The result
    // is null when the last item written is not a graph, as with the error page.
    CReportGraphData* Page(int page)
    {
        CReportTypeData* into = model.AddReportType(report.GetPageTitle(page));
        return dynamic_cast<CReportGraphData*>(report.WritePage(page, model, into, list, nullptr));
    }

    CManuIsothermReport report{nullptr, 0};
};

}  // namespace

TEST_F(ReferenceIsotherm, DefaultsGiveTheIsothermGraphAlone)
{
    AddIsotherm(TenPoints(), 6);
    ASSERT_TRUE(Init());
    EXPECT_FALSE(report.HasErrorPage());
    ASSERT_EQ(report.GetPageCount(), 1);
    EXPECT_EQ(report.GetPageTitle(0), CStr(6483u));
    EXPECT_EQ(report.GetPageTitle(1), CStr());
    CReportGraphData* graph = Page(0);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetRect().bottom, 650);
    const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
    ASSERT_EQ(curves.size(), 2u) << "the two branches, no reference line";
    EXPECT_EQ(curves[0]->GetTitle(), CStr(6491u));
    EXPECT_EQ(curves[1]->GetTitle(), CStr(6492u));
    EXPECT_EQ(curves[0]->GetColor(), 0x000000u);
    EXPECT_EQ(curves[1]->GetColor(), 0x000080u);
    EXPECT_EQ(curves[0]->GetSymbol(), 0);
    EXPECT_EQ(curves[1]->GetSymbol(), 1);
    EXPECT_EQ(curves[0]->GetDrawMode(), 3);
    EXPECT_EQ(curves[0]->GetPointFlag(), 1);
    // Axis 1 is x and axis 2 is y; both scale themselves here because no reference graph fixes
    // their range.
    for (std::uint32_t id : {1u, 2u}) {
        CRSGraphAxisData* axis = Axis(*graph, id);
        ASSERT_NE(axis, nullptr);
        EXPECT_NE(axis->autoMinimum, 0);
        EXPECT_NE(axis->autoMaximum, 0);
    }
    // Six adsorption points; the desorption curve from the last adsorption point (5) to
    // point 9, mirrored: x = 2.000001 - P/Po.
    ASSERT_EQ(Xs(*curves[0]).size(), 6u);
    const std::vector<double>& back = Xs(*curves[1]);
    // Four desorption points plus the shared turning point make five.
    ASSERT_EQ(back.size(), 5u);
    EXPECT_NEAR(back[0], 2.000001 - 684.0 / 760.0, 1e-12);
    EXPECT_NEAR(back[0], 1.100001, 1e-12);
    // Pressure falls along this branch, so the mirrored x goes on rising, from 1.100001 at 684
    // mmHg to 1.900001 at 76 mmHg.
    EXPECT_NEAR(back[4], 2.000001 - 76.0 / 760.0, 1e-12);
    EXPECT_EQ(Ys(*curves[1])[4], 15.0);
}

TEST_F(ReferenceIsotherm, ReferenceMaterialFlagsChooseTheBands)
{
    struct SCase {
        const char* what;
        std::vector<int> flags;
        int lines;
        double yMaximum;
        double firstUpper;  // y of the first band's upper line at x = 1
    };
    // Without a flag the ranges stay as they were: the report's own are 0 at first.
    const SCase cases[] = {
        {"none", {}, 0, 0.0, 0.0},
        {"1058: three bands", {1058}, 6, 0.075, 0.026},
        {"1057 before 1055", {1055, 1057}, 2, 0.55, 0.5},
        {"1056", {1056}, 2, 0.028, 0.026},
        {"1055", {1055}, 2, 0.35, 0.3},
        {"1059", {1059}, 2, 0.35, 0.3},
        {"none after 1059: the range stays", {}, 0, 0.35, 0.0},
    };
    // The cases share one report, so their order counts: the last one still has the 0.35 that flag
    // 1059 set before it, although its lines are gone.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the earlier cases' isotherms would stay in the list and the new sample
        // would not be the first.
        list.Clear();
        CSampleWithIsotherm& sample = AddIsotherm(TenPoints(), 6);
        SetFileFlags(sample, c.flags);
        ASSERT_TRUE(Init());
        const SReferenceGraph& bands = report.GetGraph(0);
        EXPECT_EQ(bands.lineCount, c.lines);
        EXPECT_EQ(bands.yMaximum, c.yMaximum);
        if (c.lines > 0) {
            // A band is a pair of lines, lower then upper, mirrored about zero; index 1 is the
            // middle point. For flag 1058 that gives -0.026 and 0.026.
            EXPECT_EQ(bands.lines[0].y[1], -c.firstUpper);
            EXPECT_EQ(bands.lines[1].y[1], c.firstUpper);
        }
        // The low-pressure lines are there in every case.
        EXPECT_EQ(report.GetGraph(3).lineCount, 2);
        EXPECT_EQ(report.GetGraph(3).lines[1].y[4], 0.0039);
        EXPECT_EQ(report.GetGraph(2).lineCount, 0);
    }
}

TEST_F(ReferenceIsotherm, ThreeBandsLabelledOnTheirUpperLinesAndDrawnOnceEachRun)
{
    CSampleWithIsotherm& sample = AddIsotherm(TenPoints(), 6);
    SetFileFlags(sample, {1058});
    ShowOnly(0);
    // The second run uses the same report and must again give 6 lines, not 12: Init has to rebuild
    // the lines rather than append to them.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(Init());
        CReportGraphData* graph = Page(0);
        ASSERT_NE(graph, nullptr);
        const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
        // Two isotherm branches come first, then three bands of two lines.
        ASSERT_EQ(curves.size(), 2u + 6u);
        std::vector<std::string> titles;
        for (std::size_t k = 2; k < curves.size(); ++k)
            titles.push_back(curves[k]->GetTitle().ToUtf8());
        // The upper lines carry the band's label, while the lower ones have a plain name numbered
        // by their place among the lines, counted from 1: hence 1, 3 and 5.
        EXPECT_EQ(titles, (std::vector<std::string>{"Overlay 1", CStr(6497u).ToUtf8(), "Overlay 3",
                                                    CStr(6498u).ToUtf8(), "Overlay 5", CStr(6499u).ToUtf8()}));
        // Both lines of a band share a colour: curves 2 and 3 are the first band, curve 4 opens
        // the second and curve 7 closes the third.
        EXPECT_EQ(curves[2]->GetColor(), 0x808000u);
        EXPECT_EQ(curves[3]->GetColor(), 0x808000u);
        EXPECT_EQ(curves[4]->GetColor(), 0xFF0000u);
        EXPECT_EQ(curves[7]->GetColor(), 0x0000FFu);
        EXPECT_EQ(curves[2]->GetPointFlag(), 0);
        EXPECT_EQ(curves[2]->GetDrawMode(), 1);
        // The line peaks in the middle: 0.006 at both ends and 0.026 at x = 1.
        EXPECT_EQ(Ys(*curves[3]), (std::vector<double>{0.006, 0.026, 0.006}));
        CRSGraphAxisData* y = Axis(*graph, 2);
        // Automatic scaling is off, and the range runs from minus to plus the yMaximum of the
        // chosen bands.
        EXPECT_EQ(y->autoMinimum, 0);
        EXPECT_EQ(y->minimum, -0.075);
        EXPECT_EQ(y->maximum, 0.075);
    }
}

TEST_F(ReferenceIsotherm, TheBoxAroundTheReferenceQuantity)
{
    struct SCase {
        int flag;
        double reference;
        double boxLow, boxHigh, axisLow, axisHigh;
    };
    // Box and axis are both centred on the reference quantity. For 400 the box reaches 2.05 and
    // the axis 4 to either side; for 250 it is 2.55 and 5.
    for (const SCase& c : {SCase{1058, 400, 397.95, 402.05, 396, 404}, SCase{1056, 250, 247.45, 252.55, 245, 255}}) {
        SCOPED_TRACE(c.flag);
        list.Clear();
        CSampleWithIsotherm& sample = AddIsotherm(TenPoints(), 6);
        SetFileFlags(sample, {c.flag});
        report.SetReferenceQuantity(c.reference);
        ShowOnly(1);
        ASSERT_TRUE(Init());
        ASSERT_EQ(report.GetPageTitle(0), CStr(6485u));
        CReportGraphData* graph = Page(0);
        ASSERT_NE(graph, nullptr);
        const std::vector<CRSGraphCurveData*> curves = Curves(*graph);
        ASSERT_EQ(curves.size(), 3u) << "both branches and the box";
        const std::vector<double>& box = Ys(*curves[2]);
        // Four corners, with the first repeated to close the outline.
        ASSERT_EQ(box.size(), 5u);
        EXPECT_NEAR(box[0], c.boxLow, 1e-9);
        EXPECT_NEAR(box[1], c.boxLow, 1e-9);
        EXPECT_NEAR(box[2], c.boxHigh, 1e-9);
        EXPECT_NEAR(box[3], c.boxHigh, 1e-9);
        EXPECT_NEAR(box[4], c.boxLow, 1e-9);
        // The path runs lower left, lower right, upper right, upper left and back, matching the y
        // values above.
        EXPECT_EQ(Xs(*curves[2]), (std::vector<double>{0.5, 1.5, 1.5, 0.5, 0.5}));
        CRSGraphAxisData* y = Axis(*graph, 2);
        EXPECT_NEAR(y->minimum, c.axisLow, 1e-9);
        EXPECT_NEAR(y->maximum, c.axisHigh, 1e-9);
        CRSGraphAxisData* x = Axis(*graph, 1);
        // The x axis leaves 0.1 free on either side of the box: 0.5 - 0.1 and 1.5 + 0.1.
        EXPECT_EQ(x->minimum, 0.4);
        EXPECT_EQ(x->maximum, 1.6);
        // The isotherm is normalised: q x 760 / P; 40 at 380 mmHg is 80.
        EXPECT_NEAR(Ys(*curves[0])[3], 80.0, 1e-12);
        ASSERT_NE(graph->GetSubtitleItem(), nullptr);
        EXPECT_FALSE(graph->GetSubtitleItem()->GetText().IsEmpty());
    }
}

TEST_F(ReferenceIsotherm, NormalisedQuantity)
{
    // 200 at 380 mmHg becomes 200 x 760 / 380 = 400, and 100 at 760 mmHg stays 100. The point at
    // zero pressure must give 0 instead of a division by zero.
    AddIsotherm({{380, 200}, {0, 5}, {760, 100}}, 3);
    const SReferencePoints points = SReferencePoints::Build(*list.GetAt(0));
    EXPECT_EQ(points.NormalisedQuantity(0), 400.0);
    EXPECT_EQ(points.NormalisedQuantity(1), 0.0);
    EXPECT_EQ(points.NormalisedQuantity(2), 100.0);
    EXPECT_EQ(points.NormalisedQuantity(3), 0.0) << "past the points";
}

TEST_F(ReferenceIsotherm, OverlaysOffDrawOnlyTheSample)
{
    for (int i = 0; i < 3; ++i)
        AddIsotherm(TenPoints(), 6);
    report.SetPlotOverlays(0);
    EXPECT_FALSE(report.UsesAllDataItems());
    // All three isotherms are offered, yet the first alone is drawn, with the branch titles and
    // colours of a single sample.
    ASSERT_TRUE(Init(3));
    const std::vector<CRSGraphCurveData*> curves = Curves(*Page(0));
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0]->GetTitle(), CStr(6491u));
    EXPECT_EQ(curves[1]->GetColor(), 0x000080u);
}

TEST_F(ReferenceIsotherm, SeveralIsothermsTakeThePaletteByTheirIndex)
{
    // One more than the sixteen palette entries, so that the wrap shows.
    for (int i = 0; i < 17; ++i)
        AddIsotherm(TenPoints(), 6);
    EXPECT_TRUE(report.UsesAllDataItems());
    ASSERT_TRUE(Init());
    const std::vector<CRSGraphCurveData*> curves = Curves(*Page(0));
    // Each isotherm gives two curves: isotherm i has its adsorption at 2i and its desorption at 2i
    // + 1.
    ASSERT_EQ(curves.size(), 34u);
    // With several isotherms the title names the file, shortened to 54 characters, instead of the
    // branch.
    EXPECT_EQ(curves[0]->GetTitle(), list.GetAt(0)->GetFileSpec().GetCompactPath(54));
    EXPECT_EQ(curves[0]->GetColor(), 0x0000FFu);
    // Curve 3 is the desorption branch of isotherm 1; colour and symbol follow the isotherm's
    // index, not the curve's.
    EXPECT_EQ(curves[3]->GetColor(), 0x00FF00u);
    EXPECT_EQ(curves[3]->GetSymbol(), CurveSymbolFromIndex(1));
    // The seventeenth isotherm (index 16) starts the palette again.
    EXPECT_EQ(curves[32]->GetColor(), 0x0000FFu);
    EXPECT_EQ(CManuIsothermReport::PaletteColor(16), CManuIsothermReport::PaletteColor(0));
}

TEST_F(ReferenceIsotherm, AnOverlayWithoutPointsGivesTheErrorPageFirst)
{
    AddIsotherm(TenPoints(), 6);
    AddIsotherm({}, 0);
    // An unusable overlay doesn't stop the run; it is reported and left out.
    ASSERT_TRUE(Init());
    EXPECT_TRUE(report.HasErrorPage());
    EXPECT_TRUE(report.IsUnusable(1));
    const std::string path = list.GetAt(1)->GetFileSpec().GetCompactPath(54).ToUtf8();
    std::vector<std::string> errors;
    for (const CStr& line : report.GetErrors())
        errors.push_back(line.ToUtf8());
    // The order of the lines matters: the opening text, then the line naming the overlay's file,
    // each followed by text 5417, and a closing text.
    EXPECT_EQ(errors, (std::vector<std::string>{CStr(5415u).ToUtf8(), CStr(5417u).ToUtf8(),
                                                CStr(5416u).ToUtf8() + path, CStr(5417u).ToUtf8(),
                                                CStr(8147u).ToUtf8()}));
    // The error page takes index 0 and moves the isotherm graph to index 1.
    ASSERT_EQ(report.GetPageCount(), 2);
    EXPECT_EQ(report.GetPageTitle(0), CStr(6494u));
    EXPECT_EQ(report.GetPageTitle(1), CStr(6483u));
    CReportTypeData* first = model.AddReportType(CStr(u"errors"));
    EXPECT_NE(dynamic_cast<CReportTableData*>(report.WritePage(0, model, first, list, nullptr)), nullptr);
    EXPECT_EQ(Curves(*Page(1)).size(), 2u) << "the overlay is left out";
}

TEST_F(ReferenceIsotherm, NoAdsorptionPointsStartTheDesorptionCurveAtTheFirstPoint)
{
    // The desorption curve normally starts at the last adsorption point, index count - 1. With a
    // count of 0 that would be -1, so it must start at 0 and take all three points.
    AddIsotherm({{684, 60}, {380, 45}, {76, 15}}, 0);
    ASSERT_TRUE(Init());
    const std::vector<CRSGraphCurveData*> curves = Curves(*Page(0));
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_TRUE(Xs(*curves[0]).empty());
    EXPECT_EQ(Xs(*curves[1]).size(), 3u);
}

TEST_F(ReferenceIsotherm, AnEmptyListIsNotGenerated)
{
    GADList empty;
    EXPECT_FALSE(report.DoInitReport(empty, 0));
    ASSERT_EQ(report.GetErrorCount(), 1u);
    // rfind with position 0 matches at the very start or not at all, so this tests the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(report.GetErrors()[0].ToUtf8().rfind("1001-", 0), 0u);
}

TEST_F(ReferenceIsotherm, ACountBeyondTheListTakesTheList)
{
    AddIsotherm(TenPoints(), 6);
    AddIsotherm(TenPoints(), 6);
    // 200 is cut down to the two isotherms present; point sets exist for indexes 0 and 1, and an
    // index past them gives null.
    ASSERT_TRUE(Init(200));
    EXPECT_NE(report.GetPointSet(1), nullptr);
    EXPECT_EQ(report.GetPointSet(2), nullptr);
    EXPECT_EQ(report.GetPointSet(26), nullptr);
    EXPECT_EQ(Curves(*Page(0)).size(), 4u);
}

}  // namespace VESTRA_TEST_FILE
