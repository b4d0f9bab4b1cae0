// The overlay list: its stored bodies of every version, the edit rules and the
// reflection description.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "reports/model/overlay/OverlayList.h"

namespace VESTRA_TEST_FILE {

namespace {

// A text in the stored form, built by hand: marker 0xE0, form 1, byte count, UTF-16LE
// with its terminator (an empty text has count 0 and no characters).
std::string StoredText(const std::u16string& text)
{
    // The form number takes two bytes, low byte first, so with the four count bytes an empty text
    // comes to 3 + 4 = 7 bytes. The size sums in the tests below build on that 7.
    std::string bytes{'\xE0', '\x01', '\x00'};
    // Counts bytes, not characters, and includes the two-byte terminator: the 11 characters of
    // "/data/A.SMP" give 2 * 11 + 2 = 24.
    const std::uint32_t count = text.empty() ? 0 : static_cast<std::uint32_t>(2 * text.size() + 2);
    // Low byte first, so a count of 24 becomes 18 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
    // An empty text ends after its count; adding the terminator here would make the bytes disagree
    // with the count 0.
    if (text.empty())
        return bytes;
    for (char16_t u : text) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    // These two bytes are already part of the count, so a text of n > 0 characters takes 7 + 2n +
    // 2 bytes in total.
    bytes.append(2, '\0');
    return bytes;
}

// An ASCII text as the list holds it.
CStr Text(const std::string& ascii)
{
    // Widens char by char, which is right for ASCII alone: a byte above 0x7F would not be decoded,
    // and where char is signed it would turn into a 0xFFxx unit.
    return CStr(std::u16string(ascii.begin(), ascii.end()));
}

// The fixed-width field of the older versions: 80 bytes, padded with zeros. A text of 80 or more
// characters would be cut to 80 and leave no zero at the end, so the tests keep theirs short.
std::string AnsiField(const std::string& text)
{
    std::string field = text;
    field.resize(80, '\0');
    return field;
}

// Returns the bytes that Write produces. Several tests compare two lists through this, which
// covers all 50 texts at once but not the title, mode or flags, since those are not stored.
std::string Stored(const OverlayList& list)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_NE(list.Write(out), 0);
    return std::move(out).str();
}

// Returns the result of Read, 0 meaning refused. When asked, it also reports whether the stream
// ended in the failed state; reaching the end of the bytes without a failed read would not count
// as that.
std::uint16_t ReadFrom(OverlayList& list, const std::string& bytes, bool* streamFailed = nullptr)
{
    std::istringstream in(bytes, std::ios::binary);
    const std::uint16_t result = list.Read(in);
    if (streamFailed)
        *streamFailed = in.fail();
    return result;
}

// Every entry holds "keep N" and companion "note N", to see which entries a read touches.
OverlayList Prefilled()
{
    OverlayList list;
    for (int index = 0; index < OverlayList::kMaxOverlays; ++index) {
        list.SetFile(index, Text("keep " + std::to_string(index)));
        list.SetCompanion(index, Text("note " + std::to_string(index)));
    }
    return list;
}

// Installs a selector stand-in for one test and removes it afterwards.
class OverlayEdit : public ::testing::Test {
protected:
    // The runner is set through a free function, not on a list, so it would outlive the test. One
    // of the lambdas captures the fixture by this, which would dangle in the next test if the
    // runner stayed installed.
    void TearDown() override { SetOverlaySelectorRunner({}); }

    // Copy of what the list handed to the runner, kept so that it can be checked after
    // EditOverlays has returned.
    SOverlaySelection seen;
};

}  // namespace

TEST(OverlayList, StartsEmptyWithItsTitleAndFlags)
{
    const OverlayList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetTitle(), CStr(1897u));
    // Without this, the comparison above would also hold if the text resource were missing and
    // both sides were empty.
    EXPECT_FALSE(list.GetTitle().IsEmpty());
    EXPECT_EQ(list.GetSelectorMode(), 0);
    EXPECT_EQ(list.GetSelectorFlags(), 128);
    EXPECT_EQ(list.GetVersion(), 5);
}

// 25 entries of two texts each make 50 empty texts: 1 version byte + 50 * 7 = 351.
TEST(OverlayList, ADefaultListWrites351Bytes)
{
    const OverlayList list;
    std::string expected(1, '\x05');
    for (int entry = 0; entry < 50; ++entry)
        expected += StoredText(u"");
    EXPECT_EQ(list.GetStoredSize(), 351u);
    EXPECT_EQ(Stored(list), expected);
}

