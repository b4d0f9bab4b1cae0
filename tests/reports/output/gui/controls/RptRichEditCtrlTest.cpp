/*
 * Drives the rich text control with real key and mouse events and reads back its RTF, height,
 * focus and menu commands. The fixture places the control in a shown, active parent window, and a
 * recording owner collects what the control reports. Tests load text first and then act on it. A
 * change made by the program must leave the owner's text list empty, while typing must add to it.
 * The menu test puts a second recorder in place to see which command arrives.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/gui/CommandRouter.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/items/ReportFontForms.h"
#include "reports/output/gui/controls/RptRichEditCtrl.h"

namespace VESTRA_TEST_FILE {

namespace {

// Keeps each report in the order it came. Both callbacks add to the same id list, so its last
// entry belongs to the latest report of either kind.
class RecordingOwner : public IRptRichEditOwner {
public:
    void OnRichEditTextChanged(const std::string& rtf, std::uintptr_t controlId) override
    {
        texts.push_back(rtf);
        ids.push_back(controlId);
    }
    void OnRichEditSizeChanged(int width, int height, std::uintptr_t controlId) override
    {
        sizes.push_back({width, height});
        ids.push_back(controlId);
    }
    std::vector<std::string> texts;
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::uintptr_t> ids;
};

class RecordingHandler : public platform::ICommandHandler {
public:
    bool OnCommand(unsigned commandId, platform::CommandSource) override
    {
        commands.push_back(commandId);
        return true;
    }
    std::vector<unsigned> commands;
};

struct RptRichEditCtrlTest : ::testing::Test {
    RptRichEditCtrlTest()
    {
        parent.resize(400, 300);
        // A plain QWidget refuses the focus by default. The Escape test needs a parent that can
        // take it.
        parent.setFocusPolicy(Qt::StrongFocus);
        edit.Create(QRect(10, 10, 200, 60), &parent);
        edit.SetOwner(&owner);
        parent.show();
        // A widget gets the keyboard focus only in the active window, so the window is activated
        // before the control asks for the focus.
        QApplication::setActiveWindow(&parent);
        edit.setFocus();
        // Whatever creating, showing and focusing reported is dropped, so each test starts with
        // empty lists.
        owner.texts.clear();
        owner.ids.clear();
        owner.sizes.clear();
    }
    // Declared before the control so that it is destroyed after it. A Qt parent deletes the
    // children it still has, which must not happen to a member.
    QWidget parent;
    CRptRichEditCtrl edit;
    RecordingOwner owner;
};

const std::string kPlain = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs24 Hello world\\par}";

TEST_F(RptRichEditCtrlTest, ProgramSetTextRaisesNoChangeAndTypingDoes)
{
    edit.SetRtf(kPlain);
    edit.SetRtf("");  // sets nothing
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Hello world"));
    EXPECT_TRUE(owner.texts.empty());

    // Ctrl+End puts the caret behind the last character, so the typed mark ends up after "world".
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&edit, "!");
    ASSERT_EQ(owner.texts.size(), 1u);
    EXPECT_NE(owner.texts[0].find("Hello world!"), std::string::npos);
    EXPECT_EQ(owner.ids.back(), edit.ControlId());
}

TEST_F(RptRichEditCtrlTest, AlignAllAndFormatAllReachTheRtf)
{
    edit.SetRtf(kPlain);
    edit.AlignAll(CRptRichEditCtrl::EAlign::Center);
    SCharFormat format;
    format.mask = SCharFormat::kBold | SCharFormat::kHeight | SCharFormat::kFace | SCharFormat::kColor;
    format.effects = SCharFormat::kBold;
    // A twip is a twentieth of a point and RTF counts sizes in half points, so 280 becomes 14
    // points and then \fs28.
    format.heightTwips = 280;  // 14 points
    format.face = CStr(u"Verdana");
    // Red is the lowest byte, which is why the colour table must show \red255.
    format.textColor = 0x0000FF;
    edit.SetCharFormatAll(format);
    const std::string rtf = edit.GetRtf();
    EXPECT_NE(rtf.find("\\pard\\qc\\plain\\f0\\fs28\\b\\cf1 Hello world\\par"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("{\\f0\\fnil Verdana;}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\red255\\green0\\blue0;"), std::string::npos) << rtf;
    // "Hello world" has 11 characters, so position 11 is behind the last one.
    EXPECT_EQ(edit.textCursor().position(), 11);  // the caret at the end
    EXPECT_FALSE(edit.textCursor().hasSelection());
    EXPECT_TRUE(owner.texts.empty());  // the program's formatting is no edit
}

TEST_F(RptRichEditCtrlTest, CtrlKeysFormatAndRepeatedPressesAreIgnored)
{
    edit.SetRtf(kPlain);
    // Nothing is selected in this test, yet the keys below have to format all of the text.
    edit.SetWholeText(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, QString(), false);
    QApplication::sendEvent(&edit, &press);
    // The last argument marks this press as an auto-repeat. Were it acted on, bold would be
    // switched a second time and the \b expected below would be lost.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(&edit, &repeat);
    QTest::keyClick(&edit, Qt::Key_R, Qt::ControlModifier);
    const std::string rtf = edit.GetRtf();
    EXPECT_NE(rtf.find("\\pard\\qr\\plain\\f0\\fs24\\b Hello world"), std::string::npos) << rtf;

    QTest::keyClick(&edit, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    // 15.6 points are 31.2 half points, written as the whole number 31.
    EXPECT_NE(edit.GetRtf().find("\\fs31\\b Hello"), std::string::npos) << edit.GetRtf();  // 12 + 3.6 points
}

TEST_F(RptRichEditCtrlTest, TabIsNotTypedAndEscapeLeavesTheControl)
{
    edit.SetRtf(kPlain);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Hello world"));
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_TRUE(parent.hasFocus());
}

TEST_F(RptRichEditCtrlTest, AutomaticHeightFollowsTheLines)
{
    CRptRichEditCtrl empty;
    empty.Create(QRect(0, 100, 200, 60), &parent);
    // A control that was never given text asks for no height at all.
    EXPECT_EQ(empty.FittedHeight(), 0);

    edit.SetRtf(kPlain);
    edit.SetAutoHeight(true);
    const int one = edit.height();
    EXPECT_GT(one, 0);
    edit.SetRtf("{\\rtf1 one\\par two\\par}");
    EXPECT_GT(edit.height(), one);
    // With automatic height on, loading text is enough to resize the control. The owner hears the
    // new height together with the unchanged width of 200.
    EXPECT_EQ(edit.height(), edit.FittedHeight());
    ASSERT_FALSE(owner.sizes.empty());
    EXPECT_EQ(owner.sizes.back(), std::make_pair(200, edit.FittedHeight()));
}

TEST_F(RptRichEditCtrlTest, SwitchingAutoScrollOffClearsIt)
{
    EXPECT_EQ(edit.GetAutoScrollOptions(), CRptRichEditCtrl::kAutoVScroll);
    edit.SetAutoScroll(Qt::Horizontal, false);  // already off: stays off
    EXPECT_EQ(edit.GetAutoScrollOptions(), CRptRichEditCtrl::kAutoVScroll);
    edit.SetAutoScroll(Qt::Horizontal, true);
    EXPECT_EQ(edit.GetAutoScrollOptions(), CRptRichEditCtrl::kAutoVScroll | CRptRichEditCtrl::kAutoHScroll);
    // Sideways scrolling needs lines that may run past the edge, so switching it on also ends the
    // wrapping.
    EXPECT_EQ(edit.lineWrapMode(), QTextEdit::NoWrap);
}

TEST_F(RptRichEditCtrlTest, RightButtonOpensTheTextMenu)
{
    RecordingHandler handler;
    edit.SetCommandHandler(&handler);
    std::vector<unsigned> offered;
    // Queued before the press because the open menu holds up the code after it. The step runs from
    // the menu's own event loop, reads the entries and picks one, which closes the menu.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            // Entries with command id 0 carry no command and are left out of the list.
            if (platform::CommandIdOf(action) != 0)
                offered.push_back(platform::CommandIdOf(action));
        }
        menu->setActiveAction(platform::FindMenuAction(menu, 34010));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mousePress(edit.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(offered, (std::vector<unsigned>{34009, 34010, 34011, 34012, 34013}));
    // Five commands were offered, but only the chosen one may reach the handler.
    EXPECT_EQ(handler.commands, std::vector<unsigned>{34010});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
