/*
 * Pins down the stored form of the log view settings by building records byte by byte and
 * comparing them with what the settings object writes and reads. A record is a version byte, the
 * report destination, a run of 16-bit flags and, in version 4, the filter text. Helpers at the top
 * assemble such records for a chosen version, and ReadFlags passes them to Read. The last tests
 * cover the name of the settings file and a round trip through the file manager.
 */
#include "logs/view/InstLogViewSettings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "storage/manager/FileManager.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Low byte first, whatever the byte order of the machine running the test.
std::string U16(std::uint16_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// The stored form of a text: 0xE0, u16 1, u32 byte count (0 when empty), UTF-16LE with a 0.
std::string StoredText(const std::string& ascii)
{
    // The length 3 is given because the literal contains a zero byte, at which a plain C string
    // would end.
    std::string bytes("\xE0\x01\x00", 3);
    // The count covers the two-byte terminator: "5,7" gives 3 * 2 + 2 = 8. With the 7 bytes of
    // header the stored text takes 15 bytes, while an empty text is the header alone.
    const std::uint32_t count = ascii.empty() ? 0 : static_cast<std::uint32_t>(ascii.size() * 2 + 2);
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((count >> (8 * i)) & 0xFF);
    if (!ascii.empty()) {
        // A zero high byte is right for ASCII only, so the texts passed in must stay ASCII.
        for (const char c : ascii)
            bytes += std::string{c, '\0'};
        bytes += std::string(2, '\0');
    }
    return bytes;
}

// A destination that differs from the defaults, as its own record stores it.
CReportDest Printer()
{
    CReportDest destination;
    destination.SetDestination(kDestinationPrinter);
    destination.SetCopies(3);
    return destination;
}

// Taken from the destination's own Write, so these tests depend on where the destination sits in
// the record and not on its inner layout.
std::string DestinationBytes()
{
    std::ostringstream out(std::ios::binary);
    Printer().Write(out);
    return out.str();
}

// Writes just the flags it is given and does not check their number against the version; the
// caller must match them.
std::string Record(std::uint8_t version, std::initializer_list<std::uint16_t> flags, const std::string& tail)
{
    std::string bytes(1, static_cast<char>(version));
    bytes += DestinationBytes();
    for (const std::uint16_t flag : flags)
        bytes += U16(flag);
    return bytes + tail;
}

// Returns the flags even when Read fails, since the tests for damaged records need to see the
// defaults that are then in place.
CInstLogViewSettings::Flags ReadFlags(const std::string& bytes, CInstLogViewSettings& settings, bool& ok)
{
    std::istringstream in(bytes, std::ios::binary);
    ok = settings.Read(in) != 0;
    return settings.GetFlags();
}

}  // namespace

TEST(InstLogViewSettingsTest, VersionFourIsTheDestinationSixFlagsAndTheFilterText)
{
    CInstLogViewSettings settings(nullptr);
    settings.GetDestination() = Printer();
    settings.GetFlags() = {1, 0, 1, 0, 0, 1};
    settings.GetFilterText() = CStr(u"5,7");
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(settings.Write(out));
    EXPECT_EQ(out.str(), Record(4, {1, 0, 1, 0, 0, 1}, StoredText("5,7")));
    EXPECT_EQ(settings.GetStoredSize(), out.str().size());
    // 28 is 1 version byte, 12 bytes for six flags and 15 for the text "5,7". Without the text its
    // part shrinks to 7 bytes, which gives the 20 below.
    EXPECT_EQ(settings.GetStoredSize(), Printer().GetStoredSize() + 28);
    settings.GetFilterText().Empty();
    EXPECT_EQ(settings.GetStoredSize(), Printer().GetStoredSize() + 20);
}

