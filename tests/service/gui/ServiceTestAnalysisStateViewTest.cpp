// The run view of a service test over a file whose report list holds a report of two
// entries and one of a single entry: the reports listed, one or two panes laid out by the
// share, the option combos shown or hidden, and the divider dragged (also in a view too low
// for its panes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/gui/ScrResultBody.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "service/gui/ServiceTestAnalysisStateView.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptList.h"
#include "service/stats/ScrRpt1DStat.h"
#include "tests/service/document/ScrDocumentFixture.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

// A move of the mouse over the view, delivered to it directly: QTest's move goes through
// the cursor, which a window of an earlier test may still hold.
void MoveMouse(QWidget& view, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
}

using View = CServiceTestAnalysisStateView;

class ServiceTestAnalysisStateViewTest : public scr_document::ScrDocumentTest {
protected:
    ServiceTestAnalysisStateViewTest()
    {
        CScrSample::RegisterFileTypes(kAnalyserKind);
        samples->SetFileManager(&manager);
        SetBodyPos(u"0.5");
    }
    ~ServiceTestAnalysisStateViewTest() override
    {
        delete frame.data();
        state.reset();
        SetBodyPos(u"0.5");
    }
    static void SetBodyPos(const char16_t* text)
    {
        GetProgramSettings().WriteString(CIniFile::Private, CStr(u"BodyPos"), CStr(text));
    }
    static CStr StoredBodyPos()
    {
        CStr text;
        GetProgramSettings().GetString(CIniFile::Private, CStr(u"BodyPos"), text, 32, CStr());
        return text;
    }
    static std::unique_ptr<CScrRpt> Report(const char16_t* name, int entries, bool enabled = true)
    {
        auto report = std::make_unique<CScrRptData>(kAnalyserKind);
        report->name = CStr(name);
        report->SetEnabled(enabled ? 1 : 0);
        for (int n = 0; n < entries; ++n)
            report->InsertItem(static_cast<std::size_t>(n), std::make_unique<CScrRpt1DStat>(kAnalyserKind));
        return report;
    }
    // A file whose reports are "Pair" (two entries), "Hidden" (left out) and "Single".
    View& Open()
    {
        {
            auto document = Document("run.SVT");
            document->GetAnalysisCond()->GetScript().InsertStep(Step(kStepComment), 0);
            CScrRptList& list = document->GetScrReportOpt()->GetList();
            std::unique_ptr<CScrRpt> pair = Report(u"Pair", 2), hidden = Report(u"Hidden", 1, false),
                                     single = Report(u"Single", 1);
            list.InsertAt(pair, 0);
            list.InsertAt(hidden, 1);
            list.InsertAt(single, 2);
            EXPECT_NE(document->Save(CFileSpec()), 0);
        }
        EXPECT_TRUE(samples->AssignFileToPort(0, SpecOf("run.SVT")));
        state = std::make_unique<CServiceTestAnalysisState>(nullptr, nullptr, samples, nullptr, &channel, config, 0);
        frame = new CVXViewFrame;
        frame->resize(700, 600);
        frame->show();
        auto* view = new View(frame, state.get());
        view->resize(600, 460);
        return *view;
    }
    static QRect Pane(View& view, int id) { return view.GetDlgItem(id)->geometry(); }
    static bool Shown(View& view, int id) { return !view.GetDlgItem(id)->isHidden(); }

    CScrCommTransport channel{nullptr, 4};
    std::shared_ptr<CInstConfigBase> config = std::make_shared<CInstConfigBase>(1, CStr(), CStr(u"Unit %d"), 0);
    std::shared_ptr<CServiceTestSamplesData> samples = std::make_shared<CServiceTestSamplesData>(1050, 1);
    std::unique_ptr<CServiceTestAnalysisState> state;
    QPointer<CVXViewFrame> frame;
};

