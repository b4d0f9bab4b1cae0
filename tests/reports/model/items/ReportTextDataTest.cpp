// Text items and the font record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportFontStyleFile.h"
#include "reports/model/items/ReportTextData.h"
#include "tests/reports/model/items/ReportBytes.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Writes the item twice, once through its own Write and once through the base class alone, and
// cuts off as many leading bytes as the base wrote. What remains is the part the text item adds.
// This holds only while Write puts the base part first.
std::string ClassPartOf(const CReportTextData& text)
{
    std::ostringstream whole, common;
    text.Write(whole);
    text.CReportDataItemBase::Write(common);
    return whole.str().substr(common.str().size());
}

// The stored image stands in for a field-by-field comparison: two fonts with equal bytes agree in
// everything the record stores.
std::string FontBytes(const SReportFont& font)
{
    std::ostringstream out;
    WriteFontRecord(out, font);
    return out.str();
}

}  // namespace

TEST(ReportTextData, NewItemWritesItsDefaults)
{
    CReportTextData text;
    // The image is spelled out by hand, not taken from the item, so a changed default or a changed
    // field order shows up here.
    const std::string expected =
        ReportBytes().U16(0x1D03).U16(16).U8(0x0C).U32(1).Str(u"").Font("Microsoft Sans Serif", 13, 0, 0, 0, 0, 0, 0x20, 1, 1).str();
    EXPECT_EQ(ClassPartOf(text), expected);
    EXPECT_EQ(text.GetAlignment(), kAlignLeft);
    EXPECT_EQ(text.GetTextFlag(), 1u);
}

// The bits 0x0C are present from the start and no call here removes them. Right alignment adds
// 0x02, auto height 0x10 and single format 0x40, which makes 0x5E.
TEST(ReportTextData, StyleBitsAndAlignment)
{
    CReportTextData text;
    text.AlignRight();
    text.SetAutoHeight(true);
    text.SetSingleFormat(true);
    EXPECT_EQ(text.GetStyle(), 0x0C | 0x02 | 0x10 | 0x40);
    // The alignments exclude each other: centring sets 0x01 and must drop the 0x02 of the right
    // alignment. Switching auto height off takes away 0x10 alone, which leaves 0x4D.
    text.AlignCenter();
    text.SetAutoHeight(false);
    EXPECT_EQ(text.GetStyle(), 0x0C | 0x01 | 0x40);
    text.AlignLeft();
    EXPECT_EQ(text.GetAlignment(), kAlignLeft);
}

// The height depends on the font height and the number of lines: font height 13 gives 26 for one
// line and 52 for two, font height 20 gives 33 a line and so 99 for three.
TEST(ReportTextData, FitHeightToLines)
{
    struct Case {
        std::int32_t fontHeight;
        int lines;
        std::int32_t height;
    };
    for (const Case& c : {Case{13, 1, 26}, Case{13, 2, 52}, Case{16, 1, 28}, Case{20, 3, 99}}) {
        CReportTextData text;
        // Rectangle edges are inclusive, so the width is 774 - 75 + 1 = 700 and the starting
        // height is 1. Fitting may move the bottom edge only; the checks on width and top hold it
        // to that.
        text.SetRect({75, 10, 774, 10}, false);
        // The item's own font is taken and changed in its height alone, so the other font fields
        // keep their defaults in each case.
        SReportFont font = text.GetFont();
        font.height = c.fontHeight;
        text.SetFont(font);
        text.FitHeightToLines(c.lines);
        EXPECT_EQ(text.GetRect().Height(), c.height) << c.fontHeight << " x " << c.lines;
        EXPECT_EQ(text.GetRect().Width(), 700);
        EXPECT_EQ(text.GetRect().top, 10);
    }
}

