// The started program's SPC chart commands (Reports menu 1087 control chart, 1086
// regression) over real sample files in the sample folder: both enabled, each opens its
// editor, and after OK the chart is built in the program's idle time and shown in a
// report window.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "core/text/Format.h"
#include "platform/gui/IdleService.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "spc/manager/SPCManager.h"
#include "spc/report/SPCPrint.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"
#include "tests/spc/data/SPCSampleFiles.h"
#include "tests/spc/gui/SPCDialogSteps.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
using namespace spc_gui_test;
namespace fs = std::filesystem;




// In an open report editor: every sample of the sample folder (the file-list window's box).
void TakeEverySample(QWidget* editor)
{
    testgui::ModalSteps list([](QWidget* selector) {
        ClickIn(selector, 1445);
        ClickIn(selector, 2124);
    });
    ClickIn(editor, 1243);
}

class SPCChartCommandsTest : public StartedProgramTest {
protected:
    SPCChartCommandsTest()
    {
        fs::create_directories(fixture / "data");
        if (!Start())
            return;
        const fs::path samples = CStr(GetFileSubsystem()->GetSelectorInfo(1).GetLocation()).ToUtf8();
        // Three analysed samples an hour apart.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(spc_test::WriteBETSampleFile(GetFileSubsystem()->GetFileManager(),
                                                     CFileSpec(CStr::FromUtf8((samples / ("s" + std::to_string(i) + ".SMP")).string())),
                                                     50.0 + i, 100.0, 1'700'000'000 + 3'600 * i));
        // The SPC options: BET surface area and BET C.
        testgui::ModalSteps options([](QWidget* editor) {
            ClickIn(editor, 1808);
            ClickIn(editor, 1819);
            ClickIn(editor, 1);
        });
        Command(kSPCOptionsCommand);
    }
    ~SPCChartCommandsTest() override
    {
        for (CReportFrame* frame : GetReportFrames())
            delete frame;
    }

    // Lets the program's idle handler run until the report windows are there; the idle
    // passes it took (0 when they did not come).
    static int IdlePassesUntilReports(std::size_t count)
    {
        platform::IdleService& idle = platform::IdleService::Instance();
        idle.NoteMessage();
        for (int passes = 1; passes <= 100; ++passes) {
            idle.RunIdleCall();
            QApplication::processEvents();
            if (GetReportFrames().size() == count)
                return passes;
        }
        return 0;
    }
};

TEST_F(SPCChartCommandsTest, BothChartsAreEnabledAndEndInAReportWindow)
{
    ASSERT_TRUE(started);
    Frame()->OnInitMenu();
    for (const unsigned id : {kSPCControlChartCommand, kSPCRegressionCommand}) {
        QAction* item = platform::FindMenuAction(Frame()->menuBar(), id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_TRUE(item->isEnabled()) << id;
    }

    {
        testgui::ModalSteps control([](QWidget* editor) {
            testgui::ModalSteps graph([](QWidget* graphEditor) {
                Choose(graphEditor, 1223, 1);
                ClickIn(graphEditor, 1);
            });
            ClickIn(editor, 1271);
            TakeEverySample(editor);
            ClickIn(editor, 1);
        });
        EXPECT_EQ(Command(kSPCControlChartCommand), 1);
    }
    const int passes = IdlePassesUntilReports(1);
    ASSERT_NE(passes, 0) << "the chart is built in the program's idle time";
    EXPECT_GT(passes, 3) << "a step per idle pass: at least one per sample";
    const CStr controlTitle(LoadFormat(CSPCPrint::kWindowTitle) % CStr(2288u).ToWide());
    EXPECT_EQ(GetReportFrames().front()->GetModel()->GetTitle(), controlTitle);

    {
        testgui::ModalSteps regression([](QWidget* editor) {
            Choose(editor, 1272, 1);
            Choose(editor, 1273, 2);
            TakeEverySample(editor);
            ClickIn(editor, 1);
        });
        EXPECT_EQ(Command(kSPCRegressionCommand), 1);
    }
    ASSERT_NE(IdlePassesUntilReports(2), 0);
    std::vector<CStr> titles;
    for (CReportFrame* frame : GetReportFrames())
        titles.push_back(frame->GetModel()->GetTitle());
    const CStr regressionTitle(LoadFormat(CSPCPrint::kWindowTitle) % CStr(2287u).ToWide());
    EXPECT_NE(std::find(titles.begin(), titles.end(), regressionTitle), titles.end());
    EXPECT_FALSE(Showed(2645));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
