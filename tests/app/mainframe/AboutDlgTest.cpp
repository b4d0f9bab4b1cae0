// The about box: the version block's texts, the build identifier after the version, the
// title naming the product and the main window's icon.
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QtTest/QTest>
#include <map>
#include <string>

#include "app/mainframe/AboutDlg.h"
#include "core/gui/QtText.h"
#include "platform/VersionInfo.h"
#include "platform/WindowHandles.h"
#include "platform/gui/StaticIcon.h"
#include "platform/gui/WindowText.h"
#include "platform/gui/Wnd.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

// What the about box shows while it is open.
struct SAboutTexts {
    std::string title;
    // A control the dialog lacks gets no entry here, so a comparison with the whole expected map
    // fails on a missing control as well as on a wrong text.
    std::map<int, std::string> controls;  // 101 to 105
    bool hasIcon = false;
};

class AboutDlgTest : public ::testing::Test {
protected:
    AboutDlgTest() { testgui::EnsureDialogFonts(); }
    // The main window pointer is shared by the whole process and the icon test points it at a CWnd
    // on its own stack, so it is cleared before another test can read it.
    ~AboutDlgTest() override { platform::SetMainWnd(nullptr); }

    // Opens the box, reads it and closes it with OK.
    static SAboutTexts Show(const platform::ModuleInfo* module = platform::ProgramModule())
    {
        SAboutTexts shown;
        CAboutDlg dialog(nullptr, module);
        // The first lambda blocks in the dialog's modal loop while the second reads the open
        // window, so the texts must be collected before OK is clicked.
        EXPECT_TRUE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* window) {
            shown.title = window->windowTitle().toStdString();
            // The loop relies on the five text controls having consecutive ids, company first and
            // trademark last.
            for (int id = CAboutDlg::kCompanyControl; id <= CAboutDlg::kTrademarkControl; ++id) {
                if (QWidget* control = dialog.GetDlgItem(id))
                    shown.controls[id] = platform::GetWindowText(control).toStdString();
            }
            // The cast yields null for a missing or different control. The icon counts only when
            // both the label's pixmap and the icon stored for the control are set.
            auto* icon = qobject_cast<QLabel*>(dialog.GetDlgItem(CAboutDlg::kIconControl));
            shown.hasIcon = icon && !icon->pixmap().isNull() && !platform::GetStaticIcon(icon).isNull();
            QWidget* ok = dialog.GetDlgItem(CVXFormDialog::IDOK);
            // The assertion returns from this lambda only; Show returns a value, so it could not
            // hold an ASSERT itself.
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        }));
        return shown;
    }

    // A block with the given string values (names as the version block has them).
    static platform::VersionBlock Block(const std::map<std::u16string, std::u16string>& values)
    {
        platform::VersionBlock block;
        block.fixed.signature = platform::kFixedFileInfoSignature;
        // The low word 0409 and the high word 04B0 appear in the opposite order in the string
        // paths below, as 040904B0, so the two must be changed together.
        block.translations.push_back(0x04B00409);
        // CompanyName, for example, is stored under \StringFileInfo\040904B0\CompanyName.
        for (const auto& [name, value] : values)
            block.strings.emplace_back(u"\\StringFileInfo\\040904B0\\" + name, value);
        return block;
    }
};

TEST_F(AboutDlgTest, ShowsTheProgramsVersionBlock)
{
    const SAboutTexts shown = Show();
    EXPECT_EQ(shown.title, "About Vestra 4850");
    EXPECT_EQ(shown.controls.at(CAboutDlg::kCompanyControl), VESTRA_COMPANY_NAME);
    EXPECT_EQ(shown.controls.at(CAboutDlg::kProductControl), VESTRA_PRODUCT_NAME);
    // The adjacent literals are joined at compile time, so the macro has to be a string literal.
    // Two spaces separate the version from the identifier in parentheses.
    EXPECT_EQ(shown.controls.at(CAboutDlg::kVersionControl), VESTRA_VERSION_TEXT "  (5e8c0b7)");
    EXPECT_EQ(shown.controls.at(CAboutDlg::kCopyrightControl), VESTRA_COPYRIGHT);
    EXPECT_EQ(shown.controls.at(CAboutDlg::kTrademarkControl), VESTRA_TRADEMARKS);
}

TEST_F(AboutDlgTest, EachValueGoesToItsOwnControl)
{
    // All five values differ, so two swapped controls would be noticed. The ampersand has to come
    // back as a plain character and not as a shortcut mark.
    const platform::VersionBlock block = Block({{u"CompanyName", u"Maker & Co"},
                                                {u"ProductName", u"Analyser"},
                                                {u"ProductVersion", u"7.2 beta"},
                                                {u"LegalCopyright", u"(c) Maker"},
                                                {u"LegalTrademarks", u"TM"}});
    // The module only points to the block, which therefore has to live until Show returns.
    const platform::ModuleInfo module{"analyser", &block};
    const SAboutTexts shown = Show(&module);
    EXPECT_EQ(shown.title, "About Analyser");
    const std::map<int, std::string> expected = {{101, "Maker & Co"}, {102, "Analyser"}, {103, "7.2 beta  (5e8c0b7)"},
                                                 {104, "(c) Maker"},  {105, "TM"}};
    EXPECT_EQ(shown.controls, expected);
}

TEST_F(AboutDlgTest, WithoutVersionBlockOnlyTheBuildIdentifierShows)
{
    // Two ways of having no strings are covered: a block with its signature and translation but no
    // values, and a null block pointer.
    const platform::VersionBlock empty = Block({});
    const platform::ModuleInfo withoutBlock{"analyser", nullptr};
    const platform::ModuleInfo withEmptyBlock{"analyser", &empty};
    for (const platform::ModuleInfo* module : {&withoutBlock, &withEmptyBlock}) {
        const SAboutTexts shown = Show(module);
        // With no version text the two separating spaces remain in front of the identifier, just
        // as the title keeps the space after "About".
        const std::map<int, std::string> expected = {{101, ""}, {102, ""}, {103, "  (5e8c0b7)"}, {104, ""}, {105, ""}};
        EXPECT_EQ(shown.controls, expected);
        EXPECT_EQ(shown.title, "About ");
    }
}

TEST_F(AboutDlgTest, LongValueKeepsTheFirst255Characters)
{
    // 300 characters go in and 255 are expected back, so the last 45 are cut without the box
    // failing to open.
    const std::u16string longName(300, u'x');
    const platform::VersionBlock block = Block({{u"ProductName", longName}});
    const platform::ModuleInfo module{"analyser", &block};
    const SAboutTexts shown = Show(&module);
    EXPECT_EQ(shown.controls.at(CAboutDlg::kProductControl), std::string(255, 'x'));
}

TEST_F(AboutDlgTest, ShowsTheMainWindowsIcon)
{
    EXPECT_FALSE(Show().hasIcon);  // no main window

    // The widget is declared before the CWnd that wraps it, so it is destroyed after it.
    QWidget mainWindow;
    QPixmap picture(32, 32);
    picture.fill(Qt::darkCyan);
    mainWindow.setWindowIcon(QIcon(picture));
    CWnd mainWnd(&mainWindow);
    platform::SetMainWnd(&mainWnd);
    EXPECT_TRUE(Show().hasIcon);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
