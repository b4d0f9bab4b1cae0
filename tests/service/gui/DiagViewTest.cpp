// The diagnostic panels offscreen: the cards' places, what is painted, the card menu from a
// right click, the reset command, the preferred size and focus of the analyser's panel, and
// a panel that outlives its data.

#include <gtest/gtest.h>

#include <QImage>

#include "core/options/OptionFlags.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/gui/DiagView4810.h"
#include "service/gui/DiagViewKTV.h"
#include "service/gui/MCCtrlLED.h"
#include "tests/service/diagnostics/DiagFixture.h"
#include "ui/frames/DialogFonts.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

// A panel that records its card menus instead of tracking them.
class CRecordingView : public CDiagView4810 {
public:
    using CDiagView4810::CDiagView4810;
    void TrackCardMenu(int, int, bool resetEnabled) override { menus.push_back(resetEnabled); }
    std::vector<bool> menus;
};

bool Near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class DiagViewTest : public DiagTest {
protected:
    std::shared_ptr<CDiagData4810> data = std::make_shared<CDiagData4810>(GetHub(), unit, nullptr);
};

}  // namespace

TEST_F(DiagViewTest, CardsFlowInRowsAndArePainted)
{
    CRecordingView view(data, nullptr, QRect(0, 0, 600, 400));
    const std::vector<SDiagRect> cards = view.LayoutCards();
    const std::vector<SDiagRect> expected = {
        {15, 15, 155, 105}, {170, 15, 310, 105}, {325, 15, 465, 105}, {15, 120, 235, 210}};
    EXPECT_EQ(cards, expected);

    const QImage image = view.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(105, 105, 105));
    EXPECT_EQ(image.pixelColor(580, 300), QColor(105, 105, 105));
    // The white card inside its grey border.
    EXPECT_EQ(image.pixelColor(150, 50), QColor(255, 255, 255));
    EXPECT_TRUE(Near(image.pixelColor(12, 60), QColor(180, 180, 180))) << image.pixelColor(12, 60).name().toStdString();
    // The outgas card's first LED, dark at a rate of 0, lit at the limit.
    const QPoint led(325 + 10 + 11, 15 + 7 + 6);
    EXPECT_TRUE(Near(view.grab().toImage().pixelColor(led), QColor(0, 70, 0)));
    data->OnGeneralValue(CDiagData4810::Threshold());
    EXPECT_TRUE(Near(view.grab().toImage().pixelColor(led), QColor(0, 200, 0)));

    // In 100 pixels one card a row.
    view.resize(100, 400);
    int top = 15;
    for (const SDiagRect& card : view.LayoutCards()) {
        EXPECT_EQ(card.top, top);
        EXPECT_EQ(card.left, 15);
        top += 105;
    }
}

TEST_F(DiagViewTest, RightClickOpensTheMenuOfTheCardUnderIt)
{
    CRecordingView view(data, nullptr, QRect(0, 0, 600, 400));
    ClearOption(kServiceModeOption);
    view.OnRightButtonUp(QPoint(160, 50));   // between two cards
    view.OnRightButtonUp(QPoint(300, 300));  // below them
    EXPECT_TRUE(view.menus.empty());
    view.OnRightButtonUp(QPoint(50, 50));
    view.OnRightButtonUp(QPoint(200, 50));  // the service card, grey outside service mode
    SetOption(kServiceModeOption);
    view.OnRightButtonUp(QPoint(200, 50));
    ClearOption(kServiceModeOption);
    EXPECT_EQ(view.menus, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(data->GetMenuItem(), 1);
}

TEST_F(DiagViewTest, ResetCommandAsksAndEveryCommandIsHandled)
{
    CRecordingView view(data, nullptr, QRect(0, 0, 600, 400));
    data->RecordAnalysisStart();
    view.OnRightButtonUp(QPoint(50, 50));
    shown->answer = CLogMessage::No;
    EXPECT_TRUE(view.OnCommand(CDiagViewBase::kResetCommand));
    EXPECT_EQ(static_cast<CAnalysisCountDiag*>(data->GetItem(0))->GetStarted(), 1);
    shown->answer = CLogMessage::Yes;
    EXPECT_TRUE(view.OnCommand(CDiagViewBase::kResetCommand));
    EXPECT_EQ(static_cast<CAnalysisCountDiag*>(data->GetItem(0))->GetStarted(), 0);
    EXPECT_TRUE(view.OnCommand(1234));
}

TEST_F(DiagViewTest, AnalyserPanelSizeFocusAndColour)
{
    // The panels are sized in the dialog font's units, whichever font the process first
    // measured: the analyser's 113.2 characters by 18 lines, the other kind's 64 by 9.
    const SDialogTextMetrics& font = GetDialogTextMetrics();
    const int line = font.height + std::max(font.externalLeading, 0);
    ASSERT_GT(font.averageCharWidth, 0);
    ASSERT_GT(line, 0);
    EXPECT_EQ(CDiagView4810::GetPreferredWidth(), static_cast<int>(113.2 * font.averageCharWidth));
    EXPECT_EQ(CDiagView4810::GetPreferredHeight(), 18 * line);
    EXPECT_EQ(CDiagViewKTV::GetPreferredWidth(), 64 * font.averageCharWidth);
    EXPECT_EQ(CDiagViewKTV::GetPreferredHeight(), 9 * line);

    // Made at that size, as the analyser's window makes it, the panel shows every card whole.
    CDiagView4810 view(data, nullptr,
                       QRect(0, 0, CDiagView4810::GetPreferredWidth(), CDiagView4810::GetPreferredHeight()));
    EXPECT_EQ(view.size(), QSize(CDiagView4810::GetPreferredWidth(), CDiagView4810::GetPreferredHeight()));
    const std::vector<SDiagRect> cards = view.LayoutCards();
    ASSERT_EQ(cards.size(), 4u);
    for (const SDiagRect& card : cards) {
        EXPECT_LE(card.right, view.width());
        EXPECT_LE(card.bottom, view.height());
    }
    EXPECT_EQ(view.GetBackgroundColor(), QColor(105, 105, 105));
    EXPECT_TRUE(view.AcceptsFocus());
    EXPECT_FALSE(view.ProcessMnemonic(QChar('a')));
    EXPECT_EQ(view.GetViewWindow(), &view);
    EXPECT_TRUE(view.FocusView());
}

TEST_F(DiagViewTest, PanelOutlivingItsDataStopsDrawing)
{
    auto view = std::make_unique<CRecordingView>(data, nullptr, QRect(0, 0, 600, 400));
    data.reset();
    EXPECT_TRUE(view->LayoutCards().empty());
    view->grab();
    view->OnRightButtonUp(QPoint(50, 50));
    EXPECT_TRUE(view->menus.empty());
    EXPECT_TRUE(view->OnCommand(CDiagViewBase::kResetCommand));
}

TEST(MCCtrlLEDTest, CloneKeepsImageAndKeyAtThePoint)
{
    CMCCtrlLED prototype(2031, 'c');
    const auto clone = prototype.Clone(QPoint(58, 7));
    EXPECT_EQ(clone->GetBitmap(), 2031);
    EXPECT_EQ(clone->GetKey(), 'c');
    EXPECT_EQ(clone->GetPosition(), QPoint(58, 7));
    EXPECT_EQ(clone->GetSize(), CMCCtrlLED::BitmapSize());
    clone->SetBitmap(2030);
    EXPECT_EQ(prototype.GetBitmap(), 2031);
}

}  // namespace VESTRA_TEST_FILE