TEST(ReportFont, StoredFormIsFiftyOneBytes)
{
    // The fields get values that differ from one another, so two fields stored in swapped places
    // change the image. The style index 0x0102 has two different bytes and shows a wrong byte
    // order as well.
    SReportFont font;
    font.SetFace(u"Arial", 16, 2);
    font.rotation = 900;
    font.red = 10;
    font.green = 20;
    font.blue = 30;
    font.effects = 0x07;
    font.useDefaultStyle = 0;
    font.styleIndex = 0x0102;
    const std::string bytes = FontBytes(font);
    // The size is asserted before the contents, because a record of another length would shift
    // whatever is stored behind it.
    ASSERT_EQ(bytes.size(), 51u);
    EXPECT_EQ(bytes, ReportBytes().Font("Arial", 16, 2, 900, 10, 20, 30, 0x07, 0, 0x0102).str());

    SReportFont read;
    std::istringstream in(bytes);
    ASSERT_TRUE(ReadFontRecord(in, read));
    // Writing the record that was read covers all stored fields at once; the checks below then
    // name the members in which the colours and the rotation must arrive.
    EXPECT_EQ(FontBytes(read), bytes);
    EXPECT_EQ(read.red, 10);
    EXPECT_EQ(read.green, 20);
    EXPECT_EQ(read.blue, 30);
    EXPECT_EQ(read.rotation, 900);
}

