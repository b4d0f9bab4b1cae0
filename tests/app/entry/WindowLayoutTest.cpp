// Every document window and report window of the started program, opened as a user opens
// it (at the size the program gives it) and walked through every view, tab and report page:
// no shown widget lies outside its parent or over a sibling, no text is cut and no page
// hides its right side behind a scroll bar (LayoutChecks.h). The documents are each
// registered document type made new, the default sample, and a sample holding a
// mesoporous nitrogen isotherm with every report selected; its report window follows.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/FileCommands.h"
#include "reports/model/options/ReportList.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/BJHEnums.h"
#include "reports/output/gui/controls/RptTabCtrl.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "reports/output/gui/header/ReportHeaderWin.h"
#include "reports/output/gui/view/RSysView.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "sample/base/SampleReports.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/TabPanel.h"
#include "storage/gui/container/Container.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/DemoProgramTest.h"
#include "tests/platform/gui/LayoutChecks.h"
#include "tests/reports/fits/IsothermSampleFile.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;
using layout_check::SFault;

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A mesoporous solid's nitrogen isotherm at 77 K (p° 760 mmHg, cm³ STP): a BET monolayer of
// 100 cm³ with C = 120 up to p/p° 0.35, a capillary-condensation step between 0.6 and 0.8,
// and (as WriteSampleOfPoints writes it) a desorption branch through the lower points.
std::vector<std::pair<double, double>> MesoporousIsotherm()
{
    const double relative[] = {0.01, 0.03, 0.05, 0.08, 0.10, 0.13, 0.16, 0.20, 0.25, 0.30, 0.35, 0.40,
                               0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 0.99};
    std::vector<std::pair<double, double>> points;
    for (const double x : relative) {
        const double bet = 100.0 * 120.0 * x / ((1.0 - x) * (1.0 + (120.0 - 1.0) * x));
        const double multilayer = x <= 0.35 ? bet : 100.0 * 120.0 * 0.35 / (0.65 * (1.0 + 119.0 * 0.35)) + 150.0 * (x - 0.35);
        const double step = 180.0 / (1.0 + std::exp(-(x - 0.70) / 0.03));
        points.emplace_back(760.0 * x, multilayer + step);
    }
    return points;
}

class WindowLayoutTest : public DemoProgramTest {
protected:
    ~WindowLayoutTest() override
    {
        for (CReportFrame* frame : GetReportFrames())
            delete frame;
        Settle();
    }

    QMdiArea& Area() const { return *Frame()->GetMdiArea(); }

    // The window lies inside the workspace and its widgets pass the checks.
    void Check(QWidget& window, const std::string& where)
    {
        Settle();
        if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
            if (layout_check::LiesOutside(sub->geometry(), Area().viewport()->rect()))
                faults.push_back({where, "window " + layout_check::Rect(sub->geometry()) + " outside the workspace " +
                                             layout_check::Rect(Area().viewport()->rect())});
        for (SFault& fault : layout_check::WindowLayoutFaults(window, where, Excuse))
            faults.push_back(std::move(fault));
    }

    // Every view the window's selector offers, and every tab of each.
    void CheckEveryView(CContainer& window, const std::string& name)
    {
        CVXComboBoxTypedField<int>* selector = window.GetViewSelector();
        const int views = selector ? selector->GetCount() : 1;
        for (int view = 0; view < views; ++view) {
            if (selector && window.GetView() != view)
                window.SetView(view);
            Settle();
            const std::string where =
                name + " view " + std::to_string(view) +
                (selector ? " \"" + selector->GetItemText(view).ToUtf8() + "\"" : std::string());
            const int tabs = window.GetTabPanel() ? static_cast<int>(window.GetEditors().size()) : 1;
            for (int tab = 0; tab < tabs; ++tab) {
                if (tabs > 1)
                    window.SelectEditor(tab, false);
                Check(window, tabs > 1 ? where + " tab " + std::to_string(tab) : where);
            }
        }
        ++windowsChecked;
    }

    // Every tab of a report window.
    void CheckReportWindow(CReportFrame& frame, const std::string& name)
    {
        CRptTabCtrl& tabs = frame.GetView()->GetTabControl();
        for (int tab = 0; tab < tabs.count(); ++tab) {
            tabs.setCurrentIndex(tab);
            Settle();
            Check(frame, name + " page \"" + tabs.tabText(tab).toStdString() + "\"");
            reportPages.insert(tabs.tabText(tab).toStdString());
        }
        ++windowsChecked;
    }

