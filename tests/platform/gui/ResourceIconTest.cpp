/*
 * Checks how icons are found by number, drawn at a given size and shown on dialog controls.
 * LoadResourceIcon turns an id or a control's text into a QIcon, which is null when there is no
 * such icon; the later tests feed these icons to picture statics and picture buttons. The controls
 * are judged by their rendered pixels as well as by their properties, so the widget tests lay out
 * and show a window before they grab it.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QPixmap>

#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/IconPushButton.h"
#include "platform/gui/ResourceIcon.h"
#include "platform/gui/StaticIcon.h"
#include "resources/ResourceTables.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using platform::LoadResourceIcon;

// Whether the picture has anything drawn on it.
bool HasOpaquePixels(const QImage& image) {
    // One pixel that is not fully transparent is enough, so the scan stops at the first; an image
    // without pixels counts as empty.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

// The ratio of 1.0 makes a side of 32 mean 32 real pixels whatever the screen's scaling, so
// pictures can be compared in size and content.
QImage Picture(const QIcon& icon, int side = 32) { return icon.pixmap(QSize(side, side), 1.0).toImage(); }

TEST(ResourceIconTest, TheProgramIconDrawsAtTheAskedSize) {
    const QIcon icon = LoadResourceIcon(201u);
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 32, 48, 256}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
        EXPECT_EQ(pixmap.size(), QSize(side, side)) << side;
        EXPECT_TRUE(HasOpaquePixels(pixmap.toImage())) << side;
    }
}

TEST(ResourceIconTest, AnIdWithoutAnIconGivesANullIcon) {
    // The list holds zero, a gap just after the used id 202, and the largest 16-bit and 32-bit
    // values, so neither end of the range may wrap round to a real icon.
    for (const unsigned int id : {0u, 1u, 203u, 65535u, 4294967295u}) EXPECT_TRUE(LoadResourceIcon(id).isNull()) << id;
}

TEST(ResourceIconTest, AControlNamesItsIconByNumber) {
    EXPECT_FALSE(LoadResourceIcon(u"201").isNull());
    EXPECT_FALSE(LoadResourceIcon(u"#201").isNull());
    // The whole text must be digits after at most one "#": a sign, a space or a trailing letter
    // spoils it, and 99999999999 is too large for a 32-bit id.
    for (const std::u16string_view text : {u"", u"#", u"program", u"20 1", u"-201", u"201x", u"99999999999"})
        EXPECT_TRUE(LoadResourceIcon(text).isNull()) << QString::fromUtf16(text.data(), text.size()).toStdString();
}

// Every ICON statement names a picture that is compiled in and draws.
TEST(ResourceIconTest, EveryIconOfTheResourceScriptsLoads) {
    const auto icons = res::detail::IconTable();
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(icons.empty());
    for (const res::IconResource& icon : icons) {
        // The length is passed along, so the name need not end in a zero byte.
        const QString file = QString::fromUtf8(icon.file.data(), static_cast<qsizetype>(icon.file.size()));
        SCOPED_TRACE(QStringLiteral("icon %1 \"%2\"").arg(icon.id).arg(file).toStdString());
        // Asked apart from loading, so that a missing file can be told from one that does not
        // decode.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/resources/") + file));
        const QIcon loaded = LoadResourceIcon(icon.id);
        ASSERT_FALSE(loaded.isNull());
        const QImage picture = Picture(loaded);
        EXPECT_EQ(picture.size(), QSize(32, 32));
        EXPECT_TRUE(HasOpaquePixels(picture));
    }
}

// The icons the program asks for: frame, documents, instrument windows, header buttons.
TEST(ResourceIconTest, TheProgramsIconIdsAllHavePictures) {
    const unsigned int used[] = {200,  201,  202,  207,  208,  210,  219,  2007, 2010, 2013, 2014, 4070,
                                 4071, 2051, 2052, 2053, 2060, 2061, 2062, 2063, 2064, 2065, 2066};
    for (const unsigned int id : used) EXPECT_FALSE(LoadResourceIcon(id).isNull()) << id;
}

TEST(ResourceIconTest, DocumentKindsHaveDistinctPictures) {
    const unsigned int kinds[] = {200, 201, 202, 210, 219};
    for (const unsigned int a : kinds) {
        for (const unsigned int b : kinds) {
            // Takes each pair once and leaves out an icon against itself: five kinds give ten
            // comparisons, 200 with 201 but not 201 with 200.
            if (a < b) {
                EXPECT_NE(Picture(LoadResourceIcon(a)), Picture(LoadResourceIcon(b))) << a << " " << b;
            }
        }
    }
}

class IconControlTest : public ::testing::Test {
protected:
    void SetUp() override { testgui::EnsureDialogFonts(); }
    // Declared in the fixture, so it outlives the template instance that each test builds on it as
    // a local.
    QDialog dialog;
};

TEST_F(IconControlTest, AnIconControlOfADialogTemplateShowsItsPicture) {
    testgui::TestTemplate t(120, 60);
    // The three controls cover a plain number with no size of its own, a "#" number centred in a
    // larger control, and a number without an icon. The first has to take its 32 by 32 size from
    // the picture.
    t.Add("Static", 106, u"201", {7, 7, 0, 0}, SS_ICON)
        .Add("Static", 107, u"#2060", {50, 7, 40, 30}, SS_ICON | SS_CENTERIMAGE)
        .Add("Static", 108, u"4711", {7, 40, 0, 0}, SS_ICON);
    auto instance = platform::BuildDialogTemplate(t.dialog, &dialog);
    ASSERT_TRUE(instance);
    ASSERT_TRUE(testgui::ShowActive(&dialog));

    auto* program = qobject_cast<QLabel*>(instance->GetDlgItem(106));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->size(), QSize(32, 32));
    const QPixmap shown = program->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(32, 32));
    // The expected picture is made at the shown pixmap's own device pixel ratio, and both are
    // brought to one image format, so that the comparison is about pixels and not about scaling or
    // storage.
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32),
              LoadResourceIcon(201u).pixmap(QSize(32, 32), shown.devicePixelRatio()).toImage().convertToFormat(QImage::Format_ARGB32));

    auto* graph = qobject_cast<QLabel*>(instance->GetDlgItem(107));
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(graph->pixmap().isNull());
    EXPECT_EQ(graph->alignment(), Qt::AlignCenter);
    // What the user sees: the picture is drawn in the middle of the control.
    const QImage seen = graph->grab().toImage();
    // The centre pixel must differ from the bare window colour; the alignment alone would not
    // prove that anything was painted.
    EXPECT_NE(seen.pixelColor(seen.width() / 2, seen.height() / 2), graph->palette().color(QPalette::Window));

    auto* unknown = qobject_cast<QLabel*>(instance->GetDlgItem(108));
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->pixmap().isNull()) << "an icon the program does not have shows nothing";
    EXPECT_TRUE(unknown->text().isEmpty());
}

TEST_F(IconControlTest, SettingAnIconReplacesThePictureAndOnlyOnPictureStatics) {
    testgui::TestTemplate t(120, 60);
    t.Add("Static", 106, u"", {7, 7, 0, 0}, SS_ICON).Add("Static", 110, u"Text", {50, 7, 40, 10}, SS_LEFT);
    auto instance = platform::BuildDialogTemplate(t.dialog, &dialog);
    ASSERT_TRUE(instance);

    auto* icon = qobject_cast<QLabel*>(instance->GetDlgItem(106));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->pixmap().isNull());
    platform::SetStaticIcon(icon, LoadResourceIcon(207u));
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_FALSE(platform::GetStaticIcon(icon).isNull());
    // A null icon clears the control, so the picture set before must not linger.
    platform::SetStaticIcon(icon, QIcon());
    EXPECT_TRUE(icon->pixmap().isNull());

    auto* text = qobject_cast<QLabel*>(instance->GetDlgItem(110));
    ASSERT_NE(text, nullptr);
    // A text static ignores the call: it gets no pixmap and keeps its words, since a QLabel given
    // a pixmap would lose its text.
    platform::SetStaticIcon(text, LoadResourceIcon(207u));
    EXPECT_TRUE(text->pixmap().isNull());
    EXPECT_EQ(text->text(), "Text");
    platform::SetStaticIcon(nullptr, LoadResourceIcon(207u));  // nothing happens
}

// The keyboard's place on a picture button is a ring in the highlight colour round the
// picture, not the style's faint frame alone: Tab through a row of pictures shows where it is.
TEST(IconPushButtonTest, AFocusedPictureButtonIsRingedInTheHighlightColour) {
    QWidget window;
    window.resize(200, 100);
    auto* first = new platform::IconPushButton(&window);
    auto* second = new platform::IconPushButton(&window);
    for (platform::IconPushButton* button : {first, second}) {
        button->setText(QStringLiteral("Sus&pend"));
        button->SetPicture(LoadResourceIcon(2051u));
        button->setFocusPolicy(Qt::StrongFocus);
    }
    first->setGeometry(10, 10, 35, 35);
    second->setGeometry(60, 10, 35, 35);
    ASSERT_TRUE(testgui::ShowActive(&window));
    first->setFocus(Qt::TabFocusReason);
    // Lets the pending focus and paint events run before the buttons are grabbed.
    QApplication::processEvents();
    ASSERT_TRUE(first->hasFocus());
    // Read once the window is active, because a widget's palette follows the active state of its
    // window.
    const QColor highlight = first->palette().color(QPalette::Highlight);
    // Halfway down the left side, on the ring (2 pixels in, 2 wide).
    auto ringed = [&](QWidget* button) {
        const QImage image = button->grab().toImage();
        // Row 17 is the middle of a button 35 high. Four columns are looked at, so the ring may
        // sit a pixel to either side and still be found.
        for (int x = 1; x <= 4; ++x)
            if (image.pixelColor(x, 17) == highlight) return true;
        return false;
    };
    EXPECT_TRUE(ringed(first));
    EXPECT_FALSE(ringed(second)) << "no ring without the focus";
}

TEST(IconPushButtonTest, ShowsThePictureFittedToTheButtonAndKeepsTheCaption) {
    QWidget window;
    window.resize(200, 100);
    auto* button = new platform::IconPushButton(&window);
    button->setText(QStringLiteral("&Suspend"));
    button->setGeometry(10, 10, 35, 35);
    button->SetPicture(LoadResourceIcon(2051u));
    ASSERT_TRUE(testgui::ShowActive(&window));
    EXPECT_TRUE(button->ShowsPicture());
    EXPECT_EQ(button->text(), "&Suspend");
    // A side of 35 leaves 29 for the picture, 6 pixels less. At 80 by 60 the same margin would
    // leave more than 32, so the upper limit decides there.
    EXPECT_EQ(button->iconSize(), QSize(29, 29));

    button->resize(80, 60);
    EXPECT_EQ(button->iconSize(), QSize(32, 32)) << "never larger than an icon";

    // The picture is drawn, the caption is not: a plain button with the same caption looks different.
    QPushButton plain(QStringLiteral("&Suspend"), &window);
    // It lies exactly over the picture button, which does no harm because grab() renders one
    // widget by itself. The equal size is what makes the two images comparable.
    plain.setGeometry(button->geometry());
    plain.show();
    EXPECT_NE(button->grab().toImage(), plain.grab().toImage());

    button->SetPicture(QIcon());
    EXPECT_FALSE(button->ShowsPicture());
    // Once the picture is removed the button has to paint just like an ordinary QPushButton, pixel
    // for pixel.
    EXPECT_EQ(button->grab().toImage().convertToFormat(QImage::Format_ARGB32),
              plain.grab().toImage().convertToFormat(QImage::Format_ARGB32))
        << "without a picture the caption shows";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
