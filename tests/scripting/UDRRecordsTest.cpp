// The stored forms of the user-defined report: a configuration, the script list and the
// report type's body, against bytes built here by hand; cut and oversized records.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRConfig.h"
#include "scripting/udr/UDRScripts.h"
#include "scripting/udr/UDRState.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = std::string;

// Appends the value low byte first, whatever the byte order of the machine: 259 (0x103) becomes 03
// 01 00 00.
void Put32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The stored text form: marker E0, form 1, u32 byte count with the terminating zero,
// UTF-16LE units and the zero; an empty text has count 0 and nothing after it.
Bytes Text(std::u16string_view text)
{
    // The length is given because the literal ends in a zero byte. Built from the pointer alone,
    // the string would stop after two bytes.
    Bytes out("\xE0\x01\x00", 3);
    if (text.empty()) {
        Put32(out, 0);
        return out;
    }
    // The count is in bytes and includes the two-byte zero: "Pores" gives 2 * 5 + 2 = 12. With the
    // 7 bytes before it, the whole text takes 19.
    Put32(out, static_cast<std::uint32_t>(2 * text.size() + 2));
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    out.append(2, '\0');
    return out;
}

// Writes the record and also checks that GetStoredSize promises exactly the bytes written, so each
// test that calls it covers both. EXPECT is used because an ASSERT cannot stand in a function that
// returns a value.
template <class Record>
Bytes Image(const Record& record)
{
    std::ostringstream out;
    EXPECT_NE(record.Write(out), 0);
    EXPECT_EQ(out.str().size(), record.GetStoredSize());
    return out.str();
}

// Answers just whether Read succeeded. Bytes left over after the record are not noticed here, so
// tests that care write the record again and compare.
template <class Record>
bool ReadImage(Record& record, const Bytes& bytes)
{
    std::istringstream in(bytes);
    return record.Read(in) != 0;
}

// The explicit length keeps the zero bytes inside the literal. The 49 bytes are 11 for the fields
// before the title, 19 for the stored text "Pores" and 19 for the range.
const Bytes kPoresConfig(
    "\x01\x01\x00\x00\x00\x01\x00\x03\x00\x00\x00\xE0\x01\x00\x0C\x00\x00\x00\x50\x00\x6F\x00\x72\x00\x65\x00\x73"
    "\x00\x00\x00\x02\x9A\x99\x99\x99\x99\x99\xA9\x3F\x33\x33\x33\x33\x33\x33\xD3\x3F\x01\x00",
    49);

// Scripts 1 "A" and 2 "Pores", next id 3, in version 2 (with flags) or version 1.
Bytes TwoScripts(int version)
{
    // The layout is a version byte, the count, the next id, and then for each script its id, name,
    // text and, from version 2 on, a flag. Both versions come from one function, so they differ in
    // the version byte and the flags alone.
    Bytes out(1, static_cast<char>(version));
    Put32(out, 2);
    Put32(out, 3);
    Put32(out, 1);
    out += Text(u"A") + Text(u"x=1\r\n");
    if (version >= 2)
        Put32(out, 1);
    Put32(out, 2);
    out += Text(u"Pores") + Text(u"print(1)\r\n");
    if (version >= 2)
        Put32(out, 1);
    return out;
}

// The same content as TwoScripts, made through AddScript, so the ids 1 and 2 and the next id 3
// come from the list itself.
CUDRScripts FilledList()
{
    CUDRScripts list(10);
    list.AddScript(CStr(u"A"), CStr(u"x=1\r\n"));
    list.AddScript(CStr(u"Pores"), CStr(u"print(1)\r\n"));
    return list;
}

const Bytes kEmptyList("\x02\x00\x00\x00\x00\x01\x00\x00\x00", 9);

}  // namespace

TEST(UDRConfigRecord, WritesTheFixtureAndReadsItBack)
{
    NGasAds::SUDRConfig config;
    config.enabled = 1;
    config.overlays = 1;
    config.scriptId = 3;
    config.title = CStr(u"Pores");
    config.range.Set(0.05, 0.30, 1);
    EXPECT_EQ(Image(config), kPoresConfig);

    NGasAds::SUDRConfig back;
    ASSERT_TRUE(ReadImage(back, kPoresConfig));
    EXPECT_EQ(back.enabled, 1);
    EXPECT_EQ(back.overlays, 1);
    EXPECT_EQ(back.scriptId, 3);
    EXPECT_EQ(back.title, CStr(u"Pores"));
    // The bounds are compared exactly, without a tolerance, because the stored form has to bring
    // back the same doubles.
    EXPECT_EQ(back.range.GetMin(), 0.05);
    EXPECT_EQ(back.range.GetMax(), 0.30);
    EXPECT_EQ(back.range.IsRelative(), 1);
}

