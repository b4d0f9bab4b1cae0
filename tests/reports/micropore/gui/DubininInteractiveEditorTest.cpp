// The Dubinin interactive pages in a sample window (offscreen): page 0 edits the
// Radushkevich range with the exponent controls hidden and its range window on the
// default range in the plot's x; dragging it changes that range only and recomputes at
// once; page 1 edits the Astakhov range; too few points in the range give the single
// results row.
#include "reports/micropore/gui/DubininInteractiveEditor.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/TableReportList.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/gui/DubininEditorIds.h"
#include "reports/micropore/gui/DubininReportEditors.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/framework/IsothermReportStub.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace dubinin_editor;

constexpr std::uint16_t kDubinin = CDubininReportType::kReportNumber;

// Quantity on an ideal Astakhov curve at relative pressure x, which must be above 0. At x = 1 the
// logarithm is 0 and the result is the full 140; at x = 0.01 it is about 117. The temperature
// 77.35 has to match the one given to the data set in ReplaceSampleIsotherm, or the points no
// longer lie on the curve the analysis fits.
double AstakhovQuantity(double x)
{
    const double a = 2.303 * 0.00831441 * 77.35 * std::log10(1.0 / x) / (18.0 * 0.33);
    return std::pow(10.0, std::log10(140.0) - std::pow(a, 2.5) / 2.303);
}

// In ascending order, as the points are appended in this order. Seven of them, 1e-4 to 0.05, lie
// in the default range.
const std::vector<double> kPressures{1e-6, 1e-5, 5e-5, 1e-4, 5e-4, 1e-3, 5e-3, 0.01, 0.03, 0.05, 0.1, 0.2};

class DubininInteractiveEditorTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    DubininInteractiveEditorTest()
    {
        InstallInteractiveReportEditors();
        InstallReportOptionsEditors();
    }
    ~DubininInteractiveEditorTest() override
    {
        // The factory registered by OpenPage captures this fixture, so it must not stay registered
        // once the fixture is gone.
        RegisterInteractiveEditor(kDubinin, nullptr);
        RegisterOptionsEditor(kDubinin, nullptr);
    }

    void MakeSample()
    {
        documents.push_back(CreateGasAdsSample(Manager(), Spec("d.SMP"), 4));
        sample = documents.back().get();
        CReportListBase& list = sample->GetReportOptions()->GetReportList();
        list.Clear();
        // From here the list owns its reports, so the two raw pointers added below are never
        // deleted by the test.
        list.SetOwning(true);
        dubinin = new CDubininReportType(sample->GetReportOptions(), 0);
        list.Add(new CIsothermReportStub(sample->GetReportOptions()));
        list.Add(dubinin);
        // Built after the Dubinin report, which it refers to; every data set made later is
        // constructed with this list.
        tableReports = std::make_unique<CTableReportList>(std::vector<const CPointReportType*>{dubinin});
        window = new CContainer(sample, false);
        ASSERT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1100, 800);
    }
    // Page 0 or 1 over the sample's Astakhov isotherm at the given pressures.
    CDubininInteractiveEditor* OpenPage(int page, const std::vector<double>& pressures = kPressures)
    {
        MakeSample();
        RegisterDubininReportEditors();
        // The pressures are captured by value because the factory outlives this call and its
        // argument.
        const InteractiveEditorFactory registered = [this, pressures](CReportType& report, CReportType& isotherm,
                                                                      const std::shared_ptr<GADList>& isotherms,
                                                                      CContainer& pageWindow, int number) {
            // The isotherm is replaced before the editor is constructed, so that its first results
            // already come from the test's points.
            ReplaceSampleIsotherm(*isotherms, pressures);
            auto* edited = dynamic_cast<CDubininReportType*>(&report);
            // Yields false without creating anything when the report is not a Dubinin report;
            // otherwise the new editor's pointer converts to true.
            return edited != nullptr &&
                   new CDubininInteractiveEditor(*edited, number, &isotherm, isotherms, &pageWindow,
                                                 CDubininReportType::kInteractiveTemplate);
        };
        // Registered after RegisterDubininReportEditors so that this factory takes the place of
        // any set there for the same report number.
        RegisterInteractiveEditor(kDubinin, registered);
        // Page 0 is view 2 of the window and page 1 is view 3.
        window->SetView(2 + page);
        QApplication::processEvents();
        return dynamic_cast<CDubininInteractiveEditor*>(window->GetCurrentEditor());
    }
    void ReplaceSampleIsotherm(GADList& isotherms, const std::vector<double>& pressures)
    {
        auto data = std::make_unique<GAD>(sample, *tableReports);
        // Inserting at the current count appends. The absolute pressure is 760 times the relative
        // one, so x = 0.01 is stored with 7.6.
        for (double x : pressures)
            data->Points.InsertRow(CPressureData(760.0 * x, x, AstakhovQuantity(x)), data->Points.GetCount());
        // All points count as adsorption, so the data set has no desorption branch.
        data->AdsorptionCount = static_cast<std::uint16_t>(pressures.size());
        data->AdsorptiveName = CStr(u"N2");
        data->AnalysisTemperature = 77.35;
        data->DensityFactor = 0.0015468;
        data->CrossSectionalArea = 0.162;
        data->PressureRange.Set(0.0, 1.0, 1);
        // The test's data set takes the place of the first one instead of joining it, so the
        // analysis sees only these points.
        if (isotherms.GetCount() > 0)
            isotherms.EraseAt(0);
        isotherms.Insert(0, std::move(data));
    }
    static CReportGraphRangeWin* PlotRange(CDubininInteractiveEditor& editor)
    {
        return dynamic_cast<CReportGraphRangeWin*>(editor.GetGraphWindow(CDubininInteractiveEditor::kPlotPane));
    }
    // Gives 0 when there is no table or name column, so a missing table cannot be mistaken for the
    // single row shown when there are too few points.
    static std::size_t ResultRows(CDubininInteractiveEditor& editor)
    {
        return editor.GetOptionsTable() != nullptr && editor.GetOptionsTable()->GetNameColumn() != nullptr
                   ? editor.GetOptionsTable()->GetNameColumn()->GetCount()
                   : 0;
    }

    // Plain pointers: the sample belongs to the fixture's documents and the report to the sample's
    // report list.
    CGasAdsSample* sample = nullptr;
    CDubininReportType* dubinin = nullptr;
    std::unique_ptr<CTableReportList> tableReports;
    CContainer* window = nullptr;
};

}  // namespace

