// The sample-identifier control: identifiers, the running number, file names, the typed
// next identifier and the stored form in every version.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/text/Str.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "tests/sample/info/SampleInfoBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Sets the members directly, bypassing the checks that a typed identifier goes through. The
// default file name template "$" yields the bare identifier.
NewSampleIDControl Control(const char16_t* idTemplate, std::uint32_t number, const char16_t* fileName = u"$")
{
    NewSampleIDControl control;
    control.m_idTemplate = CStr(idTemplate);
    control.m_runningNumber = number;
    control.m_fileNameTemplate = CStr(fileName);
    return control;
}

// A failed write is reported but the bytes are still returned, so the caller's comparison shows
// how far the record got.
std::string Image(const NewSampleIDControl& control)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(control.Write(out), 0);
    return out.str();
}

bool ReadImage(NewSampleIDControl& control, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return control.Read(in) != 0;
}

}  // namespace

// Digits are placed from the right: 42 in "~~~-~~~" puts 2 in the last position and 4 before it,
// skips the dash and fills the remaining tildes with 0.
TEST(NewSampleIDControlTest, NextIdFillsTildesFromTheLastDigit)
{
    struct Case {
        const char16_t* idTemplate;
        std::uint32_t number;
        const char16_t* expected;
    } const cases[] = {
        {u"~~~-~~~", 42, u"000-042"},
        {u"~~~-~~~", 12, u"000-012"},
        {u"~~~-~~~", 0, u"000-000"},
        {u"AB-~~~", 123, u"AB-123"},
        {u"~~", 1234, u"34"},        // digits left over are not used
        {u"X~Y~", 7, u"X0Y7"},       // other characters stay
        {u"Run", 5, u"Run"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Control(c.idTemplate, c.number).NextId(), CStr(c.expected)) << CStr(c.idTemplate);
}

TEST(NewSampleIDControlTest, AdvanceWrapsPastTheDigitPositions)
{
    // Six tildes hold at most 999999, so the next number, 1000000, no longer fits and counting
    // restarts at 0.
    NewSampleIDControl full = Control(u"~~~-~~~", 999999);
    full.Advance();
    EXPECT_EQ(full.m_runningNumber, 0u);
    EXPECT_EQ(full.NextId(), CStr(u"000-000"));

    NewSampleIDControl next = Control(u"~~~-~~~", 12);
    next.Advance();
    EXPECT_EQ(next.m_runningNumber, 13u);

    // Without a tilde there is room for no digit at all, so advancing gives 0 whatever the number
    // was.
    NewSampleIDControl none = Control(u"Run", 4);
    none.Advance();
    EXPECT_EQ(none.m_runningNumber, 0u);

    // Twelve tildes could show more than 32 bits can count, so here the number's own range sets
    // the limit and 0xFFFFFFFF is followed by 0.
    NewSampleIDControl wide = Control(u"~~~~~~~~~~~~", 0xFFFFFFFFu);
    wide.Advance();
    EXPECT_EQ(wide.m_runningNumber, 0u);
}

TEST(NewSampleIDControlTest, MakeFileNameTable)
{
    // Each "$" is replaced by the identifier. A template without one goes in front of the
    // identifier with a space between, as does the extra text. With advance set, the number moves
    // on before the name is built, so 12 gives "S000-013".
    struct Case {
        const char16_t* fileNameTemplate;
        const char16_t* text;
        bool advance;
        const char16_t* expected;
    } const cases[] = {
        {u"$", u"", false, u"000-012"},
        {u"Run", u"", false, u"Run 000-012"},
        {u"$", u"Run", false, u"Run 000-012"},
        {u"$-$", u"", false, u"000-012-000-012"},
        {u"S$", u"", true, u"S000-013"},
    };
    for (const Case& c : cases) {
        NewSampleIDControl control = Control(u"~~~-~~~", 12, c.fileNameTemplate);
        EXPECT_EQ(control.MakeFileName(c.advance, CStr(c.text)), CStr(c.expected)) << CStr(c.fileNameTemplate);
    }
}

TEST(NewSampleIDControlTest, RemembersNumbersPerOtherFile)
{
    NewSampleIDControl control = Control(u"~~~", 5);
    const CFileSpec method(CStr(u"/data/m.MTH"));
    // The first call for a file stores the given number and makes it current.
    control.SetNumberFor(method, 40);
    EXPECT_EQ(control.m_runningNumber, 40u);
    // Moves the current number away, so that the 40 found below can only come from what was
    // remembered for the file and not from a value left standing.
    control.m_runningNumber = 3;
    control.SetNumberFor(method, 99);  // the remembered number wins
    EXPECT_EQ(control.m_runningNumber, 40u);
    EXPECT_TRUE(control.HasNumberFor(method));
}

// Each digit turns into a tilde and all digits together, read across separators, form the number:
// "000-012" gives "~~~-~~~" and 12. At least three digits are needed, and the value must fit 32
// bits, so 4294967295 is the largest accepted.
TEST(NewSampleIDControlTest, TypedNextIdentifierTable)
{
    struct Case {
        const char16_t* text;
        bool accepted;
        const char16_t* idTemplate;
        std::uint32_t number;
    } const cases[] = {
        {u"AB-123", true, u"AB-~~~", 123},
        {u"000-012", true, u"~~~-~~~", 12},
        {u"A12", false, u"", 0},                  // fewer than three digits
        {u"", false, u"", 0},
        {u"4294967295", true, u"~~~~~~~~~~", 4294967295u},
        {u"4294967296", false, u"", 0},           // does not fit: refused, not wrapped
        {u"99999999999999", false, u"", 0},
    };
    for (const Case& c : cases) {
        // Starts from a known template and number, so that a refused text can be shown to leave
        // both as they were.
        NewSampleIDControl control = Control(u"~~~-~~~", 7);
        EXPECT_EQ(control.TakeNextIdentifier(CStr(c.text)), c.accepted) << CStr(c.text);
        if (c.accepted) {
            EXPECT_EQ(control.m_idTemplate, CStr(c.idTemplate));
            EXPECT_EQ(control.m_runningNumber, c.number);
        } else {
            EXPECT_EQ(control.m_idTemplate, CStr(u"~~~-~~~"));
            EXPECT_EQ(control.m_runningNumber, 7u);
        }
    }
    // What makes a text a file name template is the "$" in it.
    EXPECT_TRUE(NewSampleIDControl::IsFileNameTemplate(CStr(u"Run $")));
    EXPECT_FALSE(NewSampleIDControl::IsFileNameTemplate(CStr(u"Run")));
}

TEST(NewSampleIDControlTest, WritesVersionFour)
{
    NewSampleIDControl control = Control(u"~~~-~~~", 12, u"R$");
    control.m_numberingFlag = 1;
    control.m_directoryFlag = 0;
    control.m_directory = CStr(u"/d/");
    // The stored order is version byte, 32-bit number, identifier template, file name template,
    // two 16-bit flags and directory. The flags are given different values so that swapping them
    // would be noticed.
    const std::string expected =
        CInfoBytes().U8(4).U32(12).Text(u"~~~-~~~").Text(u"R$").U16(1).U16(0).Text(u"/d/").Str();
    EXPECT_EQ(Image(control), expected);
    // The announced size must match the bytes written exactly, or a caller relying on it would
    // misplace whatever follows the record.
    EXPECT_EQ(control.GetStoredSize(), expected.size());
}

TEST(NewSampleIDControlTest, ReadsEveryOlderVersion)
{
    // Version 1 uses fixed-width fields and versions 2 and 3 counted texts. Of the older records
    // only the number and the identifier template are taken over; the further texts, such as "x"
    // or "a", must be read past and not end up as the file name template.
    struct Case {
        const char* name;
        std::string bytes;
        const char16_t* idTemplate;
    } const cases[] = {
        {"v1", CInfoBytes().U8(1).U32(77).Fixed("~~-~~", 9).Fixed("x", 51).Fixed("y", 41).Fixed("z", 41).Str(), u"~~-~~"},
        {"v2", CInfoBytes().U8(2).U32(77).Text(u"A~~~").Text(u"a").Text(u"").Text(u"c").Str(), u"A~~~"},
        {"v3", CInfoBytes().U8(3).U32(77).Text(u"B~~~").Str(), u"B~~~"},
    };
    for (const Case& c : cases) {
        NewSampleIDControl control;
        // Set to values other than the defaults, so the checks below show that reading an older
        // record resets what it doesn't carry.
        control.m_fileNameTemplate = CStr(u"old");
        control.m_numberingFlag = 1;
        ASSERT_TRUE(ReadImage(control, c.bytes)) << c.name;
        EXPECT_EQ(control.m_runningNumber, 77u) << c.name;
        EXPECT_EQ(control.m_idTemplate, CStr(c.idTemplate)) << c.name;
        EXPECT_EQ(control.m_fileNameTemplate, CStr(u"$")) << c.name;
        EXPECT_EQ(control.m_numberingFlag, 0) << c.name;
        EXPECT_EQ(control.m_directoryFlag, 0) << c.name;
    }
}

TEST(NewSampleIDControlTest, ShortOrNewerRecordsChangeNothingButTheDefaults)
{
    const std::string whole = CInfoBytes().U8(4).U32(12).Text(u"~~~").Text(u"$").U16(1).U16(1).Text(u"/d/").Str();
    // Tries each length from one byte short down to a single byte. The identifier template and
    // number must survive all of them, so a reader may not assign these two until the whole record
    // has been read.
    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
        NewSampleIDControl control = Control(u"Q~~~", 9, u"F$");
        EXPECT_FALSE(ReadImage(control, whole.substr(0, whole.size() - cut))) << cut;
        EXPECT_EQ(control.m_idTemplate, CStr(u"Q~~~")) << cut;
        EXPECT_EQ(control.m_runningNumber, 9u) << cut;
    }
    NewSampleIDControl newer = Control(u"Q~~~", 9);
    std::string future = whole;
    // The first byte is the version, and 5 is one above the newest known. Unlike a short record,
    // this one fails and also puts the templates back to their defaults, replacing "Q~~~" with
    // "~~~-~~~".
    future[0] = 5;
    EXPECT_FALSE(ReadImage(newer, future));
    EXPECT_EQ(newer.m_idTemplate, CStr(u"~~~-~~~"));
    EXPECT_EQ(newer.m_fileNameTemplate, CStr(u"$"));
}

}  // namespace VESTRA_TEST_FILE