TEST(UDRConfigRecord, ResetStoresZerosTheDefaultTitleAndTheDefaultRange)
{
    NGasAds::SUDRConfig config;
    // Set first so that the reset has something to undo; on a fresh configuration a SetDefaults
    // that did nothing would pass unnoticed.
    config.enabled = 1;
    config.SetDefaults();
    const CStr title(NGasAds::SUDRConfig::kDefaultTitleText);
    ASSERT_FALSE(title.IsEmpty());
    Bytes expected("\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 11);
    expected += Text(title.Text());
    expected += Bytes("\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xF0\x3F\x01\x00", 19);
    EXPECT_EQ(Image(config), expected);
    // The size is summed from its parts, so it follows the length of the default title.
    EXPECT_EQ(config.GetStoredSize(), 11 + static_cast<std::size_t>(title.GetStreamSize()) + 19);
    NGasAds::SUDRConfig back;
    ASSERT_TRUE(ReadImage(back, expected));
    EXPECT_TRUE(back.HasDefaultTitle());
}

TEST(UDRConfigRecord, TheSelectedFlagIsNeverStored)
{
    NGasAds::SUDRConfig config;
    config.selected = 1;
    const Bytes image = Image(config);
    NGasAds::SUDRConfig back;
    // The target starts with the flag set, so the test tells a Read that clears it from one that
    // leaves it alone.
    back.selected = 1;
    ASSERT_TRUE(ReadImage(back, image));
    EXPECT_EQ(back.selected, 0);
}

TEST(UDRScriptList, StoresVersionTwoAndReadsVersionOne)
{
    const CUDRScripts list = FilledList();
    const Bytes image = Image(list);
    // The sizes add up as 9 bytes of head, 4 + 11 + 19 = 34 for "A" and 4 + 19 + 29 = 52 for
    // "Pores", which is 95 in version 1. Two flags of 4 bytes bring version 2 to 103.
    EXPECT_EQ(image.size(), 103u);
    EXPECT_EQ(image, TwoScripts(2));

    const Bytes old = TwoScripts(1);
    ASSERT_EQ(old.size(), 95u);
    CUDRScripts back(10);
    ASSERT_TRUE(ReadImage(back, old));
    ASSERT_EQ(back.GetCount(), 2);
    // Version 1 has no flags, so reading it sets them to 1. That is why writing the list again
    // gives the same bytes as a list filled by AddScript.
    for (const SUDRScriptEntry& entry : back.GetScripts())
        EXPECT_EQ(entry.flag, 1);
    EXPECT_EQ(back.GetNextId(), 3);
    EXPECT_EQ(Image(back), TwoScripts(2));
}

TEST(UDRScriptList, TheEmptyListIsNineBytes)
{
    // The capacity of 10 is not part of the stored form: the nine bytes are the version, a count
    // of 0 and a next id of 1.
    EXPECT_EQ(Image(CUDRScripts(10)), kEmptyList);
}

TEST(UDRScriptList, DescribesEachScriptWithTheCrcOfItsStoredText)
{
    const std::vector<CStr> texts = FilledList().DescribeScripts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], CStr(u"[1] A (CF3E)"));
    EXPECT_EQ(texts[1], CStr(u"[2] Pores (743A)"));
}

TEST(UDRScriptList, IdsAreNeverGivenTwiceAndTheCapacityHolds)
{
    CUDRScripts list(10);
    // All ten scripts share one name and one text, so duplicates are accepted and the id alone
    // tells scripts apart.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(list.AddScript(CStr(u"s"), CStr(u"t")), i);
    // An id of 0 means the script was refused. The refusal uses up no id, as the next successful
    // add gets 11 and not 12.
    EXPECT_EQ(list.AddScript(CStr(u"eleventh"), CStr(u"t")), 0);
    EXPECT_FALSE(list.RemoveScript(0));
    // Removing a script makes room under the capacity but does not release its id, so a
    // configuration that still holds 3 cannot end up running a different script.
    EXPECT_TRUE(list.RemoveScript(3));
    EXPECT_FALSE(list.RemoveScript(3));
    EXPECT_FALSE(list.HasScript(3));
    EXPECT_EQ(list.AddScript(CStr(u"new"), CStr(u"t")), 11);
    EXPECT_EQ(list.GetScriptName(11), CStr(u"new"));
    // An unknown id gives an empty text or name rather than a failure.
    EXPECT_TRUE(list.GetScriptText(3).IsEmpty());
    EXPECT_TRUE(list.GetScriptName(0).IsEmpty());
}

