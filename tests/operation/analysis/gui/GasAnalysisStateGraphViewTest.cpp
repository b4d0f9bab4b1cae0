// The analysis window's live graph over real gas-adsorption samples, offscreen: its
// settings per unit, its curves (by port number), titles, options and the observers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <memory>
#include <string>
#include <vector>

#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsType.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "operation/analysis/gui/GasAnalysisStateGraphView.h"
#include "operation/analysis/gui/GasAnalysisStateView.h"
#include "operation/analysis/gui/GasReviewState.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/manager/FileManager.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"
#include "tests/sample/tube/SectionFileFixture.h"
#include "platform/gui/ControlInfo.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Every test gets a new fixture, so its samples, state and folder start empty, while the program
// settings and the base units are shared by the whole process. Members are built in the order
// declared, which is why samples comes before state, and torn down in reverse, so host outlives
// both. A graph held as a local in a test goes before any of them.
class GraphViewTest : public ::testing::Test {
protected:
    // A sample on the list's port, its collected data numbered portNumber, with points.
    std::shared_ptr<CGasAdsSample> Sample(int port, std::uint16_t portNumber, int points,
                                          const std::vector<std::int32_t>& flags = {})
    {
        // The counter makes each file name unique within a test, even when a later sample takes
        // the same port. The first one is s1.SMP, which the curve name test relies on.
        const std::string name = "s" + std::to_string(++made) + ".SMP";
        std::shared_ptr<CGasAdsSample> sample =
            CreateGasAdsSample(manager, CFileSpec(CStr::FromUtf8((folder / name).string())), 4);
        sample->SetOptionsFor(section_files::ProgramWithFlags(flags));
        CGasAdsCollectedData* data = sample->GetGasAdsCollectedData();
        data->SetPortNumber(portNumber);
        // Point i gets 50 x (i + 1) and 10 x (i + 1), so three points read 50, 100, 150 against
        // 10, 20, 30. With points at 0 the loop does not run and the sample keeps its port number
        // but has no points.
        for (int i = 0; i < points; ++i)
            data->SetPoint(static_cast<std::uint16_t>(i), 50.0 * (i + 1), 10.0 * (i + 1), 1, true);
        // The sample enters the list only once its options, port number and points are set, so a
        // graph built afterwards finds them complete. The list position and the port number are
        // independent, and the curve test sets them apart on purpose.
        samples->SetSample(port, sample);
        return sample;
    }
    std::unique_ptr<CGasAnalysisStateGraphView> Graph(int unit = 0)
    {
        // Unit 0 means that SetUnit is not called and the graph keeps the settings it was built
        // with. Tests that write settings must do so before this call.
        auto graph = std::make_unique<CGasAnalysisStateGraphView>(host.frame, &state, 0, 0, 600, 400);
        if (unit != 0)
            graph->SetUnit(unit);
        return graph;
    }
    static std::size_t Points(const CGasAnalysisStateGraphView& graph, std::size_t curve)
    {
        return graph.GetXColumn(curve)->GetCount();
    }
    static double FirstX(const CGasAnalysisStateGraphView& graph, std::size_t curve)
    {
        // An empty curve gives -1 instead of an index past the end. The points made by Sample have
        // positive pressures, so -1 cannot be mistaken for one of them.
        return graph.GetXColumn(curve)->GetCount() ? graph.GetXColumn(curve)->GetNumbers()[0] : -1.0;
    }
    static std::string XTitle(CGasAnalysisStateGraphView& graph)
    {
        return statusviews::Text(graph.GetGraph().FindAxis(CLiveGraphBase::kXAxisId)->title);
    }
    // A unit of its own for every test, so settings never meet.
    static int NewUnit()
    {
        // The counter is static because the settings outlive the fixture. The first call gives
        // 8301, and no number comes twice in a run, so a case that expects a missing key does not
        // find one written by an earlier test.
        static int unit = 8300;
        return ++unit;
    }
    // This must be spelled as the graph spells its own section, for example "Unit 8301", or the
    // values written by a test would not reach the graph.
    static CStr Section(int unit) { return CStr::FromUtf8("Unit " + std::to_string(unit)); }

    statusviews::Host host;
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::shared_ptr<CGasAnalysisSamplesData> samples = std::make_shared<CGasAnalysisSamplesData>(6);
    CGasReviewState state{nullptr, samples};
    int made = 0;
};

}  // namespace