// Fixes the order of the current body: the version byte, then for each entry its file followed
// directly by its companion. The first and the last entry are filled so that a shift anywhere
// between them shows up.
TEST(OverlayList, WritesTheCurrentBodyByteExact)
{
    OverlayList list;
    list.SetFile(0, CStr(u"/data/A.SMP"));
    list.SetCompanion(0, CStr(u"first"));
    list.SetFile(24, CStr(u"/data/Z.SMP"));
    std::string expected(1, '\x05');
    expected += StoredText(u"/data/A.SMP") + StoredText(u"first");
    // Entries 1 to 23 are empty but still stored, so an entry's position in the record is its
    // index.
    for (int entry = 1; entry < 24; ++entry)
        expected += StoredText(u"") + StoredText(u"");
    expected += StoredText(u"/data/Z.SMP") + StoredText(u"");
    EXPECT_EQ(Stored(list), expected);
    EXPECT_EQ(list.GetStoredSize(), expected.size());
    // Three of the 50 texts are filled, leaving 47 empty ones. A filled text of n characters takes
    // 2n + 9 bytes, so the sum is 1 + 329 + 31 + 19 + 31 = 411.
    EXPECT_EQ(list.GetStoredSize(), 1 + 47 * 7u + (2 * 11 + 9) + (2 * 5 + 9) + (2 * 11 + 9));

    // Reading the image into a fresh list and writing it again must give the same bytes, which
    // ties the reader to the same layout as the writer.
    OverlayList back;
    ASSERT_NE(ReadFrom(back, expected), 0);
    EXPECT_EQ(Stored(back), expected);
}

// Builds a record for each version from a small table and reads it into a prefilled list. That
// shows both what a version stores and what it leaves alone in the entries it does not reach.
TEST(OverlayList, ReadsEveryOlderVersion)
{
    struct SCase {
        std::uint8_t version;
        // Number of entries the version stores; entries from this index up to 24 are outside its
        // record.
        int entries;
        // True for 80-byte fields, false for the counted UTF-16 form of StoredText.
        bool ansiFiles;
        bool companions;     // stored at all
        bool ansiCompanions;
    };
    // The versions differ in entry count, text form and presence of companions. Version 1 is 1 + 3
    // * 80 = 241 bytes long, version 3 is 1 + 8 * 160 = 1281. Version 4 mixes both forms: its
    // files are fixed fields and its companions counted texts.
    const SCase cases[] = {
        {1, 3, true, false, false},
        {2, 8, true, false, false},
        {3, 8, true, true, true},
        {4, 8, false, true, false},
        {5, 25, false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.version));
        std::string bytes(1, static_cast<char>(c.version));
        // File and companion alternate entry by entry; they are not stored as two separate blocks.
        for (int index = 0; index < c.entries; ++index) {
            const std::string file = "F" + std::to_string(index) + ".SMP";
            const std::string note = "c" + std::to_string(index);
            bytes += c.ansiFiles ? AnsiField(file) : StoredText(std::u16string(file.begin(), file.end()));
            if (c.companions)
                bytes += c.ansiCompanions ? AnsiField(note) : StoredText(std::u16string(note.begin(), note.end()));
        }

        OverlayList list = Prefilled();
        ASSERT_NE(ReadFrom(list, bytes), 0);
        // After a read the member holds the version found in the record, not the current 5.
        EXPECT_EQ(list.GetVersionMember(), c.version);
        for (int index = 0; index < OverlayList::kMaxOverlays; ++index) {
            SCOPED_TRACE(index);
            const std::string number = std::to_string(index);
            if (index < c.entries) {
                EXPECT_EQ(list.GetFile(index), Text("F" + number + ".SMP"));
                // For an entry that the record does store, a missing companion means an empty one:
                // after a version 1 record entry 0 has lost "note 0".
                EXPECT_EQ(list.GetCompanion(index), c.companions ? Text("c" + number) : CStr());
            } else {
                // Entries past the record's count keep their old file and companion, so reading
                // version 1 into a filled list changes entries 0 to 2 and leaves 3 to 24.
                EXPECT_EQ(list.GetFile(index), Text("keep " + number));
                EXPECT_EQ(list.GetCompanion(index), Text("note " + number));
            }
        }
    }
}

// Byte 0xFC must become U+00FC. As UTF-8 that byte would be invalid, so the test tells the two
// decodings apart.
TEST(OverlayList, AnsiFieldsDecodeWindows1252)
{
    std::string bytes(1, '\x02');
    bytes += AnsiField("C:\\Daten\\M\xFC" "ller.SMP");
    for (int index = 1; index < 8; ++index)
        bytes += AnsiField("");
    OverlayList list;
    ASSERT_NE(ReadFrom(list, bytes), 0);
    EXPECT_EQ(list.GetFile(0), CStr(u"C:\\Daten\\M\u00FCller.SMP"));
    // GetFiles skips empty entries, so one name remains although the record held eight fields.
    EXPECT_EQ(list.GetFiles().size(), 1u);
}