TEST(UDRScriptList, FindsReportKeysBetweenEitherQuote)
{
    CUDRScripts list(10);
    const std::int32_t single = list.AddScript(CStr(u"a"), CStr(u"r = orx.report('bet')\r\n"));
    const std::int32_t both = list.AddScript(CStr(u"b"), CStr(u"r = orx.report(\"tplot\")\r\n"));
    const std::int32_t bare = list.AddScript(CStr(u"c"), CStr(u"bet = 1\r\n"));
    // A key counts when a quote stands directly on both sides. So 'bet' is found, while "be" fails
    // for want of a closing quote after it, and the bare variable bet fails for having no quotes
    // at all.
    EXPECT_TRUE(list.ScriptMentionsKey(single, CStr(u"bet")));
    EXPECT_TRUE(list.ScriptMentionsKey(both, CStr(u"tplot")));
    EXPECT_FALSE(list.ScriptMentionsKey(bare, CStr(u"bet")));
    EXPECT_FALSE(list.ScriptMentionsKey(single, CStr(u"be")));
    EXPECT_FALSE(list.ScriptMentionsKey(99, CStr(u"bet")));
}

TEST(UDRScriptList, ACountTheBytesLeftCannotHoldFailsBeforeReading)
{
    Bytes huge("\x02", 1);
    // The count claims 4294967295 scripts while 64 bytes follow the head. A version 2 script takes
    // at least 4 + 7 + 7 + 4 = 22 bytes, so those bytes could hold two at most.
    Put32(huge, 0xFFFFFFFFu);
    Put32(huge, 5);
    huge += Bytes(64, '\0');
    // The list is filled beforehand to show that a failed read empties it. The next id goes back
    // to 1, neither kept at 3 nor taken as 5 from the record.
    CUDRScripts list = FilledList();
    EXPECT_FALSE(ReadImage(list, huge));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetNextId(), 1);
}

namespace {

std::unique_ptr<NGasAds::CUDRType> MakeType()
{
    return std::make_unique<NGasAds::CUDRType>(static_cast<CCoordSubset*>(nullptr), 0);
}

// These bytes come from Write itself and not from a literal. The UDRConfigRecord tests check them
// by hand, so the type tests below can concentrate on order and framing.
Bytes DefaultConfig()
{
    return Image(NGasAds::SUDRConfig());
}

}  // namespace

TEST(UDRTypeRecord, TheBodyIsTheFiveConfigurationsThenTheList)
{
    auto type = MakeType();
    EXPECT_EQ(type->GetReportNumber(), 124);
    EXPECT_EQ(type->GetBlockId(), 339);
    EXPECT_EQ(type->GetTypeName(), CStr(u"GasLibUserDefReportType"));
    Bytes expected("\x02", 1);
    for (int i = 0; i < 5; ++i)
        expected += DefaultConfig();
    expected += kEmptyList;
    EXPECT_EQ(Image(*type), expected);

    // Configuration 2 holds the Pores configuration and the list two scripts.
    Bytes filled("\x02", 1);
    // The one configuration that differs sits in the middle, so a shifted or reversed order would
    // show. Its script id is 3 while the list holds 1 and 2: reading keeps the id as stored and
    // does not check it against the list.
    filled += DefaultConfig() + DefaultConfig() + kPoresConfig + DefaultConfig() + DefaultConfig() + TwoScripts(2);
    ASSERT_TRUE(ReadImage(*type, filled));
    const SUDRGasAdsState& state = type->GetGasAdsState();
    EXPECT_EQ(state.configs[2]->title, CStr(u"Pores"));
    EXPECT_EQ(state.configs[2]->scriptId, 3);
    EXPECT_EQ(state.scripts->GetCount(), 2);
    EXPECT_EQ(type->GetConfigTitle(2), CStr(u"Pores"));
    EXPECT_EQ(type->GetInteractivePageName(2), CStr(u"Pores"));
    EXPECT_EQ(Image(*type), filled);
}

