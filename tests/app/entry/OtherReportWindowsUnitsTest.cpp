// Report windows that are not a sample's follow the units the user chooses as a sample's
// do: Options > Units, mmol/g and kPa (or °C), OK, and the heat-of-adsorption report, an SPC
// chart, a service test's set-up summary and a file's export page are made again from their
// source with the choices they were made with, titles and numbers alike. A source gone
// since leaves the window as it was, without a word.
#include <QAbstractButton>
#include <QApplication>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/ProgramSettings.h"
#include "core/units/BaseUnits.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "reports/fits/HOAReport.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/options/ExportOptions.h"
#include "reports/output/gui/export/ExportRun.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "sample/hoa/HOAReportEditorSource.h"
#include "scripts/steps/SetDegasTempStep.h"
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrSample.h"
#include "service/gui/ServiceTestFileCommands.h"
#include "service/gui/ServiceTestFileIds.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCPrint.h"
#include "spc/report/SPCRegression.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/DemoProgramTest.h"
#include "tests/app/entry/ReportWindowUnits.h"
#include "tests/reports/fits/FakeHOAReportEditor.h"
#include "tests/reports/fits/IsothermSampleFile.h"
#include "tests/spc/report/SPCChartFixture.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
using namespace report_window_units;
namespace fs = std::filesystem;

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class OtherReportWindowsUnitsTest : public DemoProgramTest {
protected:
    ~OtherReportWindowsUnitsTest() override
    {
        for (CReportFrame* frame : GetReportFrames())
            delete frame;
        SettleReports();
        GetBaseUnits().RestoreDefaults();
    }

    CFileSpec FileIn(const fs::path& folder, const std::string& name)
    {
        fs::create_directories(folder);
        return CFileSpec(CStr::FromUtf8((folder / name).string()));
    }

    void Choose(std::vector<int> buttons, int closing = kOK)
    {
        ChooseUnits([this](unsigned id) { return Command(id); }, std::move(buttons), closing);
    }

    // The one report window open now.
    static CReportFrame* OnlyWindow()
    {
        SettleReports();
        return GetReportFrames().size() == 1 ? GetReportFrames().front() : nullptr;
    }
};

// ---- Heat of adsorption --------------------------------------------------------------------

constexpr double kGasConstant = 0.00831441;

// What the editor held: three samples, the quantities 5, 10 and 20 cm³/g STP, every page.
using CEditor = CFakeHOAReportEditor;

TEST_F(OtherReportWindowsUnitsTest, TheHeatOfAdsorptionWindowIsMadeAgainInTheUnitsChosen)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    // N = c P with c = 0.01 exp(2 / (R T)): ln P = ln N + ln 100 - 2 / (R T), so every
    // isostere's slope is -2 / R = -240.5 and its heat 2 kJ/mol, and its intercept is
    // ln N + ln 100 with P in mmHg: 6.215, 6.908 and 7.601 for 5, 10 and 20 cm³/g STP.
    CEditor editor;
    for (const double t : {77.0, 87.0, 97.0}) {
        const CFileSpec file = FileIn(fixture / "hoa", std::to_string(static_cast<int>(t)) + ".SMP");
        WriteIsothermSample(GetFileSubsystem()->GetFileManager(), file, 0.01 * std::exp(2.0 / (kGasConstant * t)), 50);
        editor.samples.push_back({file, t});
    }
    CHOAReport report(&editor);
    ASSERT_TRUE(report.Calculate());
    report.Generate();
    CReportFrame* frame = OnlyWindow();
    ASSERT_NE(frame, nullptr);
    const std::string before = PageText(*frame, 0);
    ASSERT_TRUE(Holds(before, "(cm³/g")) << before;
    ASSERT_TRUE(Holds(before, "6.215")) << before;
    ASSERT_TRUE(Holds(before, "7.601")) << before;

    Choose({kMillimolesPerGram, kKilopascals});
    const std::string after = PageText(*frame, 0);
    EXPECT_FALSE(Holds(after, "STP")) << after;
    EXPECT_TRUE(Holds(after, "(mmol/g)")) << after;
    // 5, 10 and 20 cm³/g STP / 22.4141 = 0.22307, 0.44615 and 0.89230 mmol/g; the pressures in
    // kPa move each intercept by ln 0.1333224 = -2.0150: 4.200, 4.893 and 5.586; slope and
    // heat stay.
    for (const char* part : {"0.22307", "0.44615", "0.89230", "4.200", "4.893", "5.586", "-240.5"})
        EXPECT_TRUE(Holds(after, part)) << part << "\n" << after;
    for (const char* part : {"6.215", "6.908", "7.601"})
        EXPECT_FALSE(Holds(after, part)) << part << "\n" << after;
    const std::string isosteres = PageText(*frame, 1);
    EXPECT_TRUE(Holds(isosteres, "kPa")) << isosteres;
    EXPECT_FALSE(Holds(isosteres, "mmHg")) << isosteres;

    // A sample deleted since: the window stays as it is, and nothing is said.
    fs::remove(editor.samples[1].file.GetFullPath().ToUtf8());
    answerer.shown.clear();
    Choose({kCubicCentimetresSTP, kMillimetresOfMercury});
    EXPECT_EQ(PageText(*frame, 0), after);
    EXPECT_TRUE(answerer.shown.empty()) << answerer.shown.front();
}

