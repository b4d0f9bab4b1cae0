/*
 * Checks a group of attributes, each an id with a text, against three stored forms: the current
 * one and two legacy layouts with a fixed table of entries and a text pool. Small builders put the
 * bytes together by hand, so the reader is tested without relying on the writer. Read takes the
 * current form and legacy form A, while form B has to be asked for through ReadVersion1. Damaged
 * input must be refused and leave the group empty, even if it held attributes before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "storage/attributes/FAttrGroup.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Converts to unsigned bytes, so that values from 0x80 on compare correctly with the expected
// lists.
Bytes Written(const CBaseDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(record.Write(out));
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

// Built from both iterators, so zero bytes in the data do not end the stream early.
std::istringstream Stream(const Bytes& bytes)
{
    return std::istringstream(std::string(bytes.begin(), bytes.end()), std::ios::binary);
}

// Appends the low byte first, independent of the byte order of the machine that runs the test.
void PutWord(Bytes& bytes, std::uint16_t word)
{
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

// Overwrites two bytes in place; offset + 1 must already lie inside the buffer.
void SetWord(Bytes& bytes, std::size_t offset, std::uint16_t word)
{
    bytes[offset] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(word >> 8);
}

// A stored text as the attribute block holds it: E0, form 1, byte count, UTF-16LE and a zero unit.
void PutText(Bytes& bytes, std::u16string_view text)
{
    bytes.push_back(0xE0);
    PutWord(bytes, 1);
    // The count is in bytes and includes the closing zero unit: "ab" gives 2 * 2 + 2 = 6. An empty
    // text has count 0 and no zero unit, so it ends after 7 bytes.
    const std::uint32_t count = text.empty() ? 0 : static_cast<std::uint32_t>(2 * text.size() + 2);
    // The 32-bit count goes out as two words, low word first.
    PutWord(bytes, static_cast<std::uint16_t>(count & 0xFFFF));
    PutWord(bytes, static_cast<std::uint16_t>(count >> 16));
    if (text.empty())
        return;
    for (char16_t unit : text)
        PutWord(bytes, unit);
    PutWord(bytes, 0);
}

// An attribute as plain data, used both to build input and to state the expected contents.
struct Attribute {
    std::uint16_t id;
    std::u16string text;
};

// The current stored form of a group, built by hand.
Bytes GroupBytes(const std::vector<Attribute>& attributes, std::uint16_t count)
{
    // The part before the attributes is always 16 bytes: marker 2, version 1, count 2, two more
    // words, and 7 for an empty text. Tests rely on this offset when they damage single bytes. The
    // count is a separate argument so that it can disagree with the attributes that follow.
    Bytes bytes;
    PutWord(bytes, 0xFFFF);
    bytes.push_back(1);
    PutWord(bytes, count);
    PutWord(bytes, 0);
    PutWord(bytes, 0x7FFF);
    PutText(bytes, u"");
    for (const Attribute& attribute : attributes) {
        PutWord(bytes, attribute.id);
        PutText(bytes, attribute.text);
    }
    return bytes;
}

Bytes GroupBytes(const std::vector<Attribute>& attributes)
{
    // The normal case, in which the count tells the truth.
    return GroupBytes(attributes, static_cast<std::uint16_t>(attributes.size()));
}

// Reads by position, not by id, so that the order and any repeated ids remain visible.
std::vector<Attribute> Contents(const CFAttrGroup& group)
{
    std::vector<Attribute> contents;
    for (std::uint16_t i = 0; i < group.GetCount(); ++i)
        contents.push_back({group.GetIdAt(i), group.GetValueAt(i).Text()});
    return contents;
}

MATCHER_P(SameAttributes, expected, "")
{
    // Sizes are compared first, which keeps the index below valid for both lists.
    if (arg.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < arg.size(); ++i) {
        if (arg[i].id != expected[i].id || arg[i].text != expected[i].text)
            return false;
    }
    return true;
}

// The ids are deliberately out of order, 0, 1, 4, 2, and one value is empty, so sorting or
// dropping empty values would be noticed.
CFAttrGroup Filled()
{
    CFAttrGroup group;
    group.SetAttribute(0, CStr(u"4850"));
    group.SetAttribute(1, CStr(u"V01.00"));
    group.SetAttribute(4, CStr());
    group.SetAttribute(2, CStr(u"Sample"));
    return group;
}

}  // namespace

TEST(FAttrGroupTest, EmptyGroupIsSixteenBytes)
{
    // Written out in full rather than taken from the builder, so it also anchors the 16 bytes the
    // builder assumes.
    const Bytes expected = {0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF,
                            0x7F, 0xE0, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    const CFAttrGroup group;
    EXPECT_EQ(Written(group), expected);
    EXPECT_EQ(group.GetStoredSize(), 16u);
}

TEST(FAttrGroupTest, StoredFormIsByteExactAndSized)
{
    const CFAttrGroup group = Filled();
    const Bytes expected = GroupBytes({{0, u"4850"}, {1, u"V01.00"}, {4, u""}, {2, u"Sample"}}, 4);
    EXPECT_EQ(Written(group), expected);
    // 16 + (2 + 2*4 + 9) + (2 + 2*6 + 9) + (2 + 7) + (2 + 2*6 + 9)
    EXPECT_EQ(group.GetStoredSize(), 16u + 19u + 23u + 9u + 23u);
    EXPECT_EQ(group.GetStoredSize(), expected.size());

    // A single attribute has no table around it: id, then text. The 6 counts the two letters and
    // the zero unit in bytes.
    CFAttrDesc desc(4, CStr(u"ab"));
    const Bytes descBytes = {0x04, 0x00, 0xE0, 0x01, 0x00, 0x06, 0x00, 0x00, 0x00,
                             'a',  0x00, 'b',  0x00, 0x00, 0x00};
    EXPECT_EQ(Written(desc), descBytes);
    EXPECT_EQ(desc.GetStoredSize(), descBytes.size());
}

TEST(FAttrGroupTest, RoundTripKeepsOrderAndUnicode)
{
    CFAttrGroup group = Filled();
    // Adds characters beyond ASCII, quotes and a semicolon, which must all come back unchanged as
    // plain text.
    group.SetAttribute(9, CStr(u"Zeolith \u00e9 \u540d\u524d 'x'; DROP"));
    std::istringstream in = Stream(Written(group));
    CFAttrGroup read;
    ASSERT_TRUE(read.Read(in));
    EXPECT_THAT(Contents(read), SameAttributes(Contents(group)));
}

TEST(FAttrGroupTest, ReadingDropsLaterDuplicatesOfAnId)
{
    // Id 0 appears twice. The first value stays, and the remaining attributes keep their order.
    const Bytes bytes = GroupBytes({{0, u"first"}, {4, u"desc"}, {0, u"second"}});
    std::istringstream in = Stream(bytes);
    CFAttrGroup group;
    ASSERT_TRUE(group.Read(in));
    EXPECT_THAT(Contents(group), SameAttributes(std::vector<Attribute>{{0, u"first"}, {4, u"desc"}}));
}

TEST(FAttrGroupTest, HostileBlocksAreRefusedAndLeaveTheGroupEmpty)
{
    const Bytes good = GroupBytes({{0, u"4850"}, {4, u"description"}});
    // An undamaged block of two attributes; most cases below change one spot in a copy of it.
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // Announces 60000 attributes but holds two, so the reader must stop when the data runs out.
    cases.push_back({"count past the end", GroupBytes({{0, u"4850"}, {4, u"d"}}, 60000)});
    Bytes newer = good;
    // The version byte follows the two marker bytes.
    newer[2] = 2;
    cases.push_back({"newer table version", newer});
    Bytes badText = good;
    // Offset 16 is the first attribute's id, and its text begins two bytes later with the marker
    // E0.
    badText[16 + 2] = 0x41;  // the first value's marker
    cases.push_back({"value in no text form", badText});
    Bytes hugeText = GroupBytes({{0, u"x"}});
    // The count's four bytes start 3 after the text's marker. Setting the lowest to FF and the
    // highest to 7F claims 0x7F0000FF bytes, which the block cannot supply.
    hugeText[16 + 2 + 3] = 0xFF;  // byte count of the first value far past the end
    hugeText[16 + 2 + 6] = 0x7F;
    cases.push_back({"text longer than the block", hugeText});
    // Tries every shorter length, from no bytes to one missing, so a cut inside any field is
    // covered.
    for (std::size_t n = 0; n < good.size(); ++n)
        cases.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n))});

    for (const Case& c : cases) {
        // Adds the case and its length to each failure message, since the truncated cases share
        // one name.
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.bytes.size()) + " bytes");
        // Starts with four attributes, so a count of 0 shows that the failed read cleared the old
        // contents as well.
        CFAttrGroup group = Filled();
        std::istringstream in = Stream(c.bytes);
        EXPECT_EQ(group.Read(in), 0);
        EXPECT_EQ(group.GetCount(), 0);
    }
}

namespace {

// Legacy form A: 12 entries {id, length, offset}, a 128-byte pool, 2 unused bytes, the count in use.
Bytes LegacyA(const std::vector<std::array<std::uint16_t, 3>>& entries, const std::string& pool, std::uint16_t inUse)
{
    // 12 * 6 = 72 bytes of entries, 128 of pool, 2 unused and 2 for the count make 204. The pool
    // therefore starts at 72 and the count sits at 202.
    Bytes bytes(204, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SetWord(bytes, 6 * i, entries[i][0]);
        SetWord(bytes, 6 * i + 2, entries[i][1]);
        SetWord(bytes, 6 * i + 4, entries[i][2]);
    }
    // Stops at 128 bytes, so a longer pool cannot run into the count behind it.
    for (std::size_t i = 0; i < pool.size() && i < 128; ++i)
        bytes[72 + i] = static_cast<std::uint8_t>(pool[i]);
    SetWord(bytes, 202, inUse);
    return bytes;
}

}  // namespace

TEST(FAttrGroupTest, LegacyFormAIsReadFromTheAnsiPool)
{
    // "4850" at 0, "Caf\xe9" (Windows-1252 e-acute) at 10, "Sample" at 20 with a zero byte inside its length.
    std::string pool(128, '\0');
    pool.replace(0, 4, "4850");
    pool.replace(10, 4, "Caf\xe9");
    pool.replace(20, 6, "Sample");
    // The entry for id 2 claims 12 bytes, but its text ends at the first zero byte, leaving
    // "Sample". The last entry repeats id 0 and is dropped, so three of the four remain.
    const Bytes bytes = LegacyA({{0, 4, 0}, {4, 4, 10}, {2, 12, 20}, {0, 4, 10}}, pool, 4);
    std::istringstream in = Stream(bytes);
    CFAttrGroup group;
    ASSERT_TRUE(group.Read(in));
    EXPECT_THAT(Contents(group),
                SameAttributes(std::vector<Attribute>{{0, u"4850"}, {4, u"Caf\u00e9"}, {2, u"Sample"}}));
}

TEST(FAttrGroupTest, LegacyFormAStopsAtAnEmptyEntryAndSkipsEntriesOutsideThePool)
{
    std::string pool(128, '\0');
    pool.replace(0, 3, "abc");
    // Occupies bytes 125 to 127, the very end of the pool: a length of 3 just fits, while 4 would
    // reach past it.
    pool.replace(125, 3, "xyz");
    {
        // Entry 1 reaches past the pool (offset 125 + 4), entry 2 is too long: both skipped.
        const Bytes bytes = LegacyA({{0, 3, 0}, {1, 4, 125}, {2, 128, 0}, {3, 3, 125}}, pool, 4);
        std::istringstream in = Stream(bytes);
        CFAttrGroup group;
        ASSERT_TRUE(group.Read(in));
        EXPECT_THAT(Contents(group), SameAttributes(std::vector<Attribute>{{0, u"abc"}, {3, u"xyz"}}));
    }
    {
        // The second entry has length 0 and ends the list, so id 3 is not read although the count
        // says three entries are in use.
        const Bytes bytes = LegacyA({{0, 3, 0}, {1, 0, 0}, {3, 3, 125}}, pool, 3);
        std::istringstream in = Stream(bytes);
        CFAttrGroup group;
        ASSERT_TRUE(group.Read(in));
        EXPECT_THAT(Contents(group), SameAttributes(std::vector<Attribute>{{0, u"abc"}}));
    }
    {
        const Bytes bytes = LegacyA({{0, 3, 0}}, pool, 13);  // more than 12 in use
        std::istringstream in = Stream(bytes);
        CFAttrGroup group = Filled();
        // 13 cannot fit a table of 12 entries, so the whole block is refused instead of being read
        // up to the limit.
        EXPECT_EQ(group.Read(in), 0);
        EXPECT_EQ(group.GetCount(), 0);
    }
    {
        const Bytes bytes = LegacyA({{0, 3, 0}}, pool, 1);
        // 150 of 204 bytes: the entries are complete but the pool is cut and the count is missing.
        std::istringstream in = Stream(Bytes(bytes.begin(), bytes.begin() + 150));
        CFAttrGroup group;
        EXPECT_EQ(group.Read(in), 0);
        EXPECT_EQ(group.GetCount(), 0);
    }
}

namespace {

// Legacy form B: 12 entries counted in UTF-16 units and a pool of 32 units.
Bytes LegacyB(const std::vector<std::array<std::uint16_t, 3>>& entries, std::u16string_view pool)
{
    // 72 bytes of entries and 32 units of 2 bytes make 136. Unlike form A there is no count of
    // entries in use, so a reader has to find the end from the entries.
    Bytes bytes(136, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SetWord(bytes, 6 * i, entries[i][0]);
        SetWord(bytes, 6 * i + 2, entries[i][1]);
        SetWord(bytes, 6 * i + 4, entries[i][2]);
    }
    // Offsets and lengths count units here, so unit i of the pool lies at byte 72 + 2 * i.
    for (std::size_t i = 0; i < pool.size() && i < 32; ++i)
        SetWord(bytes, 72 + 2 * i, pool[i]);
    return bytes;
}

}  // namespace

TEST(FAttrGroupTest, LegacyFormBKeepsDuplicatesAndNeverReadsPastThePool)
{
    std::u16string pool(32, u'\0');
    pool.replace(0, 4, u"4850");
    // Starts at 5, leaving unit 4 as a zero between the two texts; a later case points an entry at
    // it.
    pool.replace(5, 3, u"\u540d\u524dx");
    pool.replace(28, 4, u"tail");
    {
        // The last entry's text would run past the pool: it is cut at the pool's end.
        // Entry 2 starts outside the pool and entry 3 is too long: both skipped.
        const Bytes bytes = LegacyB({{0, 4, 0}, {4, 3, 5}, {6, 2, 40}, {7, 64, 0}, {0, 10, 28}}, pool);
        std::istringstream in = Stream(bytes);
        CFAttrGroup group;
        ASSERT_TRUE(group.ReadVersion1(in));
        EXPECT_THAT(Contents(group),
                    SameAttributes(std::vector<Attribute>{{0, u"4850"}, {4, u"\u540d\u524dx"}, {0, u"tail"}}));
    }
    {
        // Entry 1 claims two units, but the first one, unit 4, is zero. An empty text ends the
        // list just as a zero length does in form A, so id 4 is not read.
        const Bytes bytes = LegacyB({{0, 4, 0}, {1, 2, 4}, {4, 3, 5}}, pool);  // entry 1 is empty text
        std::istringstream in = Stream(bytes);
        CFAttrGroup group;
        ASSERT_TRUE(group.ReadVersion1(in));
        EXPECT_THAT(Contents(group), SameAttributes(std::vector<Attribute>{{0, u"4850"}}));
    }
    {
        const Bytes bytes = LegacyB({{0, 4, 0}}, pool);
        // 100 of 136 bytes cut the pool after 14 units. The one entry would still fit, but an
        // incomplete block is refused.
        std::istringstream in = Stream(Bytes(bytes.begin(), bytes.begin() + 100));
        CFAttrGroup group = Filled();
        EXPECT_EQ(group.ReadVersion1(in), 0);
        EXPECT_EQ(group.GetCount(), 0);
    }
}

TEST(FAttrGroupTest, CopiesAreIndependent)
{
    CFAttrGroup group = Filled();
    CFAttrGroup copy(group);
    // Changes the copy only; the original must still give "4850" for id 0.
    copy.SetAttribute(0, CStr(u"other"));
    EXPECT_EQ(group.GetValue(0), CStr(u"4850"));
    // A group can also be built from another group's table and must then hold the same attributes
    // in the same order.
    CFAttrGroup fromTable(group.GetTable());
    EXPECT_THAT(Contents(fromTable), SameAttributes(Contents(group)));
    // The assignment goes through a reference, so it is a true self-assignment. Clearing the
    // target before copying would lose all four attributes.
    const CFAttrGroup& same = group;
    group = same;  // self-assignment keeps everything
    EXPECT_EQ(group.GetCount(), 4);
}

}  // namespace VESTRA_TEST_FILE
