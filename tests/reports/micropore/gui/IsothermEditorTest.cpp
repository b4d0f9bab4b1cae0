// The isotherm report's options page in a sample window (offscreen): it opens from the
// report type's Edit; the branch and overlay boxes follow whether any plot is on and each
// options button its own plot; the linear plot's overlay flag becomes every plot's; the
// entered area goes with the third basis; an options button opens that plot's page beside
// it once; and discarding the page puts the options back.
#include "reports/micropore/gui/IsothermEditor.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <vector>

#include "reports/framework/gui/PlotOptionsEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/gui/MicroporeReportEditors.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "tests/reports/framework/gui/ReportEditorTesting.h"
#include "tests/reports/micropore/gui/OptionsEditorWindow.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace VESTRA_TEST_FILE {

using namespace report_editor_test;

namespace {

// Opens the options page for an isotherm report that has only the chosen plots switched on, then
// works its check boxes, radio buttons and option buttons by control id. Each check looks at the
// enabled state of the controls and at the report's own values, since the page writes changes
// through at once. Open does the whole setup and may be called repeatedly in one test; report and
// window then refer to the latest call. The constructor registers the editors that the report's
// Edit needs, and the destructor removes this report's entry.
class IsothermEditorTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    IsothermEditorTest()
    {
        InstallReportOptionsEditors();
        RegisterMicroporeReportEditors();
    }
    ~IsothermEditorTest() override { RegisterOptionsEditor(CIsothermReportType::kReportNumber, nullptr); }

    // The sample's isotherm report with the plots given on, opened through its Edit.
    IsothermEditor* Open(const std::vector<EIsothermReportEnum>& plotsOn)
    {
        // The number of documents so far goes into the name, so repeated calls in one test use
        // separate files: s0.SMP, s1.SMP and so on.
        const std::string name = "s" + std::to_string(documents.size()) + ".SMP";
        documents.push_back(CreateGasAdsSample(Manager(), Spec(name.c_str()), 4));
        CGasAdsSample* sample = documents.back().get();
        CReportListBase& list = EmptyReportList(*sample);
        report = new CIsothermReportType(sample->GetReportOptions(), 0);
        list.Add(report);
        // All five plots are switched off first, so the plots that end up on are exactly those
        // asked for, whatever the report starts with.
        for (EIsothermReportEnum plot : {LinearPlot, LogPlot, LinearAbsolutePlot, LogAbsolutePlot, WeightPercentPlot})
            report->SetReportItem(plot, 0);
        for (EIsothermReportEnum plot : plotsOn)
            report->SetReportItem(plot, 1);
        return EditInNewWindow<IsothermEditor>(*report, sample, window);
    }

    CIsothermReportType* report = nullptr;
    CContainer* window = nullptr;
};

TEST_F(IsothermEditorTest, BranchesOverlayAndButtonsFollowThePlots)
{
    const std::vector<int> anyPlot{11200, 11201, 11202};
    // The button ids follow the order of the plots in Open: 11300 belongs to the linear plot,
    // 11302 to the linear absolute one and 11304 to the weight percent one.
    const std::vector<int> buttons{11300, 11301, 11302, 11303, 11304};
    struct SCase {
        const char* name;
        std::vector<EIsothermReportEnum> on;
        std::vector<int> enabledButtons;
    };
    const SCase cases[] = {
        {"no plot", {}, {}},
        {"linear", {LinearPlot}, {11300}},
        {"logarithmic absolute and pressure-composition", {LogAbsolutePlot, WeightPercentPlot}, {11303, 11304}},
    };
    for (const SCase& c : cases) {
        IsothermEditor* editor = Open(c.on);
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_EQ(editor->GetTemplateId(), 5159);
        // An empty result means that no control in the group differs from the expected state. One
        // plot of any kind is enough to enable all three boxes.
        EXPECT_EQ(EnabledOtherThan(*editor, anyPlot, !c.on.empty()), std::vector<int>{}) << c.name;
        for (int id : buttons) {
            const bool on = std::find(c.enabledButtons.begin(), c.enabledButtons.end(), id) != c.enabledButtons.end();
            EXPECT_EQ(IsEnabled(*editor, id), on) << c.name << " " << id;
        }
    }
    // Ticking a plot enables its button and the branch boxes at once.
    IsothermEditor* editor = Open({});
    // The page starts with no plot on, so the button and the boxes can only be enabled by this
    // tick, without the page being opened again.
    SetCheck(*editor, 11311, true);
    EXPECT_EQ(report->GetReportItem(LinearAbsolutePlot), 1);
    EXPECT_TRUE(IsEnabled(*editor, 11302));
    EXPECT_EQ(EnabledOtherThan(*editor, anyPlot, true), std::vector<int>{});
}

