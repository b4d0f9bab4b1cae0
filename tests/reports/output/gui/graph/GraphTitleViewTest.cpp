// The graph's title block measured and drawn in a 300 by 200 image, and its dialog.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/WindowText.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/output/gui/fonts/ReportQFont.h"
#include "reports/output/gui/graph/GraphTitleDlg.h"
#include "reports/output/gui/graph/GraphTitleView.h"
#include "reports/output/gui/graph/ModalDlgManager.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// The white ground matters to TopInk, which takes any pixel darker than mid-grey as ink.
QImage WhiteImage()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A text item in Arial at that height (1/100 inch).
void SetItem(CReportTextData& item, const char16_t* text, std::int32_t height)
{
    SReportFont font;
    font.SetFace(CStr(u"Arial"), height, 0);
    font.useDefaultStyle = 0;
    item.SetFont(font);
    item.SetText(CStr(text));
}

// The height of a line of the item's font in the image.
int LineHeight(const CReportTextData& item, const QImage& image)
{
    // The font is sized for the image's own resolution and measured on that image, so the result
    // can be compared with what a painter on it measures.
    return QFontMetrics(ReportQFont(item.GetFont(), image.logicalDpiY()), &image).height();
}

// The topmost row with a dark pixel, or -1.
int TopInk(const QImage& image)
{
    // Rows are scanned from the top, so the first hit is the highest ink. The limit of 128 passes
    // over pale antialiased pixels.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

// Returns the plain widget, or null when the dialog has no template instance; the caller casts it
// where it needs a button.
QWidget* Control(QWidget* dialog, int id)
{
    auto* instance = platform::DialogTemplateInstance::FromHost(dialog);
    return instance ? instance->GetDlgItem(id) : nullptr;
}

TEST(GraphTitleView, BlockIsTheTitleLineAndTheSubtitleLines)
{
    CReportTextData title;
    CReportTextData subtitle;
    SetItem(title, u"Isotherm", 25);
    QImage image = WhiteImage();
    const int h = LineHeight(title, image);
    // The two quarters are cut to whole pixels separately. For h = 39 that is 48 + 9 = 57, while
    // 39 * 3 / 2 would give 58.
    const int titleLine = h * 5 / 4 + h / 4;

    struct SCase {
        const char16_t* subtitle;
        int lines;
    };
    for (const SCase& c : {SCase{u"", 0}, SCase{u"One", 1}, SCase{u"One\nTwo", 2}}) {
        SetItem(subtitle, c.subtitle, 13);
        // Each case gets a new view, so its first Measure has no earlier size and reports both
        // changes, even with an empty subtitle. The second one finds the same size and has to
        // reset both flags.
        CRSGraphTitleView view(&title, &subtitle);
        QPainter dc(&image);
        bool heightChanged = false;
        bool widthChanged = false;
        view.Measure(dc, heightChanged, widthChanged);
        EXPECT_TRUE(heightChanged);
        EXPECT_TRUE(widthChanged);
        EXPECT_EQ(view.GetTitleLineHeight(), titleLine);
        // An empty subtitle leaves the title line's height only.
        EXPECT_EQ(view.GetBlockHeight(), titleLine + c.lines * LineHeight(subtitle, image)) << c.lines;
        view.Measure(dc, heightChanged, widthChanged);
        EXPECT_FALSE(heightChanged);
        EXPECT_FALSE(widthChanged);
    }
}

TEST(GraphTitleView, DrawsTheBlockStandingLiftAboveTheBottom)
{
    CReportTextData title;
    CReportTextData subtitle;
    SetItem(title, u"HHHH", 30);
    // With an empty subtitle the block is the title line alone, so the topmost ink belongs to the
    // title.
    SetItem(subtitle, u"", 13);
    CRSGraphTitleView view(&title, &subtitle);
    QImage image = WhiteImage();
    {
        QPainter dc(&image);
        bool heightChanged = false;
        bool widthChanged = false;
        // Measuring comes before drawing because the block's place depends on its height: the
        // bottom edge, less the lift, less the block.
        view.Measure(dc, heightChanged, widthChanged);
        view.SetRect(0, 0, 300, 150);
        view.Draw(dc, 10);
    }
    // The title's top at y0 = 150 - block height - 10; the capitals' ink starts a little
    // below (the font's internal leading), within the title's own height.
    const int y0 = 150 - view.GetBlockHeight() - 10;
    const int top = TopInk(image);
    // As an example, a font height of 40 gives a block of 50 + 10 = 60, so y0 = 150 - 60 - 10 = 80
    // and the ink has to start in rows 80 to 99.
    EXPECT_GE(top, y0);
    EXPECT_LT(top, y0 + LineHeight(title, image) / 2);
    EXPECT_EQ(view.GetBlockWidth(), QFontMetrics(ReportQFont(title.GetFont(), 96), &image).horizontalAdvance("HHHH"));
}

TEST(GraphTitleView, EditTitleStoresTextOnOkOnly)
{
    CReportTextData title;
    SetItem(title, u"Old", 13);
    CRSGraphTitleView view(&title, nullptr);
    QWidget owner;
    CModalDlgManager manager(&owner);
    // Cancel (2) runs before OK (1). The other way round the title would already be "New", and the
    // cancelled edit could not be told from a stored one.
    for (const int button : {2, 1}) {
        const int result = testgui::RunWhileModal([&] { return view.EditTitle(manager); }, [button](QWidget* modal) {
            platform::SetWindowText(Control(modal, CRSGraphTitleDlg::kTitleId), QStringLiteral("New"));
            qobject_cast<QPushButton*>(Control(modal, button))->click();
        });
        EXPECT_EQ(result, button == 1 ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(title.GetText(), CStr(button == 1 ? u"New" : u"Old"));
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
