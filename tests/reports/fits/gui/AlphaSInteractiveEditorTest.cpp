// The alpha-s interactive page in a sample window (offscreen): it opens through the
// installed maker over the sample's isotherm with the alpha-s plot's range window on the
// report's fit range; dragging that range sets the fit range (held to 0..1000), shows it
// in fields 101 and 102, marks the page modified and recomputes the report and its plot
// at once. The alpha-s type's Edit and interactive page reach the editors registered at
// start-up.
#include "reports/fits/gui/AlphaSInteractiveEditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/TableReportList.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/gui/FitReportEditors.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/framework/IsothermReportStub.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::uint16_t kAlphaS = CAlphaSReportType::kReportNumber;

// The reference: a BET curve with C = 80 as alpha-s values (1 at P/Po 0.4).
double BETCurve(double x)
{
    return 80.0 * x / ((1.0 - x) * (1.0 + 79.0 * x));
}
double Alpha(double x)
{
    return BETCurve(x) / BETCurve(0.4);
}
const std::vector<double> kReferencePressures{0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.8};

class AlphaSInteractiveEditorTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    AlphaSInteractiveEditorTest()
    {
        InstallInteractiveReportEditors();
        InstallReportOptionsEditors();
    }
    ~AlphaSInteractiveEditorTest() override
    {
        RegisterInteractiveEditor(kAlphaS, nullptr);
        RegisterOptionsEditor(kAlphaS, nullptr);
    }

    // A sample whose report list holds the isotherm report and an alpha-s report over the
    // reference above, fit range 0.6 to 1.3, area 200; its window made and shown.
    void MakeSample()
    {
        const std::string name = "s" + std::to_string(documents.size()) + ".SMP";
        documents.push_back(CreateGasAdsSample(Manager(), Spec(name.c_str()), 4));
        sample = documents.back().get();
        CReportListBase& list = sample->GetReportOptions()->GetReportList();
        list.Clear();
        list.SetOwning(true);
        alphaS = new CAlphaSReportType(sample->GetReportOptions(), 0);
        list.Add(new CIsothermReportStub(sample->GetReportOptions()));
        list.Add(alphaS);
        alphaS->GetReferenceTable().SetSize(0);
        for (double x : kReferencePressures)
            alphaS->AppendReferencePoint(CVXPoint(x, Alpha(x)));
        alphaS->SetFitRange(0.6, 1.3);
        alphaS->SetSurfaceArea(200.0);
        tableReports = std::make_unique<CTableReportList>(std::vector<const CPointReportType*>{alphaS});
        window = new CContainer(sample, false);
        ASSERT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1100, 800);
    }

    // The interactive page over an isotherm of the sample at the reference pressures and
    // 0.02 and 0.9 (outside the reference): 20 + 150 alpha-s.
    CAlphaSInteractiveEditor* OpenPage()
    {
        MakeSample();
        RegisterInteractiveEditor(kAlphaS, [this](CReportType& report, CReportType& isotherm,
                                                  const std::shared_ptr<GADList>& isotherms, CContainer& page, int) {
            ReplaceSampleIsotherm(*isotherms);
            auto* edited = dynamic_cast<CAlphaSReportType*>(&report);
            return edited != nullptr && new CAlphaSInteractiveEditor(*edited, &isotherm, isotherms, &page,
                                                                     CAlphaSReportType::kInteractiveTemplate);
        });
        window->SetView(2);
        QApplication::processEvents();
        return dynamic_cast<CAlphaSInteractiveEditor*>(window->GetCurrentEditor());
    }
    void ReplaceSampleIsotherm(GADList& isotherms)
    {
        auto data = std::make_unique<GAD>(sample, *tableReports);
        std::vector<double> pressures{0.02};
        pressures.insert(pressures.end(), kReferencePressures.begin(), kReferencePressures.end());
        pressures.push_back(0.9);
        for (double x : pressures)
            data->Points.InsertRow(CPressureData(760.0 * x, x, 20.0 + 150.0 * Alpha(x)), data->Points.GetCount());
        data->AdsorptionCount = static_cast<std::uint16_t>(pressures.size());
        data->DensityFactor = 0.0015468;
        if (isotherms.GetCount() > 0)
            isotherms.EraseAt(0);
        isotherms.Insert(0, std::move(data));
    }
    int FittedPoints() const
    {
        const auto& flags = alphaS->GetFittedFlags();
        return static_cast<int>(std::count(flags.begin(), flags.end(), 1));
    }
    static CReportGraphRangeWin* PlotRange(CAlphaSInteractiveEditor& editor)
    {
        return dynamic_cast<CReportGraphRangeWin*>(editor.GetGraphWindow(CAlphaSInteractiveEditor::kPlotPane));
    }
    static QString FieldText(CAlphaSInteractiveEditor& editor, int id)
    {
        auto* edit = qobject_cast<QLineEdit*>(editor.GetDlgItem(id));
        return edit != nullptr ? edit->text() : QString("(none)");
    }

    CGasAdsSample* sample = nullptr;
    CAlphaSReportType* alphaS = nullptr;
    std::unique_ptr<CTableReportList> tableReports;
    CContainer* window = nullptr;
};