TEST_F(IsothermEditorTest, TheLinearOverlayFlagBecomesEveryPlots)
{
    IsothermEditor* editor = Open({LinearPlot});
    // Both values are tried, so a plot whose flag merely happened to start at one of them cannot
    // pass. The plots that are switched off must follow too, as only the linear one is on here.
    for (bool overlay : {true, false}) {
        SetCheck(*editor, 11202, overlay);
        for (int plot = 0; plot < CIsothermReportType::kPlotCount; ++plot)
            EXPECT_EQ(report->GetPlotOptions(plot).GetFlag(kPlotInteractive), overlay) << plot;
    }
}

TEST_F(IsothermEditorTest, TheEnteredAreaGoesWithTheThirdBasis)
{
    IsothermEditor* editor = Open({LinearPlot});
    // The three ids give bases 0, 1 and 2. The first one is chosen again at the end to show that
    // the area field is greyed once the third basis is left.
    for (int basis : {11330, 11331, 11332, 11330}) {
        Click(*editor, basis);
        EXPECT_EQ(report->GetVolAdsBasis(), basis - 11330);
        EXPECT_EQ(IsEnabled(*editor, 11325), basis == 11332) << basis;
    }
}

TEST_F(IsothermEditorTest, AnOptionsButtonOpensThePlotsPageOnce)
{
    IsothermEditor* editor = Open({LinearPlot, LogPlot});
    Click(*editor, 11300);
    Click(*editor, 11300);
    QApplication::processEvents();
    ASSERT_EQ(window->GetChildCount(), 1);
    Click(*editor, 11301);
    QApplication::processEvents();
    EXPECT_EQ(window->GetChildCount(), 2);
    CLinearPlotOptionsEditor* linear = nullptr;
    for (QWidget* child : window->GetChild(0)->findChildren<QWidget*>())
        if (auto* page = dynamic_cast<CLinearPlotOptionsEditor*>(child))
            linear = page;
    ASSERT_NE(linear, nullptr);
    // The addresses are compared, not the values: the page must edit the report's own options,
    // because changes to a copy would never reach the report.
    EXPECT_EQ(&linear->GetPlotData(), &report->GetPlotOptions(0));
}

TEST_F(IsothermEditorTest, DiscardingThePagePutsTheOptionsBackAndTheButtonsFollow)
{
    IsothermEditor* editor = Open({LinearPlot});
    // These two boxes stand for the linear plot and the table, both on when the page opened. The
    // linear plot was the only plot on, so its button must be greyed before the revert can be seen
    // to free it.
    SetCheck(*editor, 11014, false);
    SetCheck(*editor, 11016, false);
    ASSERT_FALSE(IsEnabled(*editor, 11300));
    editor->RevertChanges();
    EXPECT_EQ(report->GetReportItem(LinearPlot), 1);
    EXPECT_EQ(report->GetReportItem(Tabular), 1);
    EXPECT_TRUE(IsChecked(*editor, 11014));
    EXPECT_TRUE(IsEnabled(*editor, 11300));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