// A missing key gives Relative and Linear, but a key that is present and not recognised gives the
// other choice, Absolute and Logarithmic. The empty string counts as present, so the last row
// differs from the first. Case is ignored and the whole word must match: "Relatively" is not taken
// for "relative".
TEST_F(GraphViewTest, PressureModeAndScaleFromTheUnitsSettings)
{
    struct Case {
        const char* mode;   // null: no key
        const char* scale;  // null: no key
        CGasAnalysisStateGraphView::ELiveGraphPressMode expectedMode;
        CGasAnalysisStateGraphView::ELiveGraphPressScale expectedScale;
    };
    using G = CGasAnalysisStateGraphView;
    const Case cases[] = {
        {nullptr, nullptr, G::Relative, G::Linear},
        {"relative", "linear", G::Relative, G::Linear},
        {"RELATIVE", "Logarithmic", G::Relative, G::Logarithmic},
        {"Relatively", "Linear ", G::Absolute, G::Linear},  // values are trimmed
        {"Absolute", "Linearly", G::Absolute, G::Logarithmic},
        {"", "", G::Absolute, G::Logarithmic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode ? c.mode : "(none)");
        const int unit = NewUnit();
        if (c.mode)
            GetProgramSettings().WriteString(Section(unit), CStr(u"LiveGraphPressMode"), CStr::FromUtf8(c.mode));
        if (c.scale)
            GetProgramSettings().WriteString(Section(unit), CStr(u"LiveGraphPressScale"), CStr::FromUtf8(c.scale));
        auto graph = Graph(unit);
        EXPECT_EQ(graph->GetPressMode(), c.expectedMode);
        EXPECT_EQ(graph->GetPressScale(), c.expectedScale);
    }
}

TEST_F(GraphViewTest, ThermalTranspirationOnlyWhereTheSampleFilesAllowIt)
{
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // Each round puts a new sample on port 0 in place of the last. The setting asks for the
        // correction both times, so only flag 7183 in the sample's options decides whether the
        // graph takes it.
        Sample(0, 1, 2, allowed ? std::vector<std::int32_t>{7183} : std::vector<std::int32_t>{});
        const int unit = NewUnit();
        GetProgramSettings().WriteInt(Section(unit), CStr(u"LiveGraphThermTrans"), 1);
        auto graph = Graph(unit);
        EXPECT_EQ(graph->IsThermTransAllowed(), allowed);
        EXPECT_EQ(graph->GetThermTrans(), allowed ? 1 : 0);

        const int other = NewUnit();
        // Moving to a unit with no stored keys ensures that whatever is read back below was
        // written by ApplyOptions.
        graph->SetUnit(other);
        graph->ApplyOptions(1, CGasAnalysisStateGraphView::Absolute, CGasAnalysisStateGraphView::Linear);
        // The default of -1 tells a key that was never written from a stored 0. Where the samples
        // do not allow the correction, ApplyOptions leaves the key out but still stores mode and
        // scale.
        int stored = -1;
        GetProgramSettings().GetInt(Section(other), CStr(u"LiveGraphThermTrans"), stored, -1);
        EXPECT_EQ(stored, allowed ? 1 : -1);
        CStr mode;
        GetProgramSettings().GetString(Section(other), CStr(u"LiveGraphPressMode"), mode, 16);
        EXPECT_EQ(mode.ToUtf8(), "Absolute");
        CStr scale;
        GetProgramSettings().GetString(Section(other), CStr(u"LiveGraphPressScale"), scale, 16);
        EXPECT_EQ(scale.ToUtf8(), "Linear");
    }
}

// A curve's index is the port number less one, whatever the sample's place in the list: the sample
// at position 0 has port number 3 and fills curve 2. A sample with port number 0 appears on no
// curve.
TEST_F(GraphViewTest, CurvesGoByPortNumber)
{
    Sample(0, 3, 4);  // the first sample of the list, on port 3
    Sample(1, 0, 2);  // points, but no port number
    Sample(2, 5, 0);  // a port number, but no points
    auto graph = Graph();
    EXPECT_EQ(graph->GetCurveCount(), 6);
    EXPECT_EQ(Points(*graph, 2), 4u);
    for (std::size_t curve : {0u, 1u, 3u, 4u, 5u})
        EXPECT_EQ(Points(*graph, curve), 0u) << curve;

    // A curve whose sample has no points keeps what it shows.
    const double x[] = {1.0, 2.0};
    const double y[] = {3.0, 4.0};
    // Curve 4 belongs to port 5, whose sample has no points. The two points planted here are
    // therefore still there after RebuildCurves, with their values unchanged.
    graph->SetCurveData(4, 2, x, y, false);
    graph->RebuildCurves();
    EXPECT_EQ(Points(*graph, 4), 2u);
    EXPECT_EQ(graph->GetXColumn(4)->GetNumbers()[1], 2.0);
}

