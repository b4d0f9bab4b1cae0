// The audit trail to the screen: the progress box goes on while the report window lays its
// rows out, and its Cancel then leaves no window.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

#include "core/log/AuditTrail.h"
#include "core/log/Logger.h"
#include "logs/gui/AuditTrailReport.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "reports/output/gui/frame/ReportProgress.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/ProgressBoxLabels.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr int kRows = 20000;

// Clears away windows that have been closed. processEvents alone can leave objects marked with
// deleteLater alive, so their DeferredDelete events are sent by hand; the last pass handles what
// those deletions posted.
void Settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

class AuditTrailScreenProgressTest : public ::testing::Test {
protected:
    AuditTrailScreenProgressTest()
    {
        std::u16string text;
        for (int i = 0; i < kRows; ++i) {
            const std::string line = "03/14/23 10:00:00 AM  message " + std::to_string(i) + "\n";
            text += std::u16string(line.begin(), line.end());
        }
        // The bytes FF FE are the UTF-16 little-endian byte order mark; the rows follow in that
        // same encoding.
        std::ofstream(folder / "vestra.LOG", std::ios::binary) << "\xFF\xFE" << NAuditTrail::ToUtf16LE(text);
        area.resize(900, 700);
        SetViewFrameMdiArea(&area);
        area.show();
        // The earlier logger is kept for the destructor to put back. The report call names no log
        // file, so the new logger gets a UI on the file written above.
        saved = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit,
                                                             std::make_shared<LogUIRecord>()));
        // The switch is static and would outlast the fixture, so the destructor turns it off
        // again.
        CReportProgress::SetShowAtOnceForTests(true);
    }
    ~AuditTrailScreenProgressTest() override
    {
        CReportProgress::SetShowAtOnceForTests(false);
        // subWindowList returns a copy, so the deletions do not disturb the loop. The windows go
        // while the area is still registered.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        Settle();
        SetViewFrameMdiArea(nullptr);
        CLogger::Replace(saved);
    }

    // The report to the screen, the box's labels seen, cancelled at the first that says
    // `cancelAt` when given.
    std::vector<std::string> Report(const QString& cancelAt)
    {
        // The watcher has to exist before the report starts, as the labels come and go within the
        // call.
        CProgressBoxLabels box(cancelAt.toStdString());
        CreateAuditTrailReport(nullptr, CReportDest(kDestinationScreen, CFileSpec(), 1, 1, 0, 1), 0);
        std::vector<std::string> labels = box.Labels();
        Settle();
        return labels;
    }

    TempFolder folder;
    QMdiArea area;
    std::shared_ptr<CLogger> saved;
};

}  // namespace

TEST_F(AuditTrailScreenProgressTest, TheBoxGoesOnWhileTheRowsAreLaidOut)
{
    const std::vector<std::string> labels = Report({});
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "Reading the rows of the report...");
    // rfind from position 0 can match only at the start, so a result of 0 means the label begins
    // with this text.
    EXPECT_EQ(labels.back().rfind("Laying out the report: row ", 0), 0u) << labels.back();
    EXPECT_NE(labels.back().find(" of 20000"), std::string::npos) << labels.back();
    EXPECT_EQ(GetReportFrames().size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box gone with the window shown";
}

TEST_F(AuditTrailScreenProgressTest, ACancelWhileTheRowsAreLaidOutLeavesNoWindow)
{
    const std::vector<std::string> labels = Report(QStringLiteral("Laying out"));
    ASSERT_FALSE(labels.empty());
    // The last label seen is one of the layout, which shows that the Cancel fell there and not
    // while the rows were read.
    EXPECT_EQ(labels.back().rfind("Laying out the report: row ", 0), 0u) << labels.back();
    EXPECT_TRUE(GetReportFrames().empty());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

}  // namespace VESTRA_TEST_FILE