TEST(UDRTypeRecord, VersionOneFirstSkipsTheLegacyTitles)
{
    Bytes old("\x01", 1);
    // The two texts and the eight bytes after them are skipped. Those bytes are not zero, so a
    // reader that started too early would not find a valid configuration by chance.
    old += Text(u"Title one") + Text(u"Title two") + Bytes(8, '\x07');
    // The script list carries its own version byte, separate from that of the body, so an old body
    // is tested here with an old list.
    old += kPoresConfig + DefaultConfig() + DefaultConfig() + DefaultConfig() + DefaultConfig() + TwoScripts(1);
    auto type = MakeType();
    ASSERT_TRUE(ReadImage(*type, old));
    EXPECT_EQ(type->GetGasAdsState().configs[0]->title, CStr(u"Pores"));
    EXPECT_EQ(type->GetGasAdsState().scripts->GetScriptName(2), CStr(u"Pores"));
    // Written again it is version 2, without the titles.
    Bytes current("\x02", 1);
    current += kPoresConfig + DefaultConfig() + DefaultConfig() + DefaultConfig() + DefaultConfig() + TwoScripts(2);
    EXPECT_EQ(Image(*type), current);
}

TEST(UDRTypeRecord, ARecordCutAnywhereFailsWithTheDefaults)
{
    Bytes filled("\x02", 1);
    filled += kPoresConfig + DefaultConfig() + DefaultConfig() + DefaultConfig() + DefaultConfig() + TwoScripts(2);
    const Bytes defaults = Image(*MakeType());
    // Tries every prefix from no bytes to one byte short of the whole. From a cut of 50 on, the
    // first configuration has been read completely before the failure, so it has to be put back to
    // its defaults as well. A fresh type in each round keeps one cut from hiding the result of
    // another.
    for (std::size_t cut = 0; cut < filled.size(); ++cut) {
        auto type = MakeType();
        EXPECT_FALSE(ReadImage(*type, filled.substr(0, cut))) << cut;
        EXPECT_EQ(Image(*type), defaults) << cut;
    }
}

TEST(UDRTypeRecord, ConfigurationTitlesOutsideTheFiveAreTheDefaultTitle)
{
    auto type = MakeType();
    // Both sides are tried: 5 is one past the last index and -1 is before the first.
    EXPECT_EQ(type->GetConfigTitle(5), CStr(NGasAds::SUDRConfig::kDefaultTitleText));
    EXPECT_EQ(type->GetConfigTitle(-1), CStr(NGasAds::SUDRConfig::kDefaultTitleText));
    EXPECT_EQ(type->GetInteractivePageCount(), 5);
}

// The sample window offers a page for each configuration that runs a script, under the
// configuration's title; one left with the default title is named by its number.
TEST(UDRTypeRecord, OnlyEnabledConfigurationsOfferAPageNamedByTitleOrNumber)
{
    Bytes filled("\x02", 1);
    filled += DefaultConfig() + DefaultConfig() + kPoresConfig + DefaultConfig() + DefaultConfig() + TwoScripts(2);
    auto type = MakeType();
    ASSERT_TRUE(ReadImage(*type, filled));
    SUDRGasAdsState& state = type->GetGasAdsState();
    // The last configuration is enabled but keeps the default title, which is the case where the
    // page name falls back to the number.
    state.configs[4]->enabled = 1;
    state.configs[4]->scriptId = 1;
    // The number in a name is the index plus one, so index 4 is "configuration 5". A name is given
    // for disabled configurations too; whether a page is offered is a separate answer.
    const std::vector<std::pair<bool, std::u16string>> expected{
        {false, u"User-Defined Report, configuration 1"}, {false, u"User-Defined Report, configuration 2"},
        {true, u"Pores"}, {false, u"User-Defined Report, configuration 4"},
        {true, u"User-Defined Report, configuration 5"}};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(type->OffersInteractivePage(index), expected[static_cast<std::size_t>(index)].first) << index;
        EXPECT_EQ(type->GetInteractivePageName(index), CStr(expected[static_cast<std::size_t>(index)].second))
            << index;
    }
    EXPECT_FALSE(type->OffersInteractivePage(-1));
    EXPECT_FALSE(type->OffersInteractivePage(5));
    // Outside the five there is no number to add, so the plain default title is returned.
    EXPECT_EQ(type->GetInteractivePageName(5), CStr(NGasAds::SUDRConfig::kDefaultTitleText));
}

}  // namespace VESTRA_TEST_FILE