// ---- SPC chart -----------------------------------------------------------------------------

// Both charts, the control chart and the regression, of the monolayer capacity and p°.
TEST_F(OtherReportWindowsUnitsTest, TheSPCChartWindowsAreMadeAgainInTheUnitsChosen)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    using namespace spc_chart_test;
    constexpr std::int16_t kMonolayerCapacity = 120;
    constexpr std::int16_t kSaturationPressure = 106;
    for (const bool regression : {false, true}) {
        SCOPED_TRACE(regression ? "regression" : "control chart");
        spc_chart_test::CFakeMakeSPCData factory;
        std::unique_ptr<CSPCReport> chart;
        if (regression) {
            auto made = std::make_unique<CSPCRegression>(nullptr, ListOf({kMonolayerCapacity, kSaturationPressure}));
            made->axes[0].variable = Var(kMonolayerCapacity).Clone();
            made->axes[1].variable = Var(kSaturationPressure).Clone();
            chart = std::move(made);
        } else {
            auto made = std::make_unique<CSPCControl>(nullptr, ListOf({kMonolayerCapacity, kSaturationPressure}));
            made->graphs[0].SetVariable(Var(kMonolayerCapacity));
            made->graphs[1].SetVariable(Var(kSaturationPressure));
            chart = std::move(made);
        }
        const fs::path folder = fixture / (regression ? "regression" : "control");
        std::vector<CFileSpec> files;
        for (const auto& [name, vm, po] : {std::tuple{"a.SMP", 1.0, 760.0}, std::tuple{"b.SMP", 2.0, 380.0}}) {
            files.push_back(FileIn(folder, name));
            std::ofstream(files.back().GetFullPath().ToUtf8()) << "sample";
            AddSample(*chart, factory, files.back().GetFullPath().Text(),
                      {1'700'000'000 + 60 * static_cast<std::int64_t>(files.size()),
                       {{kMonolayerCapacity, vm}, {kSaturationPressure, po}}});
        }
        chart->dataTable = 1;
        chart->samples.SetSources(&factory, nullptr);
        for (CInteruptFunc* step = new CSPCPrint(std::move(chart), std::make_shared<CReportModel>()); step;)
            step = step->Run();
        CReportFrame* frame = OnlyWindow();
        ASSERT_NE(frame, nullptr);
        const std::string before = PageText(*frame, 1);
        ASSERT_TRUE(Holds(before, "760.000000")) << before;
        ASSERT_TRUE(Holds(before, "mmHg")) << before;

        Choose({kMillimolesPerGram, kKilopascals});
        const std::string after = PageText(*frame, 1);
        // 1 and 2 cm³/g STP / 22.4141 = 0.0446 and 0.0892 mmol/g; 760 and 380 mmHg x
        // 0.1333224 = 101.325024 and 50.662512 kPa.
        for (const char* part : {"0.0446", "0.0892", "101.325024", "50.662512", "kPa", "mmol/g"})
            EXPECT_TRUE(Holds(after, part)) << part << "\n" << after;
        for (const char* part : {"760.000000", "mmHg", "STP"})
            EXPECT_FALSE(Holds(after, part)) << part << "\n" << after;
        const std::string chartPage = PageText(*frame, 0);
        EXPECT_TRUE(Holds(chartPage, "kPa")) << chartPage;
        EXPECT_FALSE(Holds(chartPage, "mmHg")) << chartPage;

        // A charted sample deleted since: the window stays as it is.
        fs::remove(files[0].GetFullPath().ToUtf8());
        Choose({kCubicCentimetresSTP, kMillimetresOfMercury});
        EXPECT_EQ(PageText(*frame, 1), after);
        delete frame;
        SettleReports();
    }
}