// A version the list does not read, or none at all, gives the defaults; the stream
// fails, so the report options around the list stop there.
TEST(OverlayList, VersionZeroNewerOrNoneGivesTheDefaults)
{
    std::string body;
    for (int entry = 0; entry < 50; ++entry)
        body += StoredText(u"x");
    // Adding a char prefixes exactly one byte, also for zero, where a string literal "\x00" would
    // add nothing. The body is complete in the three non-empty cases, so the version byte alone
    // causes the refusal.
    for (const std::string& bytes : {'\x00' + body, '\x06' + body, '\xFF' + body, std::string()}) {
        // The -1 keeps the empty stream apart from version 0 in the trace output.
        SCOPED_TRACE(bytes.empty() ? -1 : static_cast<unsigned char>(bytes[0]));
        OverlayList list = Prefilled();
        // Set to values other than the defaults so that the checks below can tell "kept" from
        // "reset".
        list.SetSelectorMode(2, 7);
        bool failed = false;
        EXPECT_EQ(ReadFrom(list, bytes, &failed), 0);
        EXPECT_TRUE(failed);
        EXPECT_TRUE(list.IsEmpty());
        EXPECT_TRUE(list.GetCompanion(3).IsEmpty());
        // Title, mode and flags are not part of the record.
        EXPECT_EQ(list.GetTitle(), CStr(1897u));
        EXPECT_EQ(list.GetSelectorMode(), 2);
        // The flags are not the plain second argument: 7 gives 15 here, and 0 gives 8 in
        // SetDefaultsEmptiesTheTextsOnly.
        EXPECT_EQ(list.GetSelectorFlags(), 15);
    }
}

// Once an accepted version byte has been read, a read is all or nothing: entries that were
// complete before the cut must not reach the list. This differs from a refused version or an empty
// stream, which both reset the texts.
TEST(OverlayList, ARecordCutShortLeavesTheListUnchanged)
{
    OverlayList source;
    source.SetFile(0, CStr(u"/data/A.SMP"));
    source.SetFile(1, CStr(u"/data/B.SMP"));
    const std::string full = Stored(source);

    // A whole version 1 record, so that the fixed fields are cut as well as the counted texts.
    std::string v1(1, '\x01');
    v1 += AnsiField("a") + AnsiField("b") + AnsiField("c");

    const OverlayList before = Prefilled();
    const std::string beforeBytes = Stored(before);
    for (const std::string& whole : {full, v1}) {
        // The cuts leave the version byte alone, stop inside the first text, stop halfway, and
        // drop the last byte. In the version 1 record that last byte is mere padding, yet the
        // record is still refused.
        for (const std::size_t cut : {std::size_t{1}, std::size_t{5}, whole.size() / 2, whole.size() - 1}) {
            SCOPED_TRACE(cut);
            OverlayList list = Prefilled();
            bool failed = false;
            EXPECT_EQ(ReadFrom(list, whole.substr(0, cut), &failed), 0);
            EXPECT_TRUE(failed);
            EXPECT_EQ(Stored(list), beforeBytes);
        }
    }
}

// Companions at both ends do not count as content, while a file in the last entry does, so the
// check has to reach index 24.
TEST(OverlayList, IsEmptyLooksAtTheFilesOnly)
{
    OverlayList list;
    list.SetCompanion(0, CStr(u"note"));
    list.SetCompanion(24, CStr(u"note"));
    EXPECT_TRUE(list.IsEmpty());
    list.SetFile(24, CStr(u"/data/Z.SMP"));
    EXPECT_FALSE(list.IsEmpty());
}

// The stored form holds no mode or flags, so those two need their own checks after the byte
// comparison.
TEST(OverlayList, SetDefaultsEmptiesTheTextsOnly)
{
    OverlayList list = Prefilled();
    list.SetSelectorMode(5, 0);
    list.SetDefaults();
    EXPECT_EQ(Stored(list), Stored(OverlayList()));
    EXPECT_EQ(list.GetSelectorMode(), 5);
    EXPECT_EQ(list.GetSelectorFlags(), 8);
}

