/*
 * Checks the default curve style against the exact bytes of its 24-byte file: a header of 16
 * bytes, then the width in two bytes, the fill in four and the frame in two, low byte first. Slurp
 * and Spill reach the file without the store, so saving and loading are tested separately. The
 * first Get tries the file once and later ones return what is held, while Load reads again on
 * request. A file that cannot be used leaves the built-in style in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "reports/output/styles/DefaultCurveStyle.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// The built-in style as the file holds it: tag 56 34, two unused bytes, size 8, eight
// unused bytes, width 2, fill 0, frame 1.
const std::string kBuiltInFile("\x56\x34\x00\x00\x08\x00\x00\x00"
                               "\x00\x00\x00\x00\x00\x00\x00\x00"
                               "\x02\x00\x00\x00\x00\x00\x01\x00",
                               24);

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes are on file before a
// store opens it.
void Spill(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DefaultCurveStyle, BuiltInStyleIsSavedAsTheFixture)
{
    TempFolder dir;
    CDefaultCurveStyleStore store(dir.Path() / "curve.dta");
    EXPECT_EQ(store.Get(), SDefaultCurveStyle());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Slurp(dir.Path() / "curve.dta"), kBuiltInFile);
}

TEST(DefaultCurveStyle, ReadsTheFileAndMendsValuesOutOfRange)
{
    struct Case {
        const char* what;
        std::string record;  // the 8 bytes after the header
        bool read;
        SDefaultCurveStyle style;
    };
    // A value out of range is replaced on its own, and the load still succeeds: width 10 becomes 2
    // while frame 2 stays. FE FF FF FF is the signed fill -2, just below the accepted -1. The
    // lengths are given because the records contain zero bytes.
    const Case cases[] = {
        {"in range", std::string("\x09\x00\xFF\xFF\xFF\xFF\x03\x00", 8), true, {9, -1, 3}},
        {"width 0", std::string("\x00\x00\x05\x00\x00\x00\x02\x00", 8), true, {2, 5, 2}},
        {"width 10, fill 6", std::string("\x0A\x00\x06\x00\x00\x00\x02\x00", 8), true, {2, 0, 2}},
        {"fill -2", std::string("\x04\x00\xFE\xFF\xFF\xFF\x00\x00", 8), true, {4, 0, 0}},
        {"cut short", std::string("\x04\x00\x01\x00", 4), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        Spill(dir.Path() / "curve.dta", kBuiltInFile.substr(0, 16) + c.record);
        CDefaultCurveStyleStore store(dir.Path() / "curve.dta");
        EXPECT_EQ(store.Load(), c.read);
        EXPECT_EQ(store.Get(), c.style);
    }
}

TEST(DefaultCurveStyle, AnotherTagOrSizeKeepsTheBuiltInStyle)
{
    const std::string headers[] = {
        std::string("\x57\x34\x00\x00\x08\x00\x00\x00", 8),
        std::string("\x56\x34\x00\x00\x0A\x00\x00\x00", 8),
    };
    for (const std::string& header : headers) {
        TempFolder dir;
        Spill(dir.Path() / "curve.dta", header + std::string(8, '\0') + std::string("\x05\x00\x01\x00\x00\x00\x03\x00", 8));
        CDefaultCurveStyleStore store(dir.Path() / "curve.dta");
        EXPECT_FALSE(store.Load());
        // The record behind the header is sound and has width 5, so a 2 shows that it was not
        // applied.
        EXPECT_EQ(store.Get().lineWidth, 2);
    }
}

TEST(DefaultCurveStyle, FileIsTriedOnceOnFirstUse)
{
    TempFolder dir;
    CDefaultCurveStyleStore store(dir.Path() / "curve.dta");
    EXPECT_EQ(store.Get().lineWidth, 2);  // no file yet
    Spill(dir.Path() / "curve.dta", kBuiltInFile.substr(0, 16) + std::string("\x07\x00\x00\x00\x00\x00\x01\x00", 8));
    // The failed first try counts, so the file written since then is not noticed until Load is
    // called.
    EXPECT_EQ(store.Get().lineWidth, 2);
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.Get().lineWidth, 7);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