TEST_F(ServiceTestAnalysisStateViewTest, ListsTheIncludedReportsAndSplitsAReportOfTwoEntries)
{
    View& view = Open();
    EXPECT_EQ(state->GetStateView(), &view);
    EXPECT_EQ(view.GetItemIndex(), (std::vector<std::uint16_t>{0, 2}));
    EXPECT_EQ(view.GetParts(), 2);
    // The view was resized with a lower pane: the divider follows the client height.
    EXPECT_EQ(view.GetSplitHeight(), 460);
    ASSERT_NE(view.GetBody()->GetUpperItemView(), nullptr);
    ASSERT_NE(view.GetBody()->GetLowerItemView(), nullptr);
    EXPECT_TRUE(Shown(view, View::kUpperOptionCombo));
    EXPECT_TRUE(Shown(view, View::kLowerOptionLabel));
    // Height 460 - 60 = 400: 193 above, the lower pane at 243.
    EXPECT_EQ(Pane(view, View::kUpperFrame), QRect(15, 35, 570, 193));
    EXPECT_EQ(Pane(view, View::kLowerFrame), QRect(15, 243, 570, 193));
    EXPECT_TRUE(Shown(view, View::kLowerFrame));

    // The single-entry report: one pane, the lower combo and its label hidden.
    view.ShowItem(1);
    EXPECT_EQ(view.GetParts(), 1);
    EXPECT_EQ(view.GetSplitHeight(), 0);
    EXPECT_EQ(view.GetBody()->GetLowerItemView(), nullptr);
    EXPECT_FALSE(Shown(view, View::kLowerOptionCombo));
    EXPECT_FALSE(Shown(view, View::kLowerOptionLabel));
    EXPECT_FALSE(Shown(view, View::kLowerFrame));
    EXPECT_EQ(Pane(view, View::kUpperFrame), QRect(15, 35, 570, 400));
    // Outside the list: nothing changes.
    view.ShowItem(2);
    EXPECT_EQ(view.GetParts(), 1);
}

TEST_F(ServiceTestAnalysisStateViewTest, TheStoredShareIsClampedAndANaNGivesTheMiddle)
{
    SetBodyPos(u"0.95");
    EXPECT_DOUBLE_EQ(Open().GetBodyPos(), 0.9);
    delete frame.data();
    SetBodyPos(u"nan");
    View& view = Open();
    EXPECT_DOUBLE_EQ(view.GetBodyPos(), 0.5);
    EXPECT_EQ(Pane(view, View::kUpperFrame).height(), 193);
}

TEST_F(ServiceTestAnalysisStateViewTest, DraggingTheDividerMovesThePanesAndStoresTheShare)
{
    View& view = Open();
    view.show();
    // The divider works once an option was applied: the split height is the client height.
    view.ApplyOption(0);
    EXPECT_EQ(view.GetSplitHeight(), 460);
    // (460 - 70) x 0.5 = 195: the divider at y 230 to 239; dropped at 155 over a span of 400.
    MoveMouse(view, QPoint(100, 234));
    EXPECT_TRUE(view.IsOverDivider());
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 234));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(100, 155));
    EXPECT_DOUBLE_EQ(view.GetBodyPos(), 0.3);
    EXPECT_EQ(StoredBodyPos(), CStr(u"0.300000"));
    EXPECT_EQ(Pane(view, View::kUpperFrame), QRect(15, 35, 570, 115));
    EXPECT_EQ(Pane(view, View::kLowerFrame), QRect(15, 165, 570, 270));

    // Beyond the bottom: the bound is used and stored.
    MoveMouse(view, QPoint(100, 153));
    EXPECT_TRUE(view.IsOverDivider());
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 153));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(100, 459));
    EXPECT_DOUBLE_EQ(view.GetBodyPos(), 0.9);
    EXPECT_EQ(StoredBodyPos(), CStr(u"0.900000"));
}

TEST_F(ServiceTestAnalysisStateViewTest, ADropInAViewWithoutHeightKeepsTheShare)
{
    View& view = Open();
    view.show();
    view.ApplyOption(0);
    MoveMouse(view, QPoint(100, 234));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 234));
    // The view loses its height while the button is held (client 60: a span of 0).
    view.resize(600, 60);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_DOUBLE_EQ(view.GetBodyPos(), 0.5);
    EXPECT_EQ(StoredBodyPos(), CStr(u"0.500000"));
}

}  // namespace

namespace {

TEST_F(ServiceTestAnalysisStateViewTest, AStateThatGoesFirstLeavesTheViewUnlinked)
{
    View& view = Open();
    EXPECT_EQ(state->CreateView(nullptr), nullptr);
    state.reset();
    // The view no longer reaches the state's file: showing a report closes what was shown
    // and shows nothing.
    view.ShowItem(0);
    EXPECT_EQ(view.GetParts(), 0);
    EXPECT_EQ(view.GetBody()->GetUpperItemView(), nullptr);
    delete frame.data();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