TEST_F(OverlayEdit, HandsTheFilledEntriesAndSettingsToTheSelector)
{
    // Returning false stands for a cancelled selection; the copy in seen is what the test is
    // after.
    SetOverlaySelectorRunner([this](SOverlaySelection& selection) {
        seen = selection;
        return false;
    });
    OverlayList list;
    // Filled out of order and with a gap at index 1: the selector must receive the files in index
    // order, with the empty entry left out.
    list.SetFile(2, CStr(u"/data/B.SMP"));
    list.SetFile(0, CStr(u"/data/A.SMP"));
    list.SetSelectorMode(2, 7);
    EXPECT_FALSE(list.EditOverlays());
    EXPECT_EQ(seen.title, CStr(1897u));
    EXPECT_EQ(seen.files, (std::vector<CStr>{CStr(u"/data/A.SMP"), CStr(u"/data/B.SMP")}));
    EXPECT_EQ(seen.mode, 2);
    EXPECT_EQ(seen.flags, 15);
    // Equals the number of entries, so the selector is told the limit that the list applies itself
    // when it takes over the files.
    EXPECT_EQ(seen.maximumCount, 25u);
}

// The runner changes the selection and then cancels. The list may therefore take the files over
// only after a true result.
TEST_F(OverlayEdit, CancellingLeavesEverythingUnchanged)
{
    SetOverlaySelectorRunner([](SOverlaySelection& selection) {
        selection.files.assign(3, CStr(u"/data/other.SMP"));
        return false;
    });
    OverlayList list = Prefilled();
    const std::string before = Stored(list);
    EXPECT_FALSE(list.EditOverlays());
    EXPECT_EQ(Stored(list), before);
}

// Installs no runner, so it depends on TearDown having removed the one of an earlier test.
// EditOverlays then reports false, just as for a cancelled selection.
TEST_F(OverlayEdit, WithoutASelectorNothingChanges)
{
    OverlayList list = Prefilled();
    const std::string before = Stored(list);
    EXPECT_FALSE(list.EditOverlays());
    EXPECT_EQ(Stored(list), before);
}

// The chosen files fill the entries from index 0 and the rest are emptied. The companions go even
// for entries 0 and 1, since otherwise "note 0" would stand beside a file it was not set for.
TEST_F(OverlayEdit, AcceptingReplacesTheFilesAndEmptiesTheCompanions)
{
    SetOverlaySelectorRunner([](SOverlaySelection& selection) {
        selection.files = {CStr(u"/data/X.SMP"), CStr(u"/data/Y.SMP")};
        return true;
    });
    OverlayList list = Prefilled();
    EXPECT_TRUE(list.EditOverlays());
    EXPECT_EQ(list.GetFiles(), (std::vector<CStr>{CStr(u"/data/X.SMP"), CStr(u"/data/Y.SMP")}));
    for (int index = 0; index < OverlayList::kMaxOverlays; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(list.GetCompanion(index).IsEmpty());
        if (index >= 2) {
            EXPECT_TRUE(list.GetFile(index).IsEmpty());
        }
    }
}

// A runner can return more files than maximumCount. The list takes S0 to S24, drops S25 to S29 and
// still reports the edit as accepted.
TEST_F(OverlayEdit, ThirtyChosenFilesKeepTheFirst25)
{
    SetOverlaySelectorRunner([](SOverlaySelection& selection) {
        selection.files.clear();
        for (int index = 0; index < 30; ++index)
            selection.files.push_back(Text("/data/S" + std::to_string(index) + ".SMP"));
        return true;
    });
    OverlayList list;
    EXPECT_TRUE(list.EditOverlays());
    const std::vector<CStr> files = list.GetFiles();
    ASSERT_EQ(files.size(), 25u);
    EXPECT_EQ(files.front(), CStr(u"/data/S0.SMP"));
    EXPECT_EQ(files.back(), CStr(u"/data/S24.SMP"));
}

// The description shows two groups, files first and companions second.
TEST(OverlayListDescription, ListsTheFilesAndTheCompanionTexts)
{
    RegisterOverlayListDescription();
    RegisterOverlayListDescription();  // a second call changes nothing
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(OverlayList))).name(), CStr(3559u));

    OverlayList list;
    list.SetFile(1, CStr(u"/data/B.SMP"));
    list.SetCompanion(24, CStr(u"last"));
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(list);
    ASSERT_EQ(tree.members.size(), 2u);
    EXPECT_EQ(tree.members[0].label, CStr(3563u));
    EXPECT_EQ(tree.members[1].label, CStr(3531u));
    // Both groups have all 25 places, empty ones included, so a member's index equals the entry
    // index. GetFiles differs here: it would return one file for this list.
    ASSERT_EQ(tree.members[0].members.size(), 25u);
    ASSERT_EQ(tree.members[1].members.size(), 25u);
    EXPECT_EQ(tree.members[0].members[1].value, CStr(u"/data/B.SMP"));
    EXPECT_EQ(tree.members[1].members[24].value, CStr(u"last"));
}

}  // namespace VESTRA_TEST_FILE