TEST_F(DubininInteractiveEditorTest, RadushkevichPageHidesTheExponentAndShowsTheDefaultWindow)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CDubininInteractiveEditor* editor = OpenPage(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->IsAstakhovMode());
    for (int id : {OptimizeCheck, ExponentPrompt, ExponentEdit})
        EXPECT_FALSE(editor->GetDlgItem(id)->isVisible()) << id;
    CReportGraphRangeWin* range = PlotRange(*editor);
    ASSERT_NE(range, nullptr);
    // The plot's x is the square of log10(Po/P), so high pressures lie on the left. The default
    // range 0.0001 to 0.05 gives 1.3010 squared, about 1.6927, at the start and 4 squared, 16, at
    // the end.
    EXPECT_NEAR(range->GetRangeStart(), 1.692679049617419, 1e-12);
    EXPECT_NEAR(range->GetRangeEnd(), 16.0, 1e-12);
    EXPECT_TRUE(dubinin->IsInteractive());
    ASSERT_NE(dubinin->GetResult(0), nullptr);
    EXPECT_GT(ResultRows(*editor), 1u);
}

TEST_F(DubininInteractiveEditorTest, DraggingChangesOnlyTheEditedRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CDubininInteractiveEditor* editor = OpenPage(0);
    ASSERT_NE(editor, nullptr);
    // Cleared first so that the later check proves that the drag itself marked the editor as
    // modified.
    editor->SetModified(false);
    // x 4 to 9: relative pressures 10^-3 to 10^-2.
    editor->OnSlotRangeChanged(CDubininInteractiveEditor::kPlotPane, 4.0, 9.0);
    // The ends swap: the right end, 9, gives the lower pressure 10^-3, and the left end, 4, the
    // upper one, 10^-2.
    EXPECT_NEAR(dubinin->radushkevichRange[0], 0.001, 1e-15);
    EXPECT_NEAR(dubinin->radushkevichRange[1], 0.01, 1e-15);
    EXPECT_EQ(dubinin->astakhovRange, (std::array<double, 2>{0.0001, 0.05}));
    EXPECT_TRUE(editor->IsModified());
    // The results follow: three points in the new range.
    ASSERT_NE(dubinin->GetResult(0), nullptr);
    // The points at 0.001, 0.005 and 0.01 are used, so both ends of the range are included.
    EXPECT_EQ(dubinin->GetResult(0)->drCount, 3);
    // A window end left of 0 stands for P/Po 1.
    editor->OnSlotRangeChanged(CDubininInteractiveEditor::kPlotPane, -1.0, 9.0);
    EXPECT_EQ(dubinin->radushkevichRange[1], 1.0);
}

TEST_F(DubininInteractiveEditorTest, AstakhovPageEditsTheAstakhovRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CDubininInteractiveEditor* editor = OpenPage(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsAstakhovMode());
    EXPECT_TRUE(editor->GetDlgItem(ExponentEdit) != nullptr);
    // On this page x is log10(Po/P) raised to the fitted exponent, so the window ends are built
    // from it. It is read before the drag because the recomputation may find another value.
    const double exponent = dubinin->GetResult(0)->daExponent;
    editor->OnSlotRangeChanged(CDubininInteractiveEditor::kPlotPane, std::pow(2.0, exponent),
                               std::pow(3.0, exponent));
    // The tolerance is wider than on the other page because the ends pass through a power with a
    // fractional exponent and back.
    EXPECT_NEAR(dubinin->astakhovRange[0], 0.001, 1e-9);
    EXPECT_NEAR(dubinin->astakhovRange[1], 0.01, 1e-9);
    EXPECT_EQ(dubinin->radushkevichRange, (std::array<double, 2>{0.0001, 0.05}));
}

// Dragging to too narrow a range must still leave a result object and a table, but the table
// shrinks to one row.
TEST_F(DubininInteractiveEditorTest, FewPointsInTheRangeGiveTheSingleResultsRow)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CDubininInteractiveEditor* editor = OpenPage(0);
    ASSERT_NE(editor, nullptr);
    // x 4 to 5: P/Po 10^-2.236 to 10^-2, one point (0.01).
    editor->OnSlotRangeChanged(CDubininInteractiveEditor::kPlotPane, 4.0, 5.0);
    ASSERT_NE(dubinin->GetResult(0), nullptr);
    EXPECT_LE(dubinin->GetResult(0)->drCount, 2);
    EXPECT_EQ(ResultRows(*editor), 1u);
}

}  // namespace VESTRA_TEST_FILE