// ---- Service test set-up summary -----------------------------------------------------------

TEST_F(OtherReportWindowsUnitsTest, AServiceTestsSetUpSummaryIsMadeAgainInTheUnitsChosen)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    // A test whose script sets heater 1 to 423.15 K at 5 K/min.
    const CFileSpec file =
        FileIn(CStr(GetFileSubsystem()->GetSelectorInfo(kScrServiceTestCategory).GetLocation()).ToUtf8(), "heat.SVT");
    {
        CScrSample document(CScrServiceTestKind::kAnalyser, &GetFileSubsystem()->GetFileManager(), file, 10, true);
        auto step = std::make_unique<CScrAnlSetDegasTempStep>();
        for (std::size_t i = 1; i < step->heaters.size(); ++i)
            step->heaters[i].used = 0;
        step->heaters[0].target.SetRawValue(423.15);
        step->heaters[0].rate.SetRawValue(5.0);
        document.GetAnalysisCond()->GetScript().InsertStep(std::move(step), 0);
        ASSERT_NE(document.Save(CFileSpec()), 0);
    }
    AnswerFileDialogWith("heat.SVT");
    PrintServiceTestReports(0);
    answerer.fileDialogSteps = nullptr;
    CReportFrame* frame = OnlyWindow();
    ASSERT_NE(frame, nullptr) << (answerer.shown.empty() ? "" : answerer.shown.front());
    const std::string before = FrontPageText(*frame);
    ASSERT_TRUE(Holds(before, "423 K")) << before;

    // 423.15 K - 273.15 = 150 °C.
    Choose({kCelsius});
    const std::string after = FrontPageText(*frame);
    EXPECT_TRUE(Holds(after, "150 °C")) << after;
    EXPECT_FALSE(Holds(after, "423 K")) << after;

    fs::remove(file.GetFullPath().ToUtf8());
    Choose({kKelvin});
    EXPECT_EQ(FrontPageText(*frame), after);
}

// ---- Export page ---------------------------------------------------------------------------

// The export dialog of the File menu's command and its OK button.
constexpr unsigned kExportTemplate = 5570;
constexpr int kExportOK = 2124;

TEST_F(OtherReportWindowsUnitsTest, AFilesExportPageIsMadeAgainInTheUnitsChosen)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    const CFileSpec file = FileIn(fixture / "export", "points.SMP");
    WriteSampleOfPoints(GetFileSubsystem()->GetFileManager(), file, {{76.0, 100.0}, {228.0, 150.0}}, 0);
    CReportDest record(kDestinationScreen, CFileSpec(), 1, 1, 0, 1);
    // The export goes where the last one went: the screen.
    GetProgramSettings().WriteInt(CIniFile::Private, CStr(u"ExportDest"), kDestinationScreen);
    CExportOptions options = CExportOptions::CommandDefaults();
    const bool exported = testgui::RunWhileModal(
        [&] { return ExportFiles(kExportTemplate, CStr(), {file}, record, options); }, [](QWidget* modal) {
            const platform::DialogTemplateInstance* dialog = platform::DialogTemplateInstance::FromHost(modal);
            ASSERT_NE(dialog, nullptr);
            qobject_cast<QAbstractButton*>(dialog->GetDlgItem(kExportOK))->click();
        });
    EXPECT_TRUE(exported);
    CReportFrame* frame = OnlyWindow();
    ASSERT_NE(frame, nullptr);
    const std::string before = FrontPageText(*frame);
    ASSERT_TRUE(Holds(before, "760.000 mmHg")) << before;

    Choose({kMillimolesPerGram, kKilopascals});
    const std::string after = FrontPageText(*frame);
    // The entered p° of 760 mmHg x 0.1333224 = 101.3250 kPa.
    EXPECT_TRUE(Holds(after, "101.3250 kPa")) << after;
    EXPECT_FALSE(Holds(after, "mmHg")) << after;

    fs::remove(file.GetFullPath().ToUtf8());
    Choose({kCubicCentimetresSTP, kMillimetresOfMercury});
    EXPECT_EQ(FrontPageText(*frame), after);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
