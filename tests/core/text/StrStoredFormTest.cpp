/*
 * Pins the bytes a CStr takes in a stream and how reading them back behaves. The current form is
 * E0 01 00, a four-byte little-endian byte count, then UTF-16LE units; the legacy form is another
 * four-byte marker, a character count and Windows-1252 bytes. Tests build records by hand, read
 * them, and then look at the next byte, since a record that takes one byte too many or too few
 * would shift whatever follows it. Damaged input has to fail the stream and leave the text empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "tests/support/Bytes.h"

namespace VESTRA_TEST_FILE {

namespace {

std::string Stored(const CStr& text)
{
    std::ostringstream out;
    text.Write(out);
    return out.str();
}

}  // namespace

TEST(StrStoredFormTest, WritesExactBytes)
{
    // An empty text is stored with a byte count of 0 and no terminating zero, so it is the seven
    // header bytes alone.
    EXPECT_EQ(Stored(CStr()), Bytes({0xE0, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The count is in bytes and includes the terminating zero: (2 + 1) units of 2 bytes give 6.
    EXPECT_EQ(Stored(CStr(L"AB")),
              Bytes({0xE0, 0x01, 0x00, 0x06, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42, 0x00, 0x00, 0x00}));
    // UTF-16LE units, a supplementary character as its surrogate pair.
    EXPECT_EQ(Stored(CStr(u"\u20AC\U0001F600")),
              Bytes({0xE0, 0x01, 0x00, 0x08, 0x00, 0x00, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00}));
}

TEST(StrStoredFormTest, StreamSizeMatchesWrittenBytes)
{
    for (const wchar_t* text : {L"", L"A", L"AB", L"longer text with \u00e9"}) {
        const CStr s(text);
        EXPECT_EQ(static_cast<int>(Stored(s).size()), s.GetStreamSize()) << s;
    }
    EXPECT_EQ(CStr().GetStreamSize(), 7);
    // Seven header bytes plus (3 + 1) units of 2 bytes make 15.
    EXPECT_EQ(CStr(L"abc").GetStreamSize(), 15);
}

TEST(StrStoredFormTest, RoundTripsAndLeavesStreamAtNextRecord)
{
    const CStr texts[] = {CStr(), CStr(L"AB"), CStr(u"\u00e9\u20AC\U0001F600 \uFFFF"), CStr(L"x")};
    std::stringstream stream;
    for (const CStr& t : texts)
        t.Write(stream);
    // This value follows the last record directly, so it reads back intact only if the reads
    // together consumed exactly what was written.
    WriteLE<std::uint16_t>(stream, 0xBEEF);

    for (const CStr& t : texts) {
        // Starting from other text shows that Read replaces it, also when the record is empty.
        CStr read(L"stale");
        read.Read(stream);
        EXPECT_EQ(read.Text(), t.Text());
    }
    std::uint16_t tail = 0;
    EXPECT_TRUE(ReadLE(stream, tail));
    EXPECT_EQ(tail, 0xBEEF);
}

TEST(StrStoredFormTest, TextEndsAtFirstZeroUnitButWholeCountIsConsumed)
{
    // Byte count 8: 'a', zero, 'b', zero; then a marker byte that must stay unread.
    std::istringstream in(Bytes({0xE0, 0x01, 0x00, 0x08, 0, 0, 0, 'a', 0, 0, 0, 'b', 0, 0, 0, 0x7A}));
    CStr s;
    s.Read(in);
    EXPECT_EQ(s.Text(), u"a");
    EXPECT_EQ(in.get(), 0x7A);
}

TEST(StrStoredFormTest, TextWithoutZeroUnitAndOddByteCount)
{
    // No terminating zero: all units are the text. An odd byte count leaves its
    // last byte out of the text but still consumes it.
    struct Case { std::string bytes; std::u16string text; };
    const Case cases[] = {
        {Bytes({0xE0, 0x01, 0x00, 0x04, 0, 0, 0, 'h', 0, 'i', 0}), u"hi"},
        {Bytes({0xE0, 0x01, 0x00, 0x05, 0, 0, 0, 'h', 0, 'i', 0, 'z'}), u"hi"},
        {Bytes({0xE0, 0x01, 0x00, 0x01, 0, 0, 0, 'z'}), u""},
        {Bytes({0xE0, 0x07, 0x00, 0x04, 0, 0, 0, 'o', 0, 'k', 0}), u"ok"},  // form number not examined
    };
    for (const Case& c : cases) {
        // The Q stands right after the record. Count 5 gives the units h and i and skips z; count
        // 1 gives no unit but still skips its byte.
        std::istringstream in(c.bytes + "Q");
        CStr s;
        s.Read(in);
        EXPECT_EQ(s.Text(), c.text);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(in.get(), 'Q');
    }
}

TEST(StrStoredFormTest, ReadsLegacyForm)
{
    // The legacy count of 3 leaves out the zero that follows the characters, yet that zero is
    // consumed: 4 + 4 + 3 + 1 = 12, with N left unread.
    std::istringstream in(Bytes({0x68, 0x57, 0x76, 0x05, 0x03, 0, 0, 0, 'a', 'b', 'c', 0, 'N'}));
    CStr s;
    s.Read(in);
    EXPECT_EQ(s.Text(), u"abc");
    EXPECT_EQ(in.tellg(), 12);
}

TEST(StrStoredFormTest, LegacyFormIsWindows1252)
{
    // 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this byte tells
    // the two apart.
    std::istringstream in(Bytes({0x68, 0x57, 0x76, 0x05, 0x02, 0, 0, 0, 0x80, 0xE9, 0}));
    CStr s;
    s.Read(in);
    EXPECT_EQ(s.Text(), u"\u20AC\u00E9");
}

TEST(StrStoredFormTest, OtherFourBytesGiveEmptyTextAndAreConsumed)
{
    // An unknown marker is no stream failure: four bytes are taken, the old text goes, and N comes
    // next.
    std::istringstream in(Bytes({0x01, 0x02, 0x03, 0x04, 'N'}));
    CStr s(L"old");
    s.Read(in);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(in.get(), 'N');
}

TEST(StrStoredFormTest, DamagedRecordsFailTheStreamWithoutCrash)
{
    // Each record ends before its form says it should. The huge counts must end in a failed stream
    // too: 0xFFFFFFFF plus the legacy zero would be 0 in 32 bits.
    const std::string cases[] = {
        Bytes({}),                                                      // nothing at all
        Bytes({0xE0, 0x01}),                                            // cut in the form number
        Bytes({0xE0, 0x01, 0x00, 0x0A, 0x00}),                          // cut in the byte count
        Bytes({0xE0, 0x01, 0x00, 0x0A, 0, 0, 0, 'a', 0, 'b'}),          // byte count past the end
        Bytes({0xE0, 0x01, 0x00, 0xF0, 0xFF, 0xFF, 0xFF, 'a', 0, 0, 0}), // huge byte count
        Bytes({0xE0, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}),      // largest byte count
        Bytes({0x68, 0x57, 0x76, 0x05, 0x05, 0, 0, 0, 'a', 'b'}),        // legacy text cut short
        Bytes({0x68, 0x57, 0x76, 0x05, 0xF0, 0xFF, 0xFF, 0xFF, 'a', 0}), // huge legacy count
        Bytes({0x68, 0x57, 0x76, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0}),      // count + 1 would wrap
        Bytes({0x68, 0x57}),                                            // cut marker
    };
    for (const std::string& bytes : cases) {
        std::istringstream in(bytes);
        CStr s(L"old");
        s.Read(in);
        EXPECT_TRUE(in.fail()) << ::testing::PrintToString(bytes);
        EXPECT_TRUE(s.IsEmpty()) << ::testing::PrintToString(bytes);
    }
}

TEST(StrStoredFormTest, ReadAnsiTakesFixedWidthField)
{
    struct Case { std::string bytes; int n; std::u16string text; bool fails; char next; };
    // The width decides how many bytes are consumed, while the text ends at the first zero: the
    // field of 8 gives Name and leaves X. A width of 0 or less consumes nothing but still empties
    // the text; a field cut short fails the stream.
    const Case cases[] = {
        {std::string("Name\0\0\0\0X", 9), 8, u"Name", false, 'X'},
        {std::string("Full\x80X", 6), 5, u"Full\u20AC", false, 'X'},
        {std::string("abcX"), 0, u"", false, 'a'},
        {std::string("abcX"), -3, u"", false, 'a'},
        {std::string("ab"), 51, u"", true, 0},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bytes);
        CStr s(L"old");
        s.ReadAnsi(in, c.n);
        EXPECT_EQ(s.Text(), c.text);
        EXPECT_EQ(in.fail(), c.fails);
        // After a failed read there is no next byte to compare.
        if (!c.fails) {
            EXPECT_EQ(in.get(), c.next);
        }
    }
}

TEST(StrStoredFormTest, RecognisesFormsWithoutConsuming)
{
    // Two bytes are enough to recognise the current form. They are fewer than the legacy marker
    // needs, and that check must still leave the stream unfailed at position 0.
    std::istringstream stored(Bytes({0xE0, 0x01}));
    EXPECT_TRUE(CStr::IsStreamString(stored));
    EXPECT_EQ(stored.tellg(), 0);
    EXPECT_FALSE(CStr::IsLegacyStreamString(stored));
    EXPECT_EQ(stored.tellg(), 0);
    EXPECT_FALSE(stored.fail());

    std::istringstream legacy(Bytes({0x68, 0x57, 0x76, 0x05, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(CStr::IsStreamString(legacy));
    EXPECT_TRUE(CStr::IsLegacyStreamString(legacy));
    EXPECT_EQ(legacy.tellg(), 0);

    std::istringstream plain("Name");
    EXPECT_FALSE(CStr::IsStreamString(plain));
    EXPECT_FALSE(CStr::IsLegacyStreamString(plain));
    EXPECT_EQ(plain.tellg(), 0);
}

}  // namespace VESTRA_TEST_FILE
