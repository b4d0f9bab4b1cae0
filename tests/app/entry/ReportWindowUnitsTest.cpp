// A sample's report window follows the units the user chooses: Options > Units, mmol/g and
// kPa, OK, and the window's pages are made again in those units, titles and numbers alike,
// on the page the user had in front; Cancel leaves it as it was.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/units/BaseUnits.h"
#include "platform/gui/ControlInfo.h"
#include "reports/output/gui/controls/RptTabCtrl.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "reports/output/gui/view/RSysView.h"
#include "sample/base/SampleReports.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/DemoProgramTest.h"
#include "tests/app/entry/ReportWindowUnits.h"
#include "tests/reports/fits/IsothermSampleFile.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
using namespace report_window_units;
namespace fs = std::filesystem;

class ReportWindowUnitsTest : public DemoProgramTest {
protected:
    ~ReportWindowUnitsTest() override
    {
        for (CReportFrame* frame : GetReportFrames())
            delete frame;
        SettleReports();
        GetBaseUnits().RestoreDefaults();
    }

    // A nitrogen isotherm of three points (mmHg, cm³/g STP) with its isotherm report chosen.
    CFileSpec WriteSample()
    {
        const fs::path folder = fixture / "samples";
        fs::create_directories(folder);
        const CFileSpec file(CStr::FromUtf8((folder / "units.SMP").string()));
        WriteSampleOfPoints(GetFileSubsystem()->GetFileManager(), file, {{76.0, 100.0}, {228.0, 150.0}, {456.0, 224.14}},
                            0, 0, [](CGasAdsSample& sample) {
                                sample.SetState(2);
                                CStr messages;
                                sample.GetAnalysisAdsorptive()->SelectByName(messages, CStr(u"N2"));
                                sample.GetReportOptions()->AddSelectedReport(102);
                            });
        return file;
    }

    // Options > Units: the buttons clicked in turn, then the closing button (1 OK, 2 Cancel).
    void ChooseUnits(std::vector<int> buttons, int closing)
    {
        report_window_units::ChooseUnits([this](unsigned id) { return Command(id); }, std::move(buttons), closing);
    }
};

TEST_F(ReportWindowUnitsTest, TheOpenReportWindowIsMadeAgainInTheUnitsChosen)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    const CFileSpec file = WriteSample();
    OpenAndShowSampleReports(GetFileSubsystem()->GetFileManager(), file, nullptr, false);
    SettleReports();
    ASSERT_EQ(GetReportFrames().size(), 1u);
    CReportFrame& frame = *GetReportFrames().front();
    CRptTabCtrl& tabs = frame.GetView()->GetTabControl();
    // The user hides the linear plot and has the table in front.
    frame.HideReportType(frame.GetModel()->FindReportType(CStr(u"Linear isotherm plot")));
    const auto tabNames = [&] {
        std::vector<std::string> names;
        for (int tab = 0; tab < tabs.count(); ++tab)
            names.push_back(tabs.tabText(tab).toStdString());
        return names;
    };
    const std::vector<std::string> shownTabs = tabNames();
    ASSERT_EQ(shownTabs.size(), 5u);
    tabs.setCurrentIndex(0);
    SettleReports();
    const std::string before = FrontPageText(frame);
    ASSERT_NE(before.find("(mmHg)"), std::string::npos) << before;
    ASSERT_NE(before.find("STP)"), std::string::npos) << before;
    ASSERT_NE(before.find("76.000000    100.0000"), std::string::npos) << before;

    // Cancel takes the clicked units back: the window stays as it was.
    ChooseUnits({600, 630}, 2);
    EXPECT_EQ(FrontPageText(frame), before);

    ChooseUnits({600, 630}, 1);
    const std::string after = FrontPageText(frame);
    EXPECT_EQ(tabNames(), shownTabs);
    EXPECT_EQ(tabs.tabText(tabs.currentIndex()).toStdString(), "Isotherm Tabular Report");
    EXPECT_EQ(after.find("(mmHg)"), std::string::npos) << after;
    EXPECT_EQ(after.find("STP"), std::string::npos) << after;
    EXPECT_NE(after.find("(kPa)"), std::string::npos) << after;
    EXPECT_NE(after.find("(mmol/g)"), std::string::npos) << after;
    // 76 mmHg x 0.1333224 = 10.1325024 kPa; 100 cm³/g STP / 22.4141 = 4.461478 mmol/g;
    // 224.14 / 22.4141 = 9.999955; p° 760 mmHg = 101.3250240 kPa.
    EXPECT_NE(after.find("10.1325024     4.46148"), std::string::npos) << after;
    EXPECT_NE(after.find("60.7950144     9.99996"), std::string::npos) << after;
    EXPECT_NE(after.find("101.3250240"), std::string::npos) << after;
    // The graph's axes name the units their numbers are in.
    tabs.setCurrentIndex(2);
    SettleReports();
    ASSERT_EQ(tabs.tabText(2).toStdString(), "Linear absolute pressure plot");
    const std::string graph = FrontPageText(frame);
    EXPECT_NE(graph.find("Absolute Pressure (kPa)\tQuantity Adsorbed (mmol/g)"), std::string::npos) << graph;
    EXPECT_NE(graph.find("10.1325         \t 4.46148"), std::string::npos) << graph;
}

// Every open report window is made again, and the one in front stays in front with the
// keyboard: the window behind does not come forward.
TEST_F(ReportWindowUnitsTest, EveryOpenReportWindowFollowsAndTheOneInFrontStays)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    const CFileSpec file = WriteSample();
    OpenAndShowSampleReports(GetFileSubsystem()->GetFileManager(), file, nullptr, false);
    OpenAndShowSampleReports(GetFileSubsystem()->GetFileManager(), file, nullptr, false);
    SettleReports();
    ASSERT_EQ(GetReportFrames().size(), 2u);
    QMdiArea& area = *Frame()->GetMdiArea();
    CReportFrame* behind = GetReportFrames().front();
    CReportFrame* front = GetReportFrames().back();
    area.setActiveSubWindow(front->GetSubWindow());
    SettleReports();
    ASSERT_EQ(area.activeSubWindow(), front->GetSubWindow());

    ChooseUnits({600}, 1);
    EXPECT_EQ(area.activeSubWindow(), front->GetSubWindow());
    for (CReportFrame* frame : {behind, front}) {
        const std::string text = FrontPageText(*frame);
        EXPECT_NE(text.find("(mmol/g)"), std::string::npos) << text;
        EXPECT_NE(text.find("76.000000     4.46148"), std::string::npos) << text;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