TEST_F(AlphaSInteractiveEditorTest, ThePageOpensOnTheFitRangeWithTheReportComputed)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CAlphaSInteractiveEditor* editor = OpenPage();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(alphaS->IsInteractive());
    CReportGraphRangeWin* range = PlotRange(*editor);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->GetRangeStart(), 0.6);
    EXPECT_EQ(range->GetRangeEnd(), 1.3);
    EXPECT_EQ(alphaS->GetFitMinimum().GetValue(), 0.6);
    EXPECT_EQ(alphaS->GetFitMaximum().GetValue(), 1.3);
    // Alpha-s from 0.61 (P/Po 0.1) to 1.21 (0.5) lies inside the fit range: eight points.
    EXPECT_EQ(FittedPoints(), 8);
    EXPECT_FALSE(alphaS->HasFailed());
    // The exact line 20 + 150 alpha-s.
    EXPECT_NEAR(alphaS->GetFit().slope, 150.0, 1e-9);
    EXPECT_NEAR(alphaS->GetFit().intercept, 20.0, 1e-9);
    // The plot holds the sample's curve; the results page its rows.
    ASSERT_NE(editor->GetGraphItem(CAlphaSInteractiveEditor::kPlotPane), nullptr);
    EXPECT_FALSE(editor->GetGraphItem(CAlphaSInteractiveEditor::kPlotPane)->GetCurves().IsEmpty());
    ASSERT_NE(editor->GetOptionsTable(), nullptr);
    ASSERT_NE(editor->GetOptionsTable()->GetNameColumn(), nullptr);
    EXPECT_GT(editor->GetOptionsTable()->GetNameColumn()->GetCount(), 0u);
    EXPECT_EQ(FieldText(*editor, 101), QString("0.6000"));
    EXPECT_EQ(FieldText(*editor, 102), QString("1.3000"));

    window->SetView(0);
    EXPECT_FALSE(alphaS->IsInteractive());
}

TEST_F(AlphaSInteractiveEditorTest, DraggingTheRangeSetsTheFitRangeAndRecomputesAtOnce)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct SCase {
        const char* name;
        double from;
        double to;
        double fitFrom;
        double fitTo;
        int fitted;
        const char* minimumText;
        const char* maximumText;
    };
    const SCase cases[] = {
        // Alpha-s 0.73 (P/Po 0.2) to 0.92 (0.35).
        {"inside", 0.7, 0.95, 0.7, 0.95, 4, "0.7000", "0.9500"},
        // Every point with an alpha-s value: the reference spans P/Po 0.05 to 0.8.
        {"past both ends", -5.0, 1500.0, 0.0, 1000.0, 12, "0.0000", "1,000.0000"},
        {"past the lower end only", -0.5, 0.8, 0.0, 0.8, 5, "0.0000", "0.8000"},
    };
    CAlphaSInteractiveEditor* editor = OpenPage();
    ASSERT_NE(editor, nullptr);
    CReportGraphRangeWin* range = PlotRange(*editor);
    ASSERT_NE(range, nullptr);
    for (const SCase& c : cases) {
        editor->SetModified(false);
        range->SetRangeValues(c.from, c.to);
        range->NotifyRange(true);
        EXPECT_EQ(alphaS->GetFitMinimum().GetValue(), c.fitFrom) << c.name;
        EXPECT_EQ(alphaS->GetFitMaximum().GetValue(), c.fitTo) << c.name;
        EXPECT_EQ(FittedPoints(), c.fitted) << c.name;
        EXPECT_NEAR(alphaS->GetFit().slope, 150.0, 1e-9) << c.name;
        EXPECT_TRUE(editor->IsModified()) << c.name;
        EXPECT_EQ(FieldText(*editor, 101), QString(c.minimumText)) << c.name;
        EXPECT_EQ(FieldText(*editor, 102), QString(c.maximumText)) << c.name;
    }
    // While the range is being dragged the live plot follows too.
    range->SetRangeValues(0.7, 0.95);
    range->NotifyRange(false);
    EXPECT_EQ(alphaS->GetFitMaximum().GetValue(), 0.95);
    EXPECT_EQ(FittedPoints(), 4);
}

TEST_F(AlphaSInteractiveEditorTest, TheAlphaSTypeOpensTheEditorsRegisteredAtStartUp)
{
    RegisterFitReportEditors();
    MakeSample();
    // The interactive page.
    window->SetView(2);
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<CAlphaSInteractiveEditor*>(window->GetCurrentEditor()), nullptr);
    window->SetView(0);
    // The options editor, made in the window it is given.
    alphaS->Edit(window);
    QApplication::processEvents();
    CAlphaSEditor* options = nullptr;
    for (QWidget* child : window->GetSubWindow()->findChildren<QWidget*>())
        if (auto* editor = dynamic_cast<CAlphaSEditor*>(child); editor && !dynamic_cast<CAlphaSInteractiveEditor*>(child))
            options = editor;
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetTemplateId(), 5276);
    EXPECT_EQ(&options->GetReport(), alphaS);
    EXPECT_NE(options->GetTable(), nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
