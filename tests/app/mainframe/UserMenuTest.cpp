// The user's own menu entries from "menu.txt" in the program folder, and starting a tool.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>
#include <fstream>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/UserMenu.h"
#include "platform/gui/MenuBuilder.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "ui/menus/zMenu.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

// Each test writes its tools and "menu.txt" first and then calls HostItems, which builds the frame
// that the later checks use.
class UserMenuTest : public ::testing::Test, public FrameSurroundings {
protected:
    void Write(const std::filesystem::path& name, const std::string& bytes)
    {
        std::filesystem::create_directories((folder / name).parent_path());
        // Binary mode keeps the "\r\n" and "\n" line ends exactly as the test gives them.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // The frame's last popup, as "text" items ("-" for a separator, "[caption: ...]" for a
    // submenu, commands with their id).
    std::vector<std::string> HostItems()
    {
        frame = std::make_unique<CMainFrameBase>();
        frame->InitFrame();
        // The user's entries are expected in the last popup of the main menu, hence the count
        // minus one.
        QMenu* host = frame->GetMainMenu().GetSubMenu(frame->GetMainMenu().GetMenuItemCount() - 1);
        return Describe(host);
    }
    // Recurses into submenus and joins their items with blanks, so a submenu "Tools" holding one
    // command reads "[Tools: Calculator=1400]".
    static std::vector<std::string> Describe(QMenu* menu)
    {
        std::vector<std::string> items;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                items.push_back("-");
            else if (action->menu()) {
                std::string text = "[" + action->text().toStdString() + ":";
                for (const std::string& inner : Describe(action->menu()))
                    text += " " + inner;
                items.push_back(text + "]");
            } else
                items.push_back(action->text().toStdString() + "=" + std::to_string(platform::CommandIdOf(action)));
        }
        return items;
    }

    // Kept after HostItems returns, because tests go on to read its entries or trigger its
    // actions; a second call replaces it.
    std::unique_ptr<CMainFrameBase> frame;
};

// The popup's fixed items before the user's entries, each as text, "=" and command id; "&About..."
// is left out because it comes after them.
const std::vector<std::string> kResourceHelpItems = {"Help &Topics=57670", "&Manual\tF1=1303", "&Videos=1304",
                                                     "&Product Web Page=1298", "Ma&ker's Web Site=1301"};

// Puts the expected user items between the fixed ones and "&About...". The separators around them
// are not added here, so a test must list them itself.
std::vector<std::string> WithUserItems(std::vector<std::string> user)
{
    std::vector<std::string> items = kResourceHelpItems;
    items.insert(items.end(), user.begin(), user.end());
    items.push_back("&About...=57664");
    return items;
}

TEST_F(UserMenuTest, WithoutMenuFileTheMenuIsAsTheResourceHasIt)
{
    EXPECT_EQ(HostItems(), WithUserItems({}));
    EXPECT_TRUE(frame->GetUserMenuEntries().empty());
}

TEST_F(UserMenuTest, HeadingToolBlankLineAndToolInSubfolder)
{
    Write("calc.sh", "");
    Write("bin/plot.sh", "");
    // A line without a comma opens a submenu, and the line of blanks closes it, so Plot lands in
    // the popup itself. Ids run on across both levels, 1400 then 1401, and the blanks around the
    // comma are dropped.
    Write("menu.txt", "Tools\r\nCalculator, calc.sh\r\n   \r\nPlot , bin\\plot.sh\r\n");
    EXPECT_EQ(HostItems(), WithUserItems({"-", "[Tools: Calculator=1400]", "Plot=1401", "-"}));
    ASSERT_EQ(frame->GetUserMenuEntries().size(), 2u);
    // Entry 1 belongs to id 1401; the backslash from the file has become a slash in the full path.
    EXPECT_EQ(frame->GetUserMenuEntries()[1].GetFullPath().ToUtf8(), (folder / "bin/plot.sh").string());
}

// An existing file brings both separators even when it yields no entries, whereas without a file
// there are none.
TEST_F(UserMenuTest, CommentsAndEmptyLinesLeaveOnlyTheSeparators)
{
    Write("menu.txt", "# my tools\n\n");
    EXPECT_EQ(HostItems(), WithUserItems({"-", "-"}));
}

TEST_F(UserMenuTest, MissingToolTakesNoIdAndAHashAfterBlanksIsNoComment)
{
    Write("there.sh", "");
    // The tool "gone.sh" is not on disk, so the first id, 1400, goes to There. A hash counts as a
    // comment only in the first column; after blanks the line is a heading and opens a submenu.
    Write("menu.txt", "Gone, gone.sh\n  # heading\nThere, there.sh\n");
    EXPECT_EQ(HostItems(), WithUserItems({"-", "[# heading: There=1400]", "-"}));
}

TEST_F(UserMenuTest, TooLongLineEndsTheMenuWithAMessageAndKeepsWhatCameBefore)
{
    Write("a.sh", "");
    Write("menu.txt", "A, a.sh\n" + std::string(kMaxUserMenuLine + 1, 'x') + "\nB, a.sh\n");
    EXPECT_EQ(HostItems(), WithUserItems({"-", "A=1400", "-"}));
    EXPECT_TRUE(shown->Showed("Line 2 of"));
}

TEST_F(UserMenuTest, LineOfTheLongestLengthIsRead)
{
    Write("a.sh", "");
    // The text ", a.sh" takes 6 characters, so the whole line is exactly kMaxUserMenuLine long.
    const std::string caption(kMaxUserMenuLine - 6, 'c');
    Write("menu.txt", caption + ", a.sh\n");
    HostItems();
    EXPECT_EQ(frame->GetUserMenuEntries().size(), 1u);
    EXPECT_TRUE(shown->texts.empty());
}

TEST_F(UserMenuTest, ToolStartsWithoutAShellEvenWithShellCharactersInItsName)
{
    // A shell would split this name at the semicolon and run "touch pwned". It holds no comma, so
    // the menu line still splits into caption and tool in one place.
    const std::string name = "mark; touch pwned $(x).sh";
    Write(name, "#!/bin/sh\necho ran > marker\n");
    // A newly written file has no execute permission, and the script needs it to be started
    // directly.
    std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
    Write("menu.txt", "Mark, " + name + "\n");
    HostItems();
    QAction* action = platform::FindMenuAction(frame->menuBar(), 1400);
    ASSERT_NE(action, nullptr);
    action->trigger();
    // The tool runs as a separate process, so the test waits up to 10 seconds. The script writes
    // "marker" by relative name, so finding it here also shows that the tool ran in the program
    // folder.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(folder / "marker"); }, 10000));
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_TRUE(shown->texts.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
