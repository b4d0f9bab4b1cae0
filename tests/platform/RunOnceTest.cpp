/*
 * Checks the desktop entry that starts a command at login: quoting the arguments, building the
 * Exec line, and writing, finding and removing the file. ReadExec undoes the quoting by its own
 * code, so the round trip does not rest on the code under test. The fixture moves the autostart
 * folder into a temporary one, which keeps the entries out of the user's real session.
 */
#include "platform/RunOnce.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/ProgramFolder.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

// A file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The Exec value as a desktop reads it: the file's string escapes undone, then the quoting,
// then "%%" made "%". Nullopt where the line breaks the rules.
std::optional<std::vector<std::string>> ReadExec(const std::string& value) {
    // First layer, the file's own escapes. Since the quoting layer halves backslashes again, one
    // literal backslash takes four in the file: four become two here and one below.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            if (next == '\\') unescaped += '\\';
            else if (next == 's') unescaped += ' ';
            else unescaped += std::string("\\") + next;  // left for the quoting rules
        } else {
            unescaped += value[i];
        }
    }
    // Second layer, the quoting. Runs of blanks separate arguments without creating empty ones; an
    // empty argument has to be written as "".
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (i < unescaped.size()) {
        if (unescaped[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        if (unescaped[i] == '"') {
            ++i;
            while (true) {
                // The closing quote is missing.
                if (i >= unescaped.size()) return std::nullopt;
                const char c = unescaped[i++];
                if (c == '"') break;
                if (c == '\\') {
                    if (i >= unescaped.size()) return std::nullopt;
                    const char escaped = unescaped[i++];
                    if (escaped != '"' && escaped != '`' && escaped != '$' && escaped != '\\') return std::nullopt;
                    argument += escaped;
                } else {
                    if (c == '`' || c == '$') return std::nullopt;  // must be escaped inside quotes
                    argument += c;
                }
            }
        } else {
            while (i < unescaped.size() && unescaped[i] != ' ') {
                const char c = unescaped[i++];
                // Reserved characters are refused outside quotes, so an argument the writer failed
                // to quote shows up as nullopt.
                if (std::string_view("\"'\\><~|&;$*?#()`").find(c) != std::string_view::npos) return std::nullopt;
                argument += c;
            }
        }
        // Third layer: "%%u" becomes "%u", while a single '%' is refused, as a desktop would
        // replace it with something else.
        std::string expanded;
        for (std::size_t k = 0; k < argument.size(); ++k) {
            if (argument[k] == '%') {
                if (k + 1 >= argument.size() || argument[k + 1] != '%') return std::nullopt;  // a field code
                ++k;
            }
            expanded += argument[k];
        }
        arguments.push_back(expanded);
    }
    return arguments;
}

std::string ExecValue(const std::string& entry) {
    const std::size_t at = entry.find("\nExec=");
    if (at == std::string::npos) return {};
    // 6 is the length of "\nExec=". The line break in the pattern ties the match to the start of a
    // line, so "TryExec=" is not found.
    const std::size_t begin = at + 6;
    // Without a later line break find gives npos, and the huge count makes substr run to the end
    // of the text.
    return entry.substr(begin, entry.find('\n', begin) - begin);
}

class RunOnceTest : public ::testing::Test {
protected:
    void SetUp() override { SetAutostartFolder(folder / "autostart"); }
    // Points into the program folder instead of back to the user's autostart folder, so a stray
    // write after the test cannot start anything at login.
    void TearDown() override { SetAutostartFolder(ProgramFolder() / "autostart"); }
    TempFolder folder;
};

TEST_F(RunOnceTest, ArgumentsAreQuotedOnlyWhereTheRulesAskForIt) {
    struct Case {
        std::string argument;
        std::string quoted;
    };
    // This is the quoting layer alone, so a backslash is doubled once here. '%' is doubled but
    // does not call for quotes by itself, and UTF-8 letters do not either. The "Prü" literals are
    // split because 'f' would otherwise join the hex escape.
    const Case cases[] = {
        {"/opt/vestra/vestra", "/opt/vestra/vestra"},
        {"-x=1,2:3@4+5", "-x=1,2:3@4+5"},
        {"", "\"\""},
        {"/home/lab user/vestra", "\"/home/lab user/vestra\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"it's", "\"it's\""},
        {"100%", "100%%"},
        {"50% done", "\"50%% done\""},
        {"%f", "%%f"},
        {"$HOME", "\"\\$HOME\""},
        {"`date`", "\"\\`date\\`\""},
        {"C:\\data", "\"C:\\\\data\""},
        {"a;b|c&d>e<f", "\"a;b|c&d>e<f\""},
        {"~/x", "\"~/x\""},
        {"*?#()", "\"*?#()\""},
        {"Pr\xC3\xBC" "fung", "Pr\xC3\xBC" "fung"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteExecArgument(c.argument), c.quoted) << c.argument;
}

TEST_F(RunOnceTest, ArgumentsNoEntryCanHoldAreRefused) {
    // The explicit length keeps the text after the NUL; without it the string would be just "a".
    // The last one is not valid UTF-8.
    for (const std::string& bad : {std::string("a\nb"), std::string("a\tb"), std::string("a\rb"), std::string("a\x7F"),
                                  std::string("a\0b", 3), std::string("\xFF\xFE")})
        EXPECT_FALSE(QuoteExecArgument(bad));
    EXPECT_FALSE(BuildExecLine({}));
    // An empty argument can be quoted, but an empty program cannot be started.
    EXPECT_FALSE(BuildExecLine({""}));
    // One argument that cannot be held refuses the complete line.
    EXPECT_FALSE(BuildExecLine({"/opt/vestra", "line\nbreak"}));
}

TEST_F(RunOnceTest, EveryCommandReadsBackAsTheSameArguments) {
    // Chosen to trip each layer: "%u" looks like a field code, "" could vanish, and "\\$" is a
    // backslash followed by a dollar, which both need escaping.
    const std::vector<std::vector<std::string>> commands = {
        {"/opt/vestra/vestra"},
        {"/home/lab user/Vestra 4850/vestra", "--resume"},
        {"/tmp/\"odd\" 'name'/vestra", "100%", "%u", "$PATH", "back\\slash", "`tick`", ""},
        {"/data/a\\b\\\\c/vestra", "\\$", "\\\"", "%%"},
    };
    for (const auto& command : commands) {
        const std::optional<std::string> line = BuildExecLine(command);
        ASSERT_TRUE(line) << command[0];
        EXPECT_EQ(ReadExec(*line), command) << *line;
    }
}

TEST_F(RunOnceTest, TheEntryIsWrittenAndRemoved) {
    EXPECT_FALSE(RunOnceEntryExists("vestra"));
    ASSERT_TRUE(WriteRunOnceEntry("vestra", {"/opt/lab tools/vestra"}));
    const std::filesystem::path entry = folder / "autostart" / "vestra.desktop";
    EXPECT_EQ(RunOnceEntryPath("vestra"), entry);
    ASSERT_TRUE(RunOnceEntryExists("vestra"));
    const std::string text = ReadAll(entry);
    // Searching backwards from position 0 can match just there, which makes this a starts-with
    // test.
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(text.find("\nName=vestra\n"), std::string::npos);
    EXPECT_EQ(ExecValue(text), "\"/opt/lab tools/vestra\"");

    // Written again, the entry is replaced whole.
    ASSERT_TRUE(WriteRunOnceEntry("vestra", {"/opt/vestra"}));
    EXPECT_EQ(ExecValue(ReadAll(entry)), "/opt/vestra");
    // One file: replacing the entry must leave no temporary file or second copy behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "autostart"), {}), 1);

    EXPECT_TRUE(RemoveRunOnceEntry("vestra"));
    EXPECT_FALSE(RunOnceEntryExists("vestra"));
    EXPECT_TRUE(RemoveRunOnceEntry("vestra"));  // already gone: no failure
}

TEST_F(RunOnceTest, NamesThatCannotBeFileNamesAndUnwritableFoldersFail) {
    // These would name the folder itself, its parent or a file in another folder. Removing them
    // fails, unlike removing a valid name whose entry is already gone.
    for (const char* name : {"", ".", "..", "a/b"}) {
        EXPECT_TRUE(RunOnceEntryPath(name).empty()) << name;
        EXPECT_FALSE(WriteRunOnceEntry(name, {"/opt/vestra"})) << name;
        EXPECT_FALSE(RemoveRunOnceEntry(name)) << name;
    }
    // A file where the folder should be.
    std::ofstream(folder / "blocked") << "x";
    // No folder can be created below a regular file, so the write fails even for root, whom
    // missing permissions would not stop.
    SetAutostartFolder(folder / "blocked" / "autostart");
    EXPECT_FALSE(WriteRunOnceEntry("vestra", {"/opt/vestra"}));
}

TEST_F(RunOnceTest, TheUsersFolderFollowsXdgConfigHome) {
    // An empty path drops the fixture's folder, so the environment decides.
    SetAutostartFolder({});
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv can invalidate the pointer, and kept optional to tell unset from empty.
    const std::optional<std::string> savedValue = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    EXPECT_EQ(AutostartFolder(), folder / "config" / "autostart");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
    EXPECT_EQ(AutostartFolder().filename(), "autostart");
    // Just the last two parts are compared, as the part before them depends on the user's home
    // folder.
    EXPECT_EQ(AutostartFolder().parent_path().filename(), ".config");
    if (savedValue)
        setenv("XDG_CONFIG_HOME", savedValue->c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
