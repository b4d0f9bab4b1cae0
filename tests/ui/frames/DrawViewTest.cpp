// Drawing views: the background colour and the view's own drawing as a user sees them, where
// the view is placed, and the progress bar that status views draw.
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <algorithm>

#include "core/text/Str.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/frames/FrameTestViews.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXDrawView.h"

namespace VESTRA_TEST_FILE {

namespace {

using testframes::TestFrame;

// A view that draws a black square at (10, 10) and notes its size changes.
class SquareView : public CVXDrawView {
public:
    SquareView(CVXViewFrame* frame, int left, int top, int right, int bottom, COLORREF background)
        : CVXDrawView(frame, left, top, right, bottom, background) {}
    void Draw(QPainter& painter) override { painter.fillRect(QRect(10, 10, 20, 20), Qt::black); }
    void OnViewSize(int, int cx, int cy) override { lastSize = QSize(cx, cy); }
    QSize lastSize;
};

class DrawViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        SetViewFrameMdiArea(&area);
        frame = new TestFrame([](TestFrame*) { return true; }, &log);
        ASSERT_TRUE(frame->CreateFrame(QRect(0, 0, 400, 300)));
        // Shown, so that size changes reach the views at once.
        frame->GetSubWindow()->show();
        area.show();
    }
    void TearDown() override { SetViewFrameMdiArea(nullptr); }

    std::vector<std::string> log;  // outlives the area, which deletes the frame that writes it
    QMdiArea area;
    TestFrame* frame = nullptr;
};

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST_F(DrawViewTest, PaintsItsBackgroundColourAndThenItsDrawing) {
    auto* view = new SquareView(frame, 0, 0, 100, 60, RGB(0, 128, 0));
    frame->AddView(view);
    const QImage image = view->grab().toImage();
    ASSERT_EQ(image.size(), QSize(100, 60));
    EXPECT_EQ(At(image, 60, 40), QColor(0, 128, 0));
    EXPECT_EQ(At(image, 15, 15), QColor(Qt::black));
    EXPECT_EQ(view->GetBackgroundColor(), QColor(0, 128, 0));

    view->SetViewRect(QRect(5, 6, 80, 40));
    EXPECT_EQ(view->geometry(), QRect(5, 6, 80, 40));
    EXPECT_EQ(view->lastSize, QSize(80, 40));
}

TEST_F(DrawViewTest, TakesNoPartInFocusOrMnemonics) {
    auto* view = new SquareView(frame, 0, 0, 100, 60, RGB(255, 255, 255));
    frame->AddView(view);
    view->CreateTabStops();
    EXPECT_FALSE(view->AcceptsFocus());
    EXPECT_FALSE(view->HasFields());
    EXPECT_EQ(view->GetFieldCount(), 0);
    EXPECT_FALSE(view->ProcessMnemonic(QChar(u'a')));
    EXPECT_EQ(view->GetViewWindow(), view);
    EXPECT_EQ(frame->GetFirstFocusView(), nullptr);
    frame->SetActiveView(view);
    EXPECT_EQ(frame->GetActiveView(), nullptr);
}

TEST_F(DrawViewTest, PlacesItselfFromItsRectangle) {
    struct Case {
        QRect given;  // left, top, right, bottom as (x1, y1, x2, y2)
        QRect expected;
    };
    const QRect client = frame->rect();
    const Case cases[] = {
        {QRect(QPoint(10, 20), QPoint(110, 70)), QRect(10, 20, 100, 50)},
        {QRect(QPoint(0, 0), QPoint(0, 0)), QRect(0, 0, 0, 0)},           // placed later
        {QRect(QPoint(0, 30), QPoint(200, 30)), client},                  // a width and no height
    };
    for (const Case& c : cases) {
        SquareView view(frame, c.given.left(), c.given.top(), c.given.right(), c.given.bottom(), RGB(1, 2, 3));
        EXPECT_EQ(view.geometry(), c.expected) << c.given.left() << "," << c.given.top();
        EXPECT_TRUE(view.isVisibleTo(frame));
    }
}

// A progress bar painted at (10, 5) 100 x 20 over a magenta image.
QImage PaintBar(int percent, const CStr& text = CStr(), QColor pen = Qt::black) {
    QImage image(130, 40, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setFont(GetDialogFont());
    painter.setPen(pen);
    CVXDrawView::DrawProgressBar(painter, QRect(10, 5, 100, 20), RGB(0, 0, 128), text, percent);
    // The painter's own state is kept.
    EXPECT_EQ(painter.pen().color(), pen);
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
    return image;
}

TEST(DrawProgressBar, FillsTheShareOfThePercentClampedToTheBar) {
    testgui::EnsureDialogFonts();
    const QColor bar(0, 0, 128);
    const QColor white(Qt::white);
    struct Case {
        int percent;
        int filled;  // pixels from the left
    };
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{37, 37}, Case{100, 100}, Case{250, 100}}) {
        const QImage image = PaintBar(c.percent);
        // Inside the outline, row 15: the bar colour up to the share, white after it (the
        // outline covers column 10).
        if (c.filled > 1) {
            EXPECT_EQ(At(image, 10 + c.filled - 1, 15), bar) << c.percent;
        }
        if (c.filled < 100) {
            EXPECT_EQ(At(image, 10 + std::max(c.filled, 1), 15), white) << c.percent;
        }
        // Nothing beyond the outline is touched.
        EXPECT_EQ(At(image, 112, 15), QColor(Qt::magenta)) << c.percent;
    }
}

TEST(DrawProgressBar, OutlinesTheRectangleWithThePaintersPen) {
    const QImage image = PaintBar(50, CStr(), Qt::red);
    const QColor red(Qt::red);
    EXPECT_EQ(At(image, 10, 15), red);   // left
    EXPECT_EQ(At(image, 60, 5), red);    // top
    EXPECT_EQ(At(image, 110, 15), red);  // right, just outside the filled area
    EXPECT_EQ(At(image, 60, 25), red);   // bottom
}

TEST(DrawProgressBar, CentresItsTextInGrey) {
    testgui::EnsureDialogFonts();
    const QImage image = PaintBar(0, CStr(u"50 %"));
    // The text's pixels: anything inside the outline that is not the white bar.
    QRect box;
    int darkest = 255;
    QColor darkestColour;
    for (int y = 6; y < 25; ++y) {
        for (int x = 11; x < 110; ++x) {
            const QColor colour = At(image, x, y);
            if (colour == QColor(Qt::white)) continue;
            box |= QRect(x, y, 1, 1);
            if (colour.red() < darkest) {
                darkest = colour.red();
                darkestColour = colour;
            }
        }
    }
    ASSERT_FALSE(box.isEmpty());
    // Centred on the bar (60, 15) within a couple of pixels.
    EXPECT_NEAR(box.center().x(), 60, 3);
    EXPECT_NEAR(box.center().y(), 15, 3);
    // Grey 0xA0A0A0 at its darkest, never darker.
    EXPECT_NEAR(darkestColour.red(), 160, 12);
    EXPECT_NEAR(darkestColour.green(), darkestColour.red(), 4);
    EXPECT_NEAR(darkestColour.blue(), darkestColour.red(), 4);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
