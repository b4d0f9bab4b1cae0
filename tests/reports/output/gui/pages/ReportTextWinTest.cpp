// The text item's window on real widgets of the offscreen platform (96 dpi): loading plain
// and RTF texts, the user's edits going back as RTF, the context menu's commands, printing
// on a 100 dpi device (a device pixel is 1/100 inch) and the text export.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <memory>
#include <sstream>

#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/pages/ReportTextWin.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "tests/reports/output/gui/pages/TestItemWin.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

const char kCentredRtf[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\plain\\f0\\fs24 Centred\\par}";

// A copy of item whose stored style byte (it follows the text record's tag 0x1D03 and
// version 16) is style: the only way to an alignment of 3.
void RestyleItem(CReportTextData& item, std::uint8_t style)
{
    std::stringstream stored;
    item.Write(stored);
    std::string bytes = stored.str();
    const std::string::size_type at = bytes.find(std::string("\x03\x1d\x10\x00", 4));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 4] = static_cast<char>(style);
    std::stringstream patched(bytes);
    ASSERT_TRUE(item.Read(patched));
}

struct TextWindow : ::testing::Test {
    QWidget screen;
    CReportTextData item;
    CTestItemWin listener;  // another view of the item
    CReportTextWin view;

    void SetUp() override
    {
        screen.resize(600, 400);
        screen.show();
        QApplication::setActiveWindow(&screen);
        item.SetRect({100, 100, 399, 199}, false);
        SReportFont font;
        font.SetFace(CStr(u"Arial"), 20, 0);
        font.useDefaultStyle = 0;
        item.SetFont(font);
        listener.Attach(&item);
    }
    void Show(const CStr& text)
    {
        item.SetText(text);
        view.CreateItemWindow(&item, &screen);
        view.OnUpdate(kHintAll);
        listener.handled.clear();
    }
    void TypeAtEnd(const char* text)
    {
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&view, text);
    }
    Qt::Alignment FirstAlignment() const { return view.document()->begin().blockFormat().alignment(); }
};

