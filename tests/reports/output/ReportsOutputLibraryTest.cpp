// The default report styles ("font.dta", "curve.dta") are named as such wherever one is met
// under another kind's name; a file that only begins like one is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "reports/output/ReportsOutputLibrary.h"
#include "storage/files/ProgramFileKinds.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr unsigned kReportStylesName = 39201;

// "curve.dta" with the built-in style: tag 56 34, two unused bytes, size 8, eight unused
// bytes, width 2, fill 0, frame 1.
const std::string kCurveFile("\x56\x34\x00\x00\x08\x00\x00\x00"
                             "\x00\x00\x00\x00\x00\x00\x00\x00"
                             "\x02\x00\x00\x00\x00\x00\x01\x00",
                             24);

// "font.dta": tag 27 36, ten styles, 480 bytes of blocks, eight reserved bytes, then ten
// 48-byte blocks (the face "Arial" in 32 bytes, size 13, two zero words, colour and flags).
std::string FontFile()
{
    std::string bytes("\x27\x36\x0A\x00\xE0\x01\x00\x00", 8);
    bytes += std::string(8, '\0');
    for (int style = 0; style < 10; ++style) {
        std::string block = "Arial";
        block.resize(32, '\0');
        block += std::string("\x0D\x00\x00\x00", 4) + std::string(8, '\0') + std::string("\x00\x00\x00\x20", 4);
        bytes += block;
    }
    return bytes;
}

unsigned KindNameOf(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
    const SProgramFileKind* kind = FindProgramFileKind(file);
    return kind ? kind->kindName : 0;
}

}  // namespace

TEST(ReportsOutputLibrary, EitherStyleFileIsNamedAReportStylesFileWhateverItsName)
{
    RegisterReportsOutputLibrary();
    TempFolder folder;
    const std::string font = FontFile();
    ASSERT_EQ(font.size(), 496u);
    struct Case {
        const char* what;
        std::string bytes;
        unsigned name;
    } const cases[] = {
        {"curve.dta", kCurveFile, kReportStylesName},
        {"font.dta", font, kReportStylesName},
        {"curve.dta cut before its frame width", kCurveFile.substr(0, 22), 0},
        {"font.dta cut in its last block", font.substr(0, 480), 0},
        {"another tag", std::string("\x57") + kCurveFile.substr(1), 0},
        {"text", std::string("not a style file at all, only words"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindNameOf(folder / "x.SMP", c.bytes), c.name) << c.what;
}

}  // namespace VESTRA_TEST_FILE
