// Reading script files: the encodings by their byte-order marks, the CR LF line ends and
// the results, on files written here byte by byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "scripting/udr/UDRScriptImport.h"

namespace VESTRA_TEST_FILE {

namespace {

namespace fs = std::filesystem;
using R = EScriptImportResult;

// Gives each test a folder of its own process for its files. The process number in the name keeps
// test programs that run at the same time from removing each other's files.
class UDRScriptImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("udr-import-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = m_dir / name;
        // The explicit size writes zero bytes too, which the UTF-16 and UTF-32 cases need. The
        // temporary stream closes at the end of this statement, so the bytes are in the file
        // before the path is returned.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path m_dir;
};

struct SFileCase {
    const char* label;
    std::string bytes;
    R result;
    std::u16string text;  // empty: the file is skipped
};

TEST_F(UDRScriptImportTest, EncodingsAndLineEnds)
{
    using namespace std::string_literals;
    // The s suffix keeps text after a zero byte; a plain literal would end there. "\xFF\xFE"
    // stands apart from "a" because a is a hex digit and would join the escape. NonAscii still
    // delivers the text, whereas the refused encodings and bad UTF-8 deliver none.
    const std::vector<SFileCase> cases = {
        {"utf8 mark, LF, ASCII", "\xEF\xBB\xBFx=1\nprint(x)\n"s, R::Read, u"x=1\r\nprint(x)\r\n"},
        {"utf8 mark, accented", "\xEF\xBB\xBF# \xC3\xA9\n"s, R::NonAscii, u"# \u00E9\r\n"},
        {"utf8 mark, invalid", "\xEF\xBB\xBF# \xC3\n"s, R::BadUtf8, u""},
        {"ansi CR alone, last CR stays", "a\rb\r"s, R::Read, u"a\r\nb\r"},
        {"ansi CR LF kept", "a\r\nb\r\n"s, R::Read, u"a\r\nb\r\n"},
        {"ansi e acute is Windows-1252", "# \xE9\x80\n"s, R::Read, u"# \u00E9\u20AC\r\n"},
        {"utf16le LF", "\xFF\xFE" "a\0\n\0b\0\r\0"s, R::Read, u"a\r\nb\r"},
        {"utf16le non-ASCII", "\xFF\xFE\xE9\0\n\0"s, R::NonAscii, u"\u00E9\r\n"},
        {"utf16be refused", "\xFE\xFF\0a"s, R::BadByteOrder, u""},
        {"utf32 refused", "\0\0\xFE\xFF\0\0\0a"s, R::BadByteOrder, u""},
    };
    for (const SFileCase& c : cases) {
        SCOPED_TRACE(c.label);
        const SScriptFilesRead read = ReadScriptFiles({Write("Case.py", c.bytes)});
        EXPECT_EQ(read.result, c.result);
        if (c.text.empty()) {
            EXPECT_TRUE(read.names.empty());
            continue;
        }
        ASSERT_EQ(read.texts.size(), 1u);
        EXPECT_EQ(read.names[0].Text(), u"Case");
        EXPECT_EQ(read.texts[0].Text(), c.text);
    }
}

TEST_F(UDRScriptImportTest, RefusedFileBesideGoodOnesSetsTheResultAndAddsOnlyTheGood)
{
    using namespace std::string_literals;
    // The refused file stands in the middle, so the result must survive the good file after it.
    // Names keep the order of the paths and lose their extension, in capitals as well.
    const SScriptFilesRead read = ReadScriptFiles(
        {Write("A.PY", "x=1\n"), Write("Big.PY", "\xFE\xFF\0x"s), Write("C.py", "y=2\n")});
    EXPECT_EQ(read.result, R::BadByteOrder);
    ASSERT_EQ(read.names.size(), 2u);
    EXPECT_EQ(read.names[0].Text(), u"A");
    EXPECT_EQ(read.names[1].Text(), u"C");
}

TEST_F(UDRScriptImportTest, TextAbove1GiBIsSkipped)
{
    const std::string path = Write("Huge.py", "x=1\n");
    // 2^30 + 1 = 1073741825 bytes, one byte above the limit.
    fs::resize_file(path, (std::uintmax_t{1} << 30) + 1);  // sparse: nothing is written
    const SScriptFilesRead read = ReadScriptFiles({path});
    EXPECT_EQ(read.result, R::TooLarge);
    EXPECT_TRUE(read.names.empty());

}

}  // namespace

}  // namespace VESTRA_TEST_FILE