TEST(InstLogViewSettingsTest, ReadsVersionFourBack)
{
    CInstLogViewSettings settings(nullptr);
    bool ok = false;
    const auto flags = ReadFlags(Record(4, {0, 1, 0, 1, 0, 1}, StoredText("regex:1[0-9]")), settings, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(flags, (CInstLogViewSettings::Flags{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(settings.GetFilterText(), CStr(u"regex:1[0-9]"));
    EXPECT_TRUE(settings.GetDestination() == Printer());
}

// Versions 0 and 1 hold three flags, version 2 four and version 3 five. Flags a record lacks
// become 0, not the default 1 that a failed read gives.
TEST(InstLogViewSettingsTest, OlderVersionsReadFewerFlagsAndNoText)
{
    const struct {
        std::uint8_t version;
        std::initializer_list<std::uint16_t> stored;
        CInstLogViewSettings::Flags expected;
    } cases[] = {
        {0, {1, 1, 1}, {1, 1, 1, 0, 0, 0}},
        {1, {1, 0, 1}, {1, 0, 1, 0, 0, 0}},
        {2, {1, 1, 0, 1}, {1, 1, 0, 1, 0, 0}},
        {3, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        CInstLogViewSettings settings(nullptr);
        // Set beforehand to show that reading a record without a text clears the old one.
        settings.GetFilterText() = CStr(u"left over");
        bool ok = false;
        EXPECT_EQ(ReadFlags(Record(c.version, c.stored, ""), settings, ok), c.expected) << int(c.version);
        EXPECT_TRUE(ok) << int(c.version);
        EXPECT_TRUE(settings.GetFilterText().IsEmpty());
        EXPECT_TRUE(settings.GetDestination() == Printer());
    }
}

// Tries every proper prefix of a valid record, from no bytes up to one byte short. Most stored
// flags are 0 and the destination is not the default one, so values kept from a partial read would
// differ from the expected defaults.
TEST(InstLogViewSettingsTest, ARecordCutAnywhereGivesTheDefaults)
{
    const std::string whole = Record(4, {0, 0, 1, 0, 0, 0}, StoredText("8,12"));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        CInstLogViewSettings settings(nullptr);
        bool ok = true;
        const auto flags = ReadFlags(whole.substr(0, length), settings, ok);
        EXPECT_FALSE(ok) << length;
        EXPECT_EQ(flags, (CInstLogViewSettings::Flags{1, 1, 1, 1, 1, 1})) << length;
        EXPECT_TRUE(settings.GetFilterText().IsEmpty()) << length;
        EXPECT_TRUE(settings.GetDestination() == CReportDest()) << length;
    }
}

// The record is complete and laid out like version 4, so the version byte alone makes the read
// fail.
TEST(InstLogViewSettingsTest, ANewerVersionGivesTheDefaults)
{
    CInstLogViewSettings settings(nullptr);
    bool ok = true;
    const auto flags = ReadFlags(Record(5, {0, 0, 0, 0, 0, 0}, StoredText("")), settings, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(flags, (CInstLogViewSettings::Flags{1, 1, 1, 1, 1, 1}));
}

TEST(InstLogViewSettingsTest, TheSettingsFileIsTheSerialNumberWithSstInTheUnitsFolder)
{
    TempFolder folder;
    const eventlog_test::FakeUnit unit(folder.Path(), "DEM123");
    EXPECT_EQ(CInstLogViewSettings::SettingsFileOf(unit).GetFullPath(),
              CStr::FromUtf8((folder / "DEM123.sst").string()));
}

TEST(InstLogViewSettingsTest, StoredInBlock1020OfTheFileAndReadBack)
{
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    const CFileSpec file(CStr::FromUtf8((folder / "SN1.sst").string()));
    {
        // This object is gone at the end of the block, before a second one opens the same file, so
        // the values compared below had to pass through Store.
        CInstLogViewSettings settings(&manager, file);
        settings.Open();
        ASSERT_TRUE(settings.IsOpen());
        settings.GetFlags() = {0, 1, 1, 0, 0, 1};
        settings.GetFilterText() = CStr(u"1*");
        ASSERT_TRUE(settings.Store());
    }
    CInstLogViewSettings read(&manager, file);
    read.Open();
    ASSERT_TRUE(read.IsOpen());
    EXPECT_EQ(read.GetFlags(), (CInstLogViewSettings::Flags{0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(read.GetFilterText(), CStr(u"1*"));
    EXPECT_EQ(read.GetBlockId(), 1020);
}

}  // namespace VESTRA_TEST_FILE