TEST_F(TextWindow, APlainItemShowsInItsFontAndHoldsRtfAfterTheFirstEdit)
{
    Show(CStr(u"Hello"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Hello"));
    QTextCursor at(view.document());
    at.setPosition(1);
    // 20/100 inch = 288 twips = 14.4 points.
    EXPECT_DOUBLE_EQ(at.charFormat().fontPointSize(), 14.4);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    // Showing it changed nothing.
    EXPECT_EQ(item.GetTextFlag(), 1u);
    EXPECT_EQ(item.GetText(), CStr(u"Hello"));

    TypeAtEnd("!");
    EXPECT_EQ(item.GetTextFlag(), 0u);
    const std::string rtf = item.GetText().ToUtf8();
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << rtf;
    EXPECT_NE(rtf.find("Hello!"), std::string::npos) << rtf;
    EXPECT_TRUE(listener.handled.empty());  // saving tells no view

    // From now on it loads as RTF.
    view.OnUpdate(kHintAll);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Hello!"));
    EXPECT_EQ(item.GetTextFlag(), 0u);
}

TEST_F(TextWindow, TypingIntoAnEmptyItemIsKept)
{
    Show(CStr());
    TypeAtEnd("Remark");
    EXPECT_EQ(item.GetTextFlag(), 0u);
    EXPECT_NE(item.GetText().ToUtf8().find("Remark"), std::string::npos);
}

TEST_F(TextWindow, CopyTakesTheSelectionOrEverything)
{
    Show(CStr(u"Alpha beta"));
    QTextCursor caret(view.document());
    caret.setPosition(3);
    view.setTextCursor(caret);
    QApplication::clipboard()->clear();
    EXPECT_TRUE(view.OnCommand(CReportTextWin::kCopyCommand, platform::CommandSource::Menu));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Alpha beta"));
    EXPECT_FALSE(view.textCursor().hasSelection());
    EXPECT_EQ(view.textCursor().position(), 3);

    QTextCursor first(view.document());
    first.setPosition(0);
    first.setPosition(5, QTextCursor::KeepAnchor);
    view.setTextCursor(first);
    view.OnCommand(CReportTextWin::kCopyCommand, platform::CommandSource::Menu);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(view.textCursor().selectedText(), QStringLiteral("Alpha"));
}

TEST_F(TextWindow, AlignmentCommandsReachTheItemAndTheText)
{
    Show(CStr(u"Text"));
    const struct {
        unsigned command;
        std::uint8_t alignment;
        Qt::Alignment shown;
    } cases[] = {
        {CReportTextWin::kAlignRightCommand, kAlignRight, Qt::AlignRight},
        {CReportTextWin::kAlignCenterCommand, kAlignCenter, Qt::AlignHCenter},
        {CReportTextWin::kAlignLeftCommand, kAlignLeft, Qt::AlignLeft},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(view.OnCommand(c.command, platform::CommandSource::Menu));
        EXPECT_EQ(item.GetAlignment(), c.alignment) << c.command;
        EXPECT_EQ(FirstAlignment() & Qt::AlignHorizontal_Mask, c.shown) << c.command;
        EXPECT_TRUE(view.hasFocus());
    }
    EXPECT_FALSE(view.OnCommand(34014, platform::CommandSource::Menu));
}

TEST_F(TextWindow, AlignmentThreeKeepsTheRtfsOwn)
{
    const struct {
        std::uint8_t style;
        Qt::Alignment shown;
    } cases[] = {{0x00, Qt::AlignLeft}, {0x02, Qt::AlignRight}, {0x03, Qt::AlignHCenter}};
    view.CreateItemWindow(&item, &screen);
    view.OnUpdate(kHintAll);  // as the page does after making the window
    for (const auto& c : cases) {
        item.StoreRtf(CStr::FromUtf8(kCentredRtf));
        RestyleItem(item, c.style);
        ASSERT_EQ(item.GetAlignment(), c.style);
        view.OnUpdate(kHintAll);
        EXPECT_EQ(view.toPlainText(), QStringLiteral("Centred"));
        EXPECT_EQ(FirstAlignment() & Qt::AlignHorizontal_Mask, c.shown) << int(c.style);
    }
}

TEST_F(TextWindow, OnlyAnEditableItemOffersTheMenu)
{
    const struct {
        std::uint8_t flags;
        bool menu;
    } cases[] = {{kItemInteractive, true}, {0, false}};
    for (const auto& c : cases) {
        item.SetFlags(c.flags);
        Show(CStr(u"Text"));
        for (const bool byKey : {false, true}) {
            std::vector<unsigned> offered;
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr)
                    return;
                for (QAction* action : menu->actions())
                    if (platform::CommandIdOf(action) != 0)
                        offered.push_back(platform::CommandIdOf(action));
                menu->setActiveAction(platform::FindMenuAction(menu, CReportTextWin::kAlignRightCommand));
                QTest::keyClick(menu, Qt::Key_Return);
            });
            item.AlignLeft();
            if (byKey)
                QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
            else
                QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
            QApplication::processEvents();
            const std::vector<unsigned> expected = c.menu ? std::vector<unsigned>{34009, 34010, 34011, 34012, 34013}
                                                          : std::vector<unsigned>{};
            EXPECT_EQ(offered, expected) << int(c.flags) << byKey;
            EXPECT_EQ(item.GetAlignment(), c.menu ? kAlignRight : kAlignLeft) << int(c.flags) << byKey;
        }
    }
}

TEST_F(TextWindow, TheFontCommandSetsTheFontOnlyOnOk)
{
    Show(CStr(u"Text"));
    for (const int button : {2, 1}) {
        listener.handled.clear();
        const bool handled = testgui::RunWhileModal(
            [&] { return view.OnCommand(CReportTextWin::kFontCommand, platform::CommandSource::Menu); },
            [button](QWidget* dialog) {
                auto* instance = platform::DialogTemplateInstance::FromHost(dialog);
                ASSERT_NE(instance, nullptr);
                auto* push = qobject_cast<QPushButton*>(instance->GetDlgItem(button));
                ASSERT_NE(push, nullptr);
                push->click();
            });
        EXPECT_TRUE(handled);
        const std::vector<std::uint32_t> expected =
            button == 1 ? std::vector<std::uint32_t>{kHintFont} : std::vector<std::uint32_t>{};
        EXPECT_EQ(listener.handled, expected) << button;
    }
}

