// Skipping the title fields of older report-type records in both of their forms.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "tests/reports/model/items/ReportBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Builds the fixed form of a title: always 80 bytes, filled up with zeros. Longer text would be
// cut at 80 without a final zero.
std::string Ansi80(const std::string& text)
{
    std::string field = text;
    field.resize(80, '\0');
    return field;
}

// The block after the titles, then a marker the body reader would read next.
ReportBytes& BlockAndMarker(ReportBytes& bytes)
{
    // The block is 4 + 2 + 2 = 8 bytes and belongs to what is skipped. The 2-byte marker does not,
    // so a correct skip stops exactly 2 bytes before the end.
    return bytes.U32(0x11223344).U16(0x5566).U16(0x7788).U16(0xBEEF);
}

}  // namespace

// The second title is empty, which must still be skipped as a stored text of its own.
TEST(LegacyReportTitles, SkipsStoredTexts)
{
    ReportBytes bytes;
    bytes.Str(u"Isotherm Report").Str(u"");
    BlockAndMarker(bytes);
    std::istringstream in(bytes.str(), std::ios::binary);
    EXPECT_TRUE(SkipLegacyReportTitles(in));
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), bytes.size() - 2);
}

// The first title being in the newer form says nothing about the second, so the form has to be
// settled for each text.
TEST(LegacyReportTitles, SkipsAStoredTextFollowedByAnOlderText)
{
    ReportBytes bytes;
    bytes.Str(u"Title").LegacyStr("Subtitle");
    BlockAndMarker(bytes);
    std::istringstream in(bytes.str(), std::ios::binary);
    EXPECT_TRUE(SkipLegacyReportTitles(in));
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), bytes.size() - 2);
}

// Here nothing marks the length, so both titles take their full 80 bytes, the empty one too: 80 +
// 80 + 8 = 168.
TEST(LegacyReportTitles, SkipsTwoFixedNarrowTexts)
{
    ReportBytes bytes;
    bytes.Raw(Ansi80("BET Surface Area")).Raw(Ansi80(""));
    BlockAndMarker(bytes);
    std::istringstream in(bytes.str(), std::ios::binary);
    EXPECT_TRUE(SkipLegacyReportTitles(in));
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), 168u);
}

// A cut at any length must give false and leave the stream failed, including cuts inside the
// closing 8-byte block, after both titles were complete.
TEST(LegacyReportTitles, EveryTruncationFails)
{
    ReportBytes stored;
    stored.Str(u"A").Str(u"B").U32(0).U16(0).U16(0);
    ReportBytes narrow;
    narrow.Raw(Ansi80("A")).Raw(Ansi80("B")).U32(0).U16(0).U16(0);
    for (const std::string& whole : {stored.str(), narrow.str()}) {
        for (std::size_t length = 0; length < whole.size(); ++length) {
            std::istringstream in(whole.substr(0, length), std::ios::binary);
            EXPECT_FALSE(SkipLegacyReportTitles(in)) << length;
            EXPECT_TRUE(in.fail()) << length;
        }
        // The uncut record has no marker behind it, so this also shows that the skip needs no byte
        // beyond the block.
        std::istringstream in(whole, std::ios::binary);
        EXPECT_TRUE(SkipLegacyReportTitles(in));
    }
}

}  // namespace VESTRA_TEST_FILE