TEST_F(GraphViewTest, CurveNamesAreTheFileOrThePort)
{
    Sample(0, 1, 1);
    // Flag 1046 switches this sample's curve from its file name to the port text, here text 6891
    // followed by 2. The first sample lacks the flag and is named s1, without folder or extension.
    Sample(1, 2, 1, {1046});
    auto graph = Graph();
    const auto& curves = graph->GetGraph().GetCurves();
    auto it = curves.begin();
    EXPECT_EQ(statusviews::Text(it->GetObject()->GetTitle()), "s1");
    ++it;
    EXPECT_EQ(statusviews::Text(it->GetObject()->GetTitle()), statusviews::Text(6891u) + " 2");
}

TEST_F(GraphViewTest, ModeChangesTitleAndCurvesScaleOnlyTheAxis)
{
    Sample(0, 1, 3);
    Sample(1, 2, 3);
    auto graph = Graph(NewUnit());
    // The mode is set explicitly because a new unit would start in Relative, and the comparison
    // below needs absolute values first.
    graph->ApplyOptions(0, CGasAnalysisStateGraphView::Absolute, CGasAnalysisStateGraphView::Linear);
    const std::string absoluteTitle = XTitle(*graph);
    const double absolute0 = FirstX(*graph, 0);
    const double absolute1 = FirstX(*graph, 1);
    EXPECT_EQ(absoluteTitle, statusviews::Text(CStr(LoadFormat(8121) % DPressureAbs().GetUnitText().ToWide())));

    graph->ApplyOptions(0, CGasAnalysisStateGraphView::Relative, CGasAnalysisStateGraphView::Linear);
    EXPECT_EQ(XTitle(*graph), statusviews::Text(CStr(LoadFormat(5500) % DPressureRel().GetUnitText().ToWide())));
    EXPECT_NE(FirstX(*graph, 0), absolute0);
    EXPECT_NE(FirstX(*graph, 1), absolute1);

    const std::string relativeTitle = XTitle(*graph);
    const double relative0 = FirstX(*graph, 0);
    // Only the scale differs from the call before, so the title and the first value must stay
    // exactly equal, and the change shows only in the axis' linear flag going to 0.
    graph->ApplyOptions(0, CGasAnalysisStateGraphView::Relative, CGasAnalysisStateGraphView::Logarithmic);
    EXPECT_EQ(XTitle(*graph), relativeTitle);
    EXPECT_EQ(FirstX(*graph, 0), relative0);
    EXPECT_EQ(graph->GetGraph().FindAxis(CLiveGraphBase::kXAxisId)->linear, 0);
}

TEST_F(GraphViewTest, PressureAndQuantityUnitChangesRebuild)
{
    Sample(0, 1, 3);
    auto graph = Graph();
    // The planted curve has one point and the sample three, so the count tells what happened: 1
    // means the curve was left alone, 3 that it was rebuilt from the sample.
    const double x[] = {-7.0};
    const double y[] = {-7.0};
    // Another unit type leaves the curve as it is; the pressure type rebuilds it.
    graph->SetCurveData(0, 1, x, y, false);
    CBaseUnitsNotify::NotifyUnitChanged(SmallLength_T::Instance(), 0);
    EXPECT_EQ(Points(*graph, 0), 1u);
    const CUnitsType* types[] = {&GasPressure_T::Instance(), &GasRelativePressure_T::Instance(),
                                 &GasAmountAdsorbed_T::Instance()};
    for (const CUnitsType* type : types) {
        // The curve is planted again in each round, since the rebuild of the round before has
        // already brought it back to three points and would hide a type that does nothing.
        graph->SetCurveData(0, 1, x, y, false);
        CBaseUnitsNotify::NotifyUnitChanged(*type, 0);
        EXPECT_EQ(Points(*graph, 0), 3u);
    }
}