TEST_F(TextWindow, FittingGivesTheItemTheTextsHeight)
{
    Show(CStr(u"One\nTwo\nThree"));
    listener.handled.clear();
    const int pixels = view.FittedHeight();
    ASSERT_GT(pixels, 0);
    view.FitToContents();
    EXPECT_EQ(item.GetRect(), (SReportRect{100, 100, 399, 100 + (pixels * 100 + 50) / 96 - 1}));
    EXPECT_TRUE(listener.handled.empty());
}

TEST_F(TextWindow, PrintsOnItsSegmentsPageOnly)
{
    // Top 1500 on pages of H 1100, T 100: page 1, 1500 - 1001 = 499.
    item.SetRect({100, 1500, 499, 1599}, false);
    Show(CStr(u"Printed text"));
    QImage device = DeviceAt(100).scaled(850, 1100);
    QPainter dc(&device);
    EXPECT_EQ(view.PlaceOnPage(dc, {0, 0, 850, 1100}, {0, 100, 850, 1000}), 1);
    for (const std::int32_t page : {0, 1, 2}) {
        device.fill(Qt::white);
        SPixelRect drawn{1, 1, 1, 1};
        view.DrawPage(drawn, dc, page);
        // On the page: 4 screen pixels lower, (100 x 4) / 96 = 4 device pixels.
        const SPixelRect expected = page == 1 ? SPixelRect{100, 503, 499, 602} : SPixelRect{};
        EXPECT_EQ(drawn, expected) << page;
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x)
                if (device.pixel(x, y) != qRgb(255, 255, 255))
                    ++(x >= 100 && x < 499 && y >= 503 && y < 602 ? inside : outside);
        EXPECT_EQ(outside, 0) << page;
        EXPECT_EQ(inside > 0, page == 1) << page;
    }
    dc.end();
}

TEST_F(TextWindow, WritesItsDisplayLinesWithoutBreaks)
{
    item.SetRect({0, 0, 60, 199}, false);
    RestyleItem(item, 0x00);  // no horizontal scrolling: long lines wrap
    Show(CStr(u"one two three four five\n\nlast"));
    ASSERT_GT(view.document()->begin().layout()->lineCount(), 1);
    std::wostringstream out;
    view.WriteText(out);
    EXPECT_EQ(out.str(), L"\r\none two three four fivelast\r\n");
}

TEST(TextWindowFactory, MakesTextWindowsForTextItems)
{
    std::unique_ptr<CReportDataItemViewBase> made(CreateItemView(kItemText, CStr(u"key")));
    EXPECT_NE(dynamic_cast<CReportTextWin*>(made.get()), nullptr);
    EXPECT_EQ(made->GetName(), CStr(u"key"));
}

TEST(TextWindowOnAPage, ShowsTheTextAndFitsTheItemWhenFirstMade)
{
    CReportTypeData report(CStr(u"Report"));
    CReportTextData* item = report.AddTextItem();
    item->SetName(CStr(u"text"));
    item->SetRect({0, 0, 299, 9}, false);
    item->SetText(CStr(u"Shown at once"));
    CReportTypeWin page(CReportTypeWin::kWholePage);
    page.Create(CStr(u"page"), {0, 0, 600, 400}, nullptr);
    page.AttachReport(&report);
    ASSERT_EQ(page.GetViews().size(), 1u);
    auto* view = dynamic_cast<CReportTextWin*>(page.GetViews()[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->toPlainText(), QStringLiteral("Shown at once"));
    EXPECT_EQ(item->GetRect().Height(), (view->FittedHeight() * 100 + 50) / 96);
    EXPECT_GT(item->GetRect().Height(), 10);
    EXPECT_EQ(view->height(), view->GetScreenRect().bottom - view->GetScreenRect().top);
    EXPECT_EQ(item->GetTextFlag(), 1u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