TEST(ReportFont, LongFaceIsCutToThirtyTwoBytes)
{
    SReportFont font;
    font.face = CStr(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");  // 40 characters
    const std::string bytes = FontBytes(font);
    // The 26 letters and six digits fill the 32 bytes completely and leave no room for a closing
    // NUL. A reader must therefore stop at 32 bytes and not search for a terminator.
    EXPECT_EQ(bytes.substr(0, 32), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    SReportFont read;
    std::istringstream in(bytes);
    ASSERT_TRUE(ReadFontRecord(in, read));
    EXPECT_EQ(read.face, CStr(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
}

TEST(ReportFont, FacesOutsideTheCodePageAndShortRecords)
{
    SReportFont font;
    // The accented letter survives the round trip, while the Chinese character has no place in the
    // one-byte text and comes back as a question mark.
    font.face = CStr(u"Caf\u00e9 \u4e2d");
    std::istringstream in(FontBytes(font));
    SReportFont read;
    ASSERT_TRUE(ReadFontRecord(in, read));
    EXPECT_EQ(read.face, CStr(u"Caf\u00e9 ?"));

    // One byte is missing from the 51. The face lies complete at the front of the record, yet it
    // must not reach the target: a failed read leaves the font as it was.
    std::istringstream shortRecord(FontBytes(font).substr(0, 50));
    SReportFont untouched;
    EXPECT_FALSE(ReadFontRecord(shortRecord, untouched));
    EXPECT_EQ(untouched.face, DefaultReportFontFace());
}

TEST(ReportFont, DefaultsAndStyleTable)
{
    SReportFont font;
    EXPECT_EQ(font.face, CStr(u"Microsoft Sans Serif"));
    EXPECT_EQ(font.height, 13);
    EXPECT_EQ(font.effects, 0x20);
    EXPECT_EQ(font.useDefaultStyle, 1);
    EXPECT_EQ(font.styleIndex, 0);

    // Entry 0 has no face and height 0. It is the entry a new font points to, and also the one
    // used for an index outside the table.
    const ReportFontStyleTable styles = DefaultReportFontStyles();
    EXPECT_TRUE(styles[0].face.IsEmpty());
    EXPECT_EQ(styles[0].height, 0);
    EXPECT_EQ(styles[5].height, 16);
    EXPECT_EQ(styles[5].effects, 0x21);
    EXPECT_EQ(styles[2].effects, 0x21);
    EXPECT_EQ(styles[8].height, 14);
    EXPECT_EQ(styles[9].height, 13);
}

TEST(ReportFont, DrawingTakesTheStyleEntryButTheOwnRotation)
{
    // A new font has useDefaultStyle set to 1, so style entry 5 wins over Arial and height 40. The
    // rotation is the exception and comes from the font itself.
    SReportFont font;
    font.face = CStr(u"Arial");
    font.height = 40;
    font.rotation = 2700;
    font.red = 255;
    font.styleIndex = 5;
    const SReportFont drawn = ResolveReportFont(font);
    EXPECT_EQ(drawn.face, DefaultReportFontFace());
    EXPECT_EQ(drawn.height, 16);
    EXPECT_EQ(drawn.effects, 0x21);
    EXPECT_EQ(drawn.rotation, 2700);
    // The text colour follows the same switch: red 255 is ignored while the default style is in
    // use.
    EXPECT_EQ(font.GetTextColor(), 0u);

    font.useDefaultStyle = 0;
    font.green = 1;
    EXPECT_EQ(ResolveReportFont(font).face, CStr(u"Arial"));
    // With the style switched off the font's own colour counts, red in the lowest byte and green
    // in the next: 255 + 1 * 256.
    EXPECT_EQ(font.GetTextColor(), 255u + 256u);

    font.useDefaultStyle = 1;
    font.styleIndex = 99;  // outside the table: entry 0
    EXPECT_EQ(ResolveReportFont(font).height, 0);
}

TEST(ReportTextData, SetFontCopiesEveryField)
{
    CReportTextData text;
    SReportFont font;
    font.SetFace(u"Courier New", 11, 3);
    font.rotation = 900;
    font.blue = 7;
    font.effects = 0x02;
    font.useDefaultStyle = 0;
    font.styleIndex = 4;
    text.SetFont(font);
    // The comparison goes through the stored form, so a field forgotten in the copy is found
    // without being listed here.
    EXPECT_EQ(FontBytes(text.GetFont()), FontBytes(font));
}

namespace {

// One 48-byte style block of "font.dta": the face in 32 bytes, NUL-padded, then size,
// carried value, escapement, red, green, blue and style flags.
void StyleBlock(ReportBytes& out, const std::string& face, std::int32_t size, std::int32_t escapement,
                std::uint8_t red, std::uint8_t effects)
{
    // Resizing pads a short face with NULs and would cut a longer one, so the block size stays
    // fixed: 32 bytes of face, three 4-byte numbers and four single bytes make 48.
    std::string padded = face;
    padded.resize(32, '\0');
    out.Raw(padded).I32(size).I32(0).I32(escapement).U8(red).U8(0).U8(0).U8(effects);
}

// "font.dta" holding the built-in styles, style 3 made Arial 20 at 45 degrees, red 200,
// italic and underlined: the 16-byte header (with the given eight reserved bytes) and
// ten blocks, 496 bytes.
std::string StyleFileFixture(const std::string& reserved)
{
    const std::string face = "Microsoft Sans Serif";
    ReportBytes out;
    // The length field counts the blocks without the header: 10 * 48 = 480. The header itself is 2
    // + 2 + 4 + 8 = 16 bytes, provided that the caller passes exactly eight reserved bytes.
    out.U16(0x3627).U16(10).U32(480).Raw(reserved);
    // The order of the calls is the style index, starting at 0, so the Arial block in fourth place
    // is style 3.
    StyleBlock(out, "", 0, 0, 0, 0x20);
    StyleBlock(out, face, 13, 0, 0, 0x20);
    StyleBlock(out, face, 13, 0, 0, 0x21);
    StyleBlock(out, "Arial", 20, 450, 200, 0x06);
    StyleBlock(out, face, 13, 0, 0, 0x20);
    StyleBlock(out, face, 16, 0, 0, 0x21);
    StyleBlock(out, face, 14, 0, 0, 0x20);
    StyleBlock(out, face, 13, 0, 0, 0x20);
    StyleBlock(out, face, 14, 0, 0, 0x20);
    StyleBlock(out, face, 13, 0, 0, 0x20);
    return out.str();
}

// Binary mode keeps the bytes as they are on disk, without line-end translation. A file that can't
// be opened gives an empty string, which then fails the comparison.
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ReportFontStyleFile, SavedFileIsTheHeaderAndTenBlocks)
{
    TempFolder folder;
    ReportFontStyleTable table = DefaultReportFontStyles();
    // The same changes as in the fourth block of the fixture; the other entries stay at their
    // defaults, so the two images must agree.
    table[3].face = CStr(u"Arial");
    table[3].height = 20;
    table[3].rotation = 450;
    table[3].red = 200;
    table[3].effects = 0x06;
    const auto path = folder / "font.dta";
    ASSERT_TRUE(SaveFontStyles(path, table));
    // A saved file carries zeros in the reserved bytes. The size check below guards the fixture
    // itself: 16 + 10 * 48 = 496.
    const std::string expected = StyleFileFixture(std::string(8, '\0'));
    ASSERT_EQ(expected.size(), 496u);
    EXPECT_EQ(Slurp(path), expected);
}

TEST(ReportFontStyleFile, LoadTakesEveryStyleAndIgnoresTheReservedBytes)
{
    TempFolder folder;
    const auto path = folder / "font.dta";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded. The reserved bytes can be given as a literal because none is zero; a zero byte
    // would end the string early.
    std::ofstream(path, std::ios::binary) << StyleFileFixture("\x01\x02\x03\x04\x05\x06\x07\x08");
    ReportFontStyleTable read = DefaultReportFontStyles();
    // Style 7 in the file equals the built-in one, so it is changed here first. Only a load that
    // really overwrites the entry brings back 13.
    read[7].height = 99;
    ASSERT_TRUE(LoadFontStyles(path, read));
    EXPECT_EQ(read[3].face, CStr(u"Arial"));
    EXPECT_EQ(read[3].height, 20);
    EXPECT_EQ(read[3].rotation, 450);
    EXPECT_EQ(read[3].red, 200);
    EXPECT_EQ(read[3].effects, 0x06);
    EXPECT_TRUE(read[0].face.IsEmpty());
    EXPECT_EQ(read[5].height, 16);
    EXPECT_EQ(read[5].effects, 0x21);
    EXPECT_EQ(read[7].height, 13);
}

TEST(ReportFontStyleFile, BadFilesChangeNothing)
{
    TempFolder folder;
    const auto path = folder / "font.dta";
    const std::string good = StyleFileFixture(std::string(8, '\0'));
    // Each copy gets one wrong header field. Numbers are stored low byte first, so offsets 0, 2
    // and 4 are the low bytes of mark, count and length; 480 is 0x01E0, and 0xDF in its low byte
    // makes 479.
    std::string wrongMark = good, wrongCount = good, wrongLength = good;
    wrongMark[0] = 0;
    wrongCount[2] = 9;
    wrongLength[4] = static_cast<char>(0xDF);  // 479
    // The same styles behind an 8-byte header: the blocks start where the file has its
    // reserved bytes, and the file is 8 bytes short.
    const std::string shortHeader = good.substr(0, 8) + good.substr(16);
    // The first two are cut files, one lacking its last byte and one ending inside the 16-byte
    // header.
    for (const std::string& bad : {good.substr(0, good.size() - 1), good.substr(0, 10), wrongMark, wrongCount,
                                   wrongLength, shortHeader}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bad;
        // Each case starts from a fresh table. Style 3 is the one to check because the file holds
        // Arial 20 there: a load that filled some entries before failing would show.
        ReportFontStyleTable kept = DefaultReportFontStyles();
        EXPECT_FALSE(LoadFontStyles(path, kept)) << bad.size();
        EXPECT_EQ(kept[3].height, 13);
        EXPECT_EQ(kept[3].face, DefaultReportFontFace());
    }
    ReportFontStyleTable kept = DefaultReportFontStyles();
    // A file that doesn't exist is reported by the return value, like a damaged one.
    EXPECT_FALSE(LoadFontStyles(folder / "none.dta", kept));
}

}  // namespace VESTRA_TEST_FILE