// An open graph follows the units dialog's OK: the axes' titles name the units chosen, and
// the numbers are in them (mmol/g: cm³/g STP / 22.414; kPa: mmHg x 0.133322).
TEST_F(GraphViewTest, AUnitsChangeRetitlesBothAxesOverNumbersInTheNewUnits)
{
    Sample(0, 1, 3);
    auto graph = Graph(NewUnit());
    graph->ApplyOptions(0, CGasAnalysisStateGraphView::Absolute, CGasAnalysisStateGraphView::Linear);
    const auto yTitle = [&] { return statusviews::Text(graph->GetGraph().FindAxis(CLiveGraphBase::kYAxisId)->title); };
    const auto firstY = [&] { return graph->GetYColumn(0)->GetNumbers()[0]; };
    ASSERT_EQ(yTitle(), "Quantity Adsorbed (cm³/g STP)");
    ASSERT_EQ(XTitle(*graph), "Absolute Pressure (mmHg)");
    const double cm3 = firstY();
    const double mmHg = FirstX(*graph, 0);

    CBaseUnits& units = GetBaseUnits();
    // Both choices are made first and announced once, so the graph is rebuilt with both new units
    // in place.
    units.SetActiveChoice(GasAmountAdsorbed_T::Instance(), 26);  // mmol/g
    units.SetActiveChoice(GasPressure_T::Instance(), 32);        // kPa
    CBaseUnitsNotify::NotifyUnitsChanged();
    const std::string mmolTitle = yTitle();
    const std::string kPaTitle = XTitle(*graph);
    const double mmol = firstY();
    const double kPa = FirstX(*graph, 0);
    // The units belong to the whole process and must be put back for later tests. The titles and
    // numbers were copied above because yTitle and firstY read the graph as it is now, and the
    // next notification changes it back.
    units.RestoreDefaults();
    CBaseUnitsNotify::NotifyUnitsChanged();

    EXPECT_EQ(mmolTitle, "Quantity Adsorbed (mmol/g)");
    EXPECT_EQ(kPaTitle, "Absolute Pressure (kPa)");
    // A first pressure of 50 mmHg should read about 6.666 kPa. Both tolerances scale with the old
    // value, not the new one, so for mmol/g the margin is about 0.22 % of the result and for kPa
    // about 0.075 %.
    EXPECT_NEAR(mmol, cm3 / 22.414, 1e-4 * cm3);
    EXPECT_NEAR(kPa, mmHg * 0.133322, 1e-4 * mmHg);
    EXPECT_EQ(yTitle(), "Quantity Adsorbed (cm³/g STP)") << "back with the defaults";
}

TEST_F(GraphViewTest, ANewPointShowsAtOnceUntilTheGraphStopsFollowing)
{
    auto sample = Sample(0, 1, 2);
    auto graph = Graph();
    ASSERT_EQ(Points(*graph, 0), 2u);
    // Index 2 follows the two existing points. Nothing calls RebuildCurves here, so a count of 3
    // shows that the graph observes the data itself; after StopLiveUpdates the fourth point
    // reaches the sample but not the curve.
    sample->GetGasAdsCollectedData()->SetPoint(2, 150.0, 30.0, 2, true);
    EXPECT_EQ(Points(*graph, 0), 3u);
    graph->StopLiveUpdates();
    sample->GetGasAdsCollectedData()->SetPoint(3, 200.0, 40.0, 3, true);
    EXPECT_EQ(Points(*graph, 0), 3u);
}

TEST_F(GraphViewTest, StateViewPutsTheGraphAboveAndRegistersWithTheState)
{
    Sample(0, 1, 2);
    {
        CGasAnalysisStateView view(host.frame, &state);
        EXPECT_EQ(state.GetStateView(), &view);
        ASSERT_NE(view.GetGraphView(), nullptr);
        view.resize(500, 300);
        view.OnViewSize(CVXView::kSizeRestored, 500, 300);
        // The graph takes the full width and one pixel less than the view's height, 299 of 300.
        EXPECT_EQ(view.GetGraphView()->geometry(), QRect(0, 0, 500, 299));
    }
    // The view is gone at the end of the block while the state lives on, so the view must have
    // withdrawn its registration or the state would keep a dangling pointer.
    EXPECT_EQ(state.GetStateView(), nullptr);
}