    // The parts of a report's header are windows laid over the header's own, which paints
    // the white behind them.
    static std::string Excuse(const QWidget&, const QWidget& child)
    {
        return dynamic_cast<const CReportHeaderWin*>(&child) ? "the header paints behind its parts" : "";
    }

    CFileCommands& Files() const { return *FindFileCommands(*Frame()); }
    fs::path SampleFolder() const { return fixture / "samples"; }

    std::vector<SFault> faults;
    std::set<std::string> reportPages;
    int windowsChecked = 0;
};

TEST_F(WindowLayoutTest, EveryNewDocumentsWindowShowsWholeInEveryView)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    std::vector<std::string> notShown;
    for (const auto& [type, entry] : GetDocumentTypes()) {
        answerer.shown.clear();
        CContainer* window = Files().CreateAndShowDocument(type);
        if (window == nullptr) {
            notShown.push_back(std::to_string(type));
            continue;
        }
        CheckEveryView(*window, "document type " + std::to_string(type));
        CloseWindow(window);
    }
    // The default sample, edited through its own command.
    const std::size_t before = Frame()->GetContainers().size();
    Command(CDocumentWindowServices::kEditDefaultSampleCommand);
    ASSERT_EQ(Frame()->GetContainers().size(), before + 1) << (answerer.shown.empty() ? "" : answerer.shown.front());
    CheckEveryView(*Frame()->GetContainers().back(), "default sample");
    EXPECT_GE(windowsChecked, 6);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << layout_check::Describe(faults);
}

TEST_F(WindowLayoutTest, ASampleWithAnIsothermAndItsReportWindowShowWholeOnEveryPage)
{
    ASSERT_TRUE(started) << fixture.ReadLog();
    fs::create_directories(SampleFolder());
    const CFileSpec file(CStr::FromUtf8((SampleFolder() / "meso.SMP").string()));
    const auto points = MesoporousIsotherm();
    WriteSampleOfPoints(GetFileSubsystem()->GetFileManager(), file, points, 14, 0, [](CGasAdsSample& sample) {
        sample.SetState(2);
        // The shipped nitrogen, as a run's sample holds it: the pore-size reports need its
        // properties.
        CStr messages;
        sample.GetAnalysisAdsorptive()->SelectByName(messages, CStr(u"N2"));
        EXPECT_TRUE(messages.IsEmpty()) << messages.ToUtf8();
        CReportListBase& list = sample.GetReportOptions()->GetReportList();
        for (int i = 0; i < list.GetCount(); ++i) {
            sample.GetReportOptions()->AddSelectedReport(list.GetAt(i)->GetReportNumber());
            // The pore-size reports print their table and first two plots, as a lab's
            // method has them.
            if (auto* poreSize = dynamic_cast<CBJHBaseReportType*>(list.GetAt(i)))
                for (int page = BJHTabularPage; page <= BJHFirstGraphPage + 1; ++page)
                    poreSize->SetReportSelection(page, 1);
        }
    });
    Files().SetFileChooser([&](const CFileSpec&) { return std::vector<CStr>{file.GetFullPath()}; });
    ASSERT_EQ(Command(CFileCommands::kOpenSampleFilesCommand), 1);
    ASSERT_EQ(Frame()->GetContainers().size(), 1u) << (answerer.shown.empty() ? "" : answerer.shown.front());
    CheckEveryView(*Frame()->GetContainers().front(), "meso.SMP");

    OpenAndShowSampleReports(GetFileSubsystem()->GetFileManager(), file, nullptr, false);
    Settle();
    ASSERT_EQ(GetReportFrames().size(), 1u) << (answerer.shown.empty() ? "" : answerer.shown.front());
    CheckReportWindow(*GetReportFrames().front(), "report window");
    for (const char* page : {"Isotherm Tabular Report", "Linear isotherm plot", "BET Surface Area - Tabular Report",
                             "BET Surface Area - BET Plot", "t-Plot Report - Tabular Report", "t-Plot Report - Plot",
                             "BJH Adsorption Pore Distribution Report", "BJH Desorption Pore Distribution Report",
                             "BJH Desorption dV/dD Pore Volume (D in Width)"})
        EXPECT_TRUE(reportPages.count(page)) << page << " not among " << testing::PrintToString(reportPages);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << layout_check::Describe(faults);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
