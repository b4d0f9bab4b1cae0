/*
 * Checks how a graph axis measures itself, places its ticks, draws itself, shows cursor values and
 * is edited in its dialog. The drawing tests follow one path: measure for a plot size, set the
 * rectangle, paint into a white image and read back single pixels or the extent of the ink.
 * Expected text sizes come from the painter's font metrics, so they hold for whatever font is
 * installed, while tick positions are fixed pixel numbers. The view reads its axis data through a
 * pointer, so the data must outlive the view and a changed field takes effect at the next call.
 * The dialog tests press the controls by id and compare the axis data afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>
#include <utility>

#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/output/graph/TickLabel.h"
#include "reports/output/gui/graph/GraphAxisDlg.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/ModalDlgManager.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// Null when the widget hosts no template instance or the control with that id is not of the asked
// class. The tests use the result unchecked, so a wrong id or class crashes instead of failing an
// expectation.
template <class Widget>
Widget* Control(QWidget* dialog, int id)
{
    auto* instance = platform::DialogTemplateInstance::FromHost(dialog);
    return instance ? qobject_cast<Widget*>(instance->GetDlgItem(id)) : nullptr;
}

// The pixel numbers in the tests below are worked out from this 0..100 range, so changing it moves
// them.
CRSGraphAxisData BottomAxis()
{
    CRSGraphAxisData axis(kAxisBottomX, 1);
    axis.title = CStr(u"Pressure");
    axis.dataMinimum = 0;
    axis.dataMaximum = 100;
    return axis;
}

QImage WhiteImage()
{
    // A new QImage has undefined pixels, so the fill is needed before ink can be told from
    // background. Rectangles given to SetRect must stay within 400 x 300 for their pixels to be
    // read.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A bottom axis over 0..100 measured and placed in the plot x 40..380, y 250..20.
struct SPlacedAxis {
    // Declared before the view, which takes its address: members are built in this order. A copy
    // of the struct would have a view that still points at the source's axis.
    CRSGraphAxisData axis = BottomAxis();
    CRSGraphAxisView view{&axis};
    QImage image = WhiteImage();

    SPlacedAxis()
    {
        QPainter dc(&image);
        bool across = false;
        bool along = false;
        // The size is that of the rectangle set next: 380 - 40 = 340 wide and 250 - 20 = 230 high.
        // The y values run from the axis line at the bottom, 250, up to 20.
        view.Measure(dc, 340, 230, across, along);
        view.SetRect(40, 250, 380, 20, false);
    }
};

TEST(GraphAxisView, MeasuresLabelsTicksAndTitle)
{
    CRSGraphAxisData axis = BottomAxis();
    CRSGraphAxisView view(&axis);
    QImage image = WhiteImage();
    QPainter dc(&image);
    bool across = false;
    bool along = false;
    view.Measure(dc, 340, 230, across, along);
    // The two flags report whether the measured room changed in each direction. The first call
    // starts from nothing, so both are set; the repeat with the same sizes further down clears
    // both.
    EXPECT_TRUE(across);
    EXPECT_TRUE(along);
    EXPECT_EQ(view.TickLength(), dc.fontMetrics().horizontalAdvance(QLatin1Char('A')));
    EXPECT_GT(view.TitleHeight(), 0);
    // The widest of the labels 0..100 is "100"; labels are one line high.
    axis.tickFont.Select(dc);
    // Taken between Select and Unselect, while the painter carries the tick font; outside that
    // pair the metrics would be those of the painter's own font.
    const QFontMetrics labels = dc.fontMetrics();
    const int widest = labels.horizontalAdvance(QStringLiteral("100"));
    EXPECT_EQ(view.LabelThickness(), labels.height());
    axis.tickFont.Unselect(dc);
    // A label is centred on its tick, so half of the widest one, plus a pixel, can stick out past
    // either end of the axis.
    EXPECT_EQ(view.OverhangBefore(), widest / 2 + 1);
    EXPECT_EQ(view.OverhangAfter(), widest / 2 + 1);
    view.Measure(dc, 340, 230, across, along);
    EXPECT_FALSE(across);
    EXPECT_FALSE(along);

    // An empty title has no height; a depth axis is offset by a quarter of the plot.
    CRSGraphAxisData depth(kAxisDepth1, 2);
    CRSGraphAxisView depthView(&depth);
    depthView.Measure(dc, 340, 232, across, along);
    EXPECT_EQ(depthView.TitleHeight(), 0);
    // A quarter of the measured plot: 340 / 4 = 85 across and 232 / 4 = 58 up.
    EXPECT_EQ(depthView.DepthOffsetX(), 85);
    EXPECT_EQ(depthView.DepthOffsetY(), 58);
}

TEST(GraphAxisView, TickLabelRaisesItsExponent)
{
    CRSGraphAxisData axis = BottomAxis();
    CRSGraphAxisView view(&axis);
    QImage image = WhiteImage();
    QPainter dc(&image);
    const QFontMetrics metrics = dc.fontMetrics();
    const QSize plain = view.MeasureTickLabel(dc, "20", "");
    EXPECT_EQ(plain, QSize(metrics.horizontalAdvance(QStringLiteral("20")), metrics.height()));
    const QSize raised = view.MeasureTickLabel(dc, "3 x 10", "-6");
    // The exponent stands behind the mantissa, so the widths add up, and it is raised by half a
    // line, which makes the label one and a half lines high.
    EXPECT_EQ(raised.width(), metrics.horizontalAdvance(QStringLiteral("3 x 10")) + metrics.horizontalAdvance(QStringLiteral("-6")));
    EXPECT_EQ(raised.height(), metrics.height() / 2 + metrics.height());
}

TEST(GraphAxisView, DrawsLineTicksAndGridOffTheFrame)
{
    SPlacedAxis placed;
    placed.axis.majorGridStyle = kGridSolid;
    // The room allows 340 / (4 x overhang) ticks: for labels about 20 pixels wide, 7, so
    // the step is 20.
    const int most = 340 / (4 * placed.view.OverhangBefore());
    // With an empty callback this only counts the ticks. A step of 20 over 0..100 gives 6, within
    // the 7 allowed.
    const int ticks = placed.view.ForEachTick(0, 100, placed.view.MajorStep(), {});
    EXPECT_LE(ticks, most);
    // A step 2.5 times finer must overfill the room, which shows the chosen step is not needlessly
    // coarse: 20 / 2.5 = 8 gives 13 ticks, from 0 to 96.
    EXPECT_GT(placed.view.SetScale(placed.view.MajorStep() / 2.5, 1, 0, 100), most);
    // Placed again after the trial scale, because the checks below look for a tick and a grid line
    // at 60. A step of 8 would miss it, with 56 and 64 as its nearest ticks.
    placed.view.SetRect(40, 250, 380, 20, false);
    {
        QPainter dc(&placed.image);
        placed.view.DrawGrid(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition);
        placed.view.DrawAxisAndTitle(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition, true, -1);
    }
    const QImage& image = placed.image;
    const QRgb black = qRgb(0, 0, 0);
    // The axis line along y0 from x0 to x1.
    EXPECT_EQ(image.pixel(100, 250), black);
    EXPECT_EQ(image.pixel(41, 250), black);
    // The tick of 60 at pixel 244 runs down by the tick length.
    const int x50 = placed.view.ValueToPixel(60);
    // 60 lies at 40 + 60 * 340 / 100 = 244. The variable's name does not match the value it is
    // computed for.
    EXPECT_EQ(x50, 244);
    EXPECT_EQ(image.pixel(x50, 250 + placed.view.TickLength() - 1), black);
    EXPECT_EQ(image.pixel(x50 + 3, 252), qRgb(255, 255, 255));
    // The grid line of 60 crosses the plot; none lies on the frame at x0 or x1.
    EXPECT_EQ(image.pixel(x50, 100), black);
    // 0 and 100 are multiples of the step too, so these two pixels show that the grid leaves out
    // the ticks at the ends.
    EXPECT_EQ(image.pixel(40, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(380, 100), qRgb(255, 255, 255));
    // An invisible axis draws nothing.
    QImage blank = WhiteImage();
    placed.axis.visible = 0;
    QPainter dc(&blank);
    placed.view.DrawAxisAndTitle(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition, true, -1);
    placed.view.DrawGrid(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition);
    dc.end();
    EXPECT_EQ(blank, WhiteImage());
}

// The leftmost column with a dark pixel; -1 for none.
int LeftmostInk(const QImage& image)
{
    // Goes column by column from the left, so the first dark pixel found settles the answer. The
    // threshold of 128 ignores the pale edges of smoothed text.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

TEST(GraphAxisView, LeftTitlesOfEvenPrintedPlacesMoveTwentyPixelsOut)
{
    CRSGraphAxisData axis(kAxisLeftY, 2);
    axis.title = CStr(u"Q");
    axis.dataMinimum = 0;
    axis.dataMaximum = 10;
    CRSGraphAxisView view(&axis);
    // Each call paints on a fresh image, so the ink found belongs to that one title. The rectangle
    // starts at x 150 to leave room for the title on its left.
    const auto drawn = [&](int titleIndex) {
        QImage image = WhiteImage();
        QPainter dc(&image);
        bool across = false;
        bool along = false;
        view.Measure(dc, 240, 230, across, along);
        view.SetRect(150, 250, 390, 20, false);
        view.DrawTitle(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition, titleIndex);
        dc.end();
        return LeftmostInk(image);
    };
    const int onScreen = drawn(-1);
    // -1 would mean that nothing was drawn, and 0 that the title touches the image's edge, where a
    // shift could not be measured.
    ASSERT_GT(onScreen, 0);
    EXPECT_LT(onScreen, 150 - view.LabelThickness() - view.TickLength());
    // Index -1 stands for the screen and sets the reference. Places 0 and 2 shift by 20 pixels,
    // place 1 does not.
    EXPECT_EQ(drawn(0), onScreen - 20);
    EXPECT_EQ(drawn(1), onScreen);
    EXPECT_EQ(drawn(2), onScreen - 20);
}

// The rows with dark pixels: the first and the last; -1, -1 for none.
std::pair<int, int> InkRows(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                // Overwritten by each row with ink, so it ends as the lowest one, while the first
                // is set once. One dark pixel is enough for a row, hence the break.
                last = y;
                break;
            }
    return {first, last};
}

// A left title longer than its graph is tall breaks onto two lines at a space and shows
// whole beside the plot; where the graph is tall enough it stays one line.
TEST(GraphAxisView, ALeftTitleLongerThanTheGraphBreaksOntoTwoLines)
{
    CRSGraphAxisData axis(kAxisLeftY, 1);
    axis.title = CStr(u"Quantity Adsorbed (cm³/g STP)");
    axis.dataMinimum = 0;
    axis.dataMaximum = 20;
    CRSGraphAxisView view(&axis);
    QImage probe = WhiteImage();
    QPainter measure(&probe);
    axis.titleFont.Select(measure);
    const int titleLength = measure.fontMetrics().horizontalAdvance(ToQString(axis.title));
    const int lineHeight = measure.fontMetrics().height();
    axis.titleFont.Unselect(measure);
    measure.end();
    // The taller graph is titleLength + 40 high and starts at row 10, so it must fit the 300 rows
    // of the image. A wider font stops the test here instead of giving misleading ink rows.
    ASSERT_LT(titleLength + 60, 300);

    // The title runs along the graph's height, so its length decides. For a length of 200 the
    // graphs are 240 high, where it fits, and 160 high, where it must break.
    for (const int graphHeight : {titleLength + 40, titleLength - 40}) {
        SCOPED_TRACE(graphHeight);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter dc(&image);
        bool across = false;
        bool along = false;
        view.Measure(dc, 240, graphHeight, across, along);
        const bool broken = graphHeight < titleLength;
        // Compares two truth values, so it fails both when a long title stays on one line and when
        // a short one is broken.
        EXPECT_EQ(view.TitleHeight() >= 2 * lineHeight, broken) << view.TitleHeight();
        // The plot fills the graph's height less a little room above and below.
        const int top = 10;
        view.SetRect(150, top + graphHeight - 10, 390, top + 10, false);
        view.DrawTitle(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition, -1);
        dc.end();
        const auto [first, last] = InkRows(image);
        ASSERT_GE(first, 0);
        EXPECT_GE(first, top);
        EXPECT_LE(last, top + graphHeight);
        // Left of the labels, in the room the layout keeps for the title.
        EXPECT_GE(LeftmostInk(image), 150 - view.TickLength() - view.LabelThickness() - 3 * view.TitleHeight() / 2);
    }
}

TEST(GraphAxisView, LogarithmicAxisDrawsItsDecades)
{
    CRSGraphAxisData axis(kAxisBottomX, 1);
    axis.linear = 0;
    axis.dataMinimum = 1;
    axis.dataMaximum = 1000;
    CRSGraphAxisView view(&axis);
    QImage image = WhiteImage();
    {
        QPainter dc(&image);
        bool across = false;
        bool along = false;
        view.Measure(dc, 300, 200, across, along);
        view.SetRect(40, 200, 340, 20, false);
        view.DrawAxis(dc);
    }
    // Decades at 40, 140, 240 and 340; the tick of 100 runs its full length.
    EXPECT_EQ(view.ValueToPixel(2), 240);
    EXPECT_EQ(image.pixel(240, 200 + view.TickLength() - 1), qRgb(0, 0, 0));
}

TEST(GraphAxisView, CursorValueBoxUnderTheAxis)
{
    SPlacedAxis placed;
    QWidget window;
    window.resize(400, 300);
    CRSGraphAxisView& view = placed.view;
    // Pixel 210 is 50; a tenth of the minor step 2 gives one decimal.
    view.SetCursorValue(&window, 0, true, 210, 100);
    // A reference into the view, so the later checks of drawn and shown see what drawing and
    // hiding have changed since.
    const CRSGraphAxisView::SCursorValue& cursor = view.GetCursorValue(0);
    EXPECT_TRUE(cursor.shown);
    // The horizontal position counts for a bottom axis: (210 - 40) / 340 * 100 = 50.
    EXPECT_EQ(cursor.label, "50.0");
    EXPECT_EQ(cursor.exponent, "");
    EXPECT_EQ(cursor.rect.top(), 250 + view.Offset() + view.TickLength());
    EXPECT_EQ(cursor.rect.left(), 210 - cursor.rect.width() / 2);
    {
        QPainter dc(&placed.image);
        view.DrawCursorValues(dc);
    }
    EXPECT_TRUE(cursor.drawn);
    EXPECT_EQ(placed.image.pixel(cursor.rect.left(), cursor.rect.top()), qRgb(0, 0, 0));
    // One pixel in from the left and bottom edges is already the yellow fill, so the border is a
    // single pixel wide.
    EXPECT_EQ(placed.image.pixel(cursor.rect.left() + 1, cursor.rect.bottom() - 1), qRgb(255, 255, 128));
    view.SetCursorValue(&window, 0, false, 0, 0);
    EXPECT_FALSE(cursor.shown);

    // Depth axes show no cursor values.
    CRSGraphAxisData depth(kAxisDepth2, 3);
    CRSGraphAxisView depthView(&depth);
    depthView.SetCursorValue(&window, 1, true, 10, 10);
    EXPECT_FALSE(depthView.GetCursorValue(1).shown);
}

TEST(GraphAxisView, DialogShowsAndStoresTheAxis)
{
    CRSGraphAxisData axis = BottomAxis();
    axis.majorGridStyle = 7;  // out of the list
    axis.minorGridStyle = kGridDotted;
    axis.maximum = 40;
    axis.minimum = 0.5;
    axis.autoMinimum = 0;
    axis.tickFont.useDefaultStyle = 0;
    axis.tickFont.effects = 0;
    axis.tickFont.red = 10;
    axis.tickFont.green = 20;
    axis.tickFont.blue = 30;
    // The last two numbers are the limits of the current scale. The 120 differs from the axis's
    // own maximum of 40, so the check below can tell which of them is displayed.
    CRSGraphAxisDlg dialog(axis, 0, 120, nullptr);
    EXPECT_EQ(Control<QLineEdit>(&dialog, CRSGraphAxisDlg::kTitleId)->text(), QStringLiteral("Pressure"));
    EXPECT_EQ(Control<QComboBox>(&dialog, CRSGraphAxisDlg::kMajorGridId)->currentIndex(), -1);
    EXPECT_EQ(Control<QComboBox>(&dialog, CRSGraphAxisDlg::kMinorGridId)->currentText(), QStringLiteral("Dotted"));
    QLineEdit* maximum = Control<QLineEdit>(&dialog, CRSGraphAxisDlg::kMaximumId);
    QLineEdit* minimum = Control<QLineEdit>(&dialog, CRSGraphAxisDlg::kMinimumId);
    // The automatic maximum shows the scale's maximum, disabled; the fixed minimum its own.
    EXPECT_EQ(maximum->text(), QStringLiteral("120"));
    EXPECT_FALSE(maximum->isEnabled());
    EXPECT_EQ(minimum->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(minimum->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, CRSGraphAxisDlg::kLinearId)->isChecked());

    // Clears the automatic maximum, which enables the field for the new value.
    Control<QCheckBox>(&dialog, CRSGraphAxisDlg::kAutoMaximumId)->click();
    EXPECT_TRUE(maximum->isEnabled());
    maximum->setText(QStringLiteral("250"));
    Control<QCheckBox>(&dialog, CRSGraphAxisDlg::kReversedId)->click();
    Control<QRadioButton>(&dialog, CRSGraphAxisDlg::kLogarithmicId)->click();
    Control<QComboBox>(&dialog, CRSGraphAxisDlg::kMinorGridId)->setCurrentIndex(1);
    Control<QLineEdit>(&dialog, CRSGraphAxisDlg::kTitleId)->setText(QStringLiteral("P/Po"));
    minimum->setText(QStringLiteral("x"));
    // Control 1 is OK and control 2, used in the next test, is Cancel.
    Control<QPushButton>(&dialog, 1)->click();
    // The dialog is never run modally, so the result stays at its initial 0 until OK is accepted.
    EXPECT_EQ(dialog.result(), 0);  // a bound without a number keeps the dialog open
    minimum->setText(QStringLiteral("0.01"));
    Control<QPushButton>(&dialog, 1)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    dialog.Store(axis);
    EXPECT_EQ(axis.title, CStr(u"P/Po"));
    EXPECT_EQ(axis.autoMaximum, 0);
    EXPECT_EQ(axis.maximum, 250);
    EXPECT_EQ(axis.minimum, 0.01);
    EXPECT_EQ(axis.reversed, 1);
    EXPECT_EQ(axis.linear, 0);
    EXPECT_EQ(axis.majorGridStyle, 7);  // no selection keeps it
    EXPECT_EQ(axis.minorGridStyle, kGridSolid);
    // The colour set on the tick font is packed with red in the lowest byte: 10 + 5120 + 1966080 =
    // 1971210.
    EXPECT_EQ(axis.color, 10u + 256u * 20u + 65536u * 30u);
}

TEST(GraphAxisView, EditAxisStoresOnOkOnly)
{
    CRSGraphAxisData axis = BottomAxis();
    CRSGraphAxisView view(&axis);
    // This view is never measured, so its ticks are computed directly before the dialog is opened
    // on it.
    view.ComputeTicks(15);
    QWidget owner;
    CModalDlgManager manager(&owner);
    // The first function blocks in the modal dialog while the second works its controls; the
    // result is what the first returns.
    const int cancelled = testgui::RunWhileModal([&] { return view.EditAxis(manager); }, [](QWidget* modal) {
        Control<QLineEdit>(modal, CRSGraphAxisDlg::kTitleId)->setText(QStringLiteral("Changed"));
        Control<QPushButton>(modal, 2)->click();
    });
    EXPECT_EQ(cancelled, QDialog::Rejected);
    EXPECT_EQ(axis.title, CStr(u"Pressure"));
    const int accepted = testgui::RunWhileModal([&] { return view.EditAxis(manager); }, [](QWidget* modal) {
        Control<QLineEdit>(modal, CRSGraphAxisDlg::kTitleId)->setText(QStringLiteral("Changed"));
        Control<QPushButton>(modal, 1)->click();
    });
    EXPECT_EQ(accepted, QDialog::Accepted);
    EXPECT_EQ(axis.title, CStr(u"Changed"));
}

// A window that runs dialogs through its manager.
class CDialogWindow : public QWidget, public CModalDlgManager {
public:
    // QWidget is the first base, so it is already built when the manager receives the pointer. On
    // destruction the manager goes first, while the widget part still exists.
    CDialogWindow() : CModalDlgManager(this) {}
};

TEST(GraphAxisView, DialogEndedByTheWindowsDestructionTouchesNothing)
{
    CRSGraphAxisData axis = BottomAxis();
    auto view = std::make_unique<CRSGraphAxisView>(&axis);
    auto* window = new CDialogWindow;
    // EditAxis is still running on the view when the step deletes both view and window. Once the
    // dialog ends it must return without using either; the axis lives on in this test, so its
    // title can still be checked.
    const int result = testgui::RunWhileModal([&] { return view->EditAxis(*window); }, [&](QWidget* modal) {
        Control<QLineEdit>(modal, CRSGraphAxisDlg::kTitleId)->setText(QStringLiteral("Changed"));
        view.reset();  // the window takes its views with it
        delete window;
    });
    EXPECT_EQ(result, CModalDlgManager::kResultDestroyed);
    EXPECT_EQ(axis.title, CStr(u"Pressure"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