// The review after a run has no header to hand its graph the unit: the review's graph reads
// the unit's settings all the same, so it shows the points in the pressure the running graph
// showed them in (relative pressure unless the unit chose absolute).
TEST_F(GraphViewTest, AReviewWithoutHeaderShowsItsGraphInTheUnitsPressureMode)
{
    Sample(0, 1, 2);
    for (const char* stored : {"", "Absolute", "Relative"}) {
        SCOPED_TRACE(stored);
        const int unit = NewUnit();
        // An empty entry in the list means that no key is written, which gives the default,
        // Relative. Writing the empty string instead would select Absolute.
        if (*stored != 0)
            GetProgramSettings().WriteString(Section(unit), CStr(u"LiveGraphPressMode"), CStr::FromUtf8(stored));
        const auto running = Graph(unit);
        CGasReviewState review(nullptr, samples);
        ASSERT_EQ(review.GetHeader(), nullptr);
        // The unit is handed over before the view is made, because the view creates its graph in
        // its constructor and the checks follow without any further call.
        review.SetGraphUnit(unit);
        CGasAnalysisStateView view(host.frame, &review);
        ASSERT_NE(view.GetGraphView(), nullptr);
        EXPECT_EQ(view.GetGraphView()->GetUnit(), unit);
        EXPECT_EQ(view.GetGraphView()->GetPressMode(), running->GetPressMode());
        EXPECT_EQ(XTitle(*view.GetGraphView()), XTitle(*running));
        EXPECT_EQ(FirstX(*view.GetGraphView(), 0), FirstX(*running, 0));
        // Agreement with the running graph would also hold if both were wrong, so the expected
        // mode is checked on its own as well.
        EXPECT_EQ(view.GetGraphView()->GetPressMode(), std::string(stored) == "Absolute"
                                                            ? CGasAnalysisStateGraphView::Absolute
                                                            : CGasAnalysisStateGraphView::Relative);
    }
}

namespace {

QAbstractButton* ButtonOf(QWidget* window, int id)
{
    // The first button below the window with this control id is returned, at any depth, or null if
    // there is none.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (platform::ControlIdOf(button) == id)
            return button;
    return nullptr;
}

}  // namespace

TEST_F(GraphViewTest, OptionsDialogTakesItsChoicesOnOkOnly)
{
    for (const bool allowed : {false, true}) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::string(allowed ? "allowed" : "not allowed") + (ok ? ", OK" : ", Cancel"));
            Sample(0, 1, 2, allowed ? std::vector<std::int32_t>{7183} : std::vector<std::int32_t>{});
            const int unit = NewUnit();
            GetProgramSettings().WriteString(Section(unit), CStr(u"LiveGraphPressMode"), CStr(u"Absolute"));
            auto graph = Graph(unit);
            // Starting from the opposite of the expected value makes the check below fail if the
            // dialog never opens and the steps never run.
            bool checkShown = !allowed;
            // EditOptions does not return until the dialog closes, so the second function works
            // the dialog meanwhile and must end by pressing a button that closes it.
            testgui::RunWhileModal([&] { graph->EditOptions(); return 0; }, [&](QWidget* window) {
                QAbstractButton* check = ButtonOf(window, 12801);
                ASSERT_NE(check, nullptr);
                checkShown = check->isVisible();
                // The dialog opens on the graph's current choices: Absolute from the stored key
                // and Linear by default. Buttons 12803 and 12805 then pick the opposite of each,
                // so OK and Cancel give different results.
                EXPECT_TRUE(ButtonOf(window, 12802)->isChecked());
                EXPECT_TRUE(ButtonOf(window, 12804)->isChecked());
                if (allowed)
                    check->click();
                ButtonOf(window, 12803)->click();
                ButtonOf(window, 12805)->click();
                ButtonOf(window, ok ? 1 : 2)->click();
            });
            EXPECT_EQ(checkShown, allowed);
            EXPECT_EQ(graph->GetPressMode(), ok ? CGasAnalysisStateGraphView::Relative : CGasAnalysisStateGraphView::Absolute);
            EXPECT_EQ(graph->GetPressScale(), ok ? CGasAnalysisStateGraphView::Logarithmic : CGasAnalysisStateGraphView::Linear);
            EXPECT_EQ(graph->GetThermTrans(), ok && allowed ? 1 : 0);
            CStr mode;
            // The stored key is checked along with the graph: after Cancel it must still hold the
            // Absolute written at the start of the round.
            GetProgramSettings().GetString(Section(unit), CStr(u"LiveGraphPressMode"), mode, 16);
            EXPECT_EQ(mode.ToUtf8(), ok ? "Relative" : "Absolute");
        }
    }
}

}  // namespace VESTRA_TEST_FILE
