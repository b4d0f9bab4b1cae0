// The summary's pass/fail test: its body in both versions byte for byte, the limits'
// formatters by item, the item labels and captions, the limit quantity.
#include "reports/fits/SummaryPassFail.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/data/TypeRegistry.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/SummaryItems.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = CLittleEndianBytes;

// A result other than 0 means the body was written. The check does not stop the test, so the bytes
// are still returned and a comparison can show how far the writing got.
std::string Body(const CSummaryPassFail& test)
{
    std::ostringstream out;
    EXPECT_NE(test.WriteBody(out), 0);
    return out.str();
}

// Reading counts as done only if the call reports success and the stream has not failed, so a body
// that ends too early is caught by either sign.
bool ReadBodyFrom(CSummaryPassFail& test, const std::string& bytes)
{
    std::istringstream in(bytes);
    return test.ReadBody(in) != 0 && !in.fail();
}

// The body up to the texts.
Bytes Head(std::uint8_t version, std::uint16_t on, std::uint16_t item, std::uint16_t lowerOn,
           std::uint16_t upperOn, double ads, double des, double lower, double upper)
{
    // These fields take 41 bytes: 1 for the version, 4 * 2 for the switches and the item, 4 * 8
    // for the two pressures and the two limits. The sizes in the tests below build on this number.
    Bytes b;
    b.U8(version).U16(on).U16(item).U16(lowerOn).U16(upperOn).F64(ads).F64(des).F64(lower).F64(upper);
    return b;
}

// An empty text takes 7 bytes, so the body has 41 + 7 + 7 = 55. A text with n characters takes 9 +
// 2 * n, which means the formula for filled texts does not hold at n = 0.
TEST(SummaryPassFail, DefaultBodyIs55Bytes)
{
    CSummaryPassFail test;
    test.SetDefaults();
    Bytes expected = Head(2, 0, 0, 0, 0, 0.3, 0.3, 0.0, 0.0);
    expected.Text(u"").Text(u"");
    EXPECT_EQ(expected.Size(), 55u);
    EXPECT_EQ(test.GetStoredSize(), 55u);
    EXPECT_EQ(Body(test), expected.Str());
    // Setting the defaults does not give the limits the formatter of item 0, which would be the
    // surface area's. They keep the generic one they were built with until the formatters are set
    // by item or a body is read.
    EXPECT_EQ(&test.lowerLimit.GetFormatter(), &DGeneric::StaticFormatter());
    EXPECT_EQ(&test.upperLimit.GetFormatter(), &DGeneric::StaticFormatter());
}

// The order differs between the two pairs: the lower switch and the lower limit come before the
// upper ones, but the upper message comes before the lower. The fields have values of their own,
// such as pressures 0.25 and 0.4, so a swapped pair changes the bytes.
TEST(SummaryPassFail, WrittenBodyPutsLowerLimitFirstAndUpperMessageFirst)
{
    CSummaryPassFail test;
    test.testOn = 1;
    test.item = CSummaryPassFail::SinglePointAdsorptionVolume;
    test.lowerOn = 1;
    test.adsorptionPressure = 0.25;
    test.desorptionPressure = 0.4;
    test.lowerLimit.SetRawValue(0.5);
    test.upperLimit.SetRawValue(1.5);
    test.upperMessage = CStr(u"too big");
    test.lowerMessage = CStr(u"lo");
    Bytes expected = Head(2, 1, 7, 1, 0, 0.25, 0.4, 0.5, 1.5);
    expected.Text(u"too big").Text(u"lo");
    // 41 + (9 + 2 * 7) + (9 + 2 * 2)
    EXPECT_EQ(test.GetStoredSize(), 77u);
    EXPECT_EQ(expected.Size(), 77u);
    EXPECT_EQ(Body(test), expected.Str());
}

TEST(SummaryPassFail, ReadsBothVersionsAndTakesTheItemsFormatter)
{
    // Versions 0 and 1 have texts of a fixed 80 bytes, so 41 + 2 * 80 = 201. From version 2 on the
    // length varies: five letters take 9 + 2 * 5 = 19 bytes. Version 3 is read like version 2, and
    // item 40, which lies past the items, is kept as a number with the generic formatter.
    const struct {
        std::uint8_t version;
        std::uint16_t item;
        TFormatter<double>* formatter;
        std::size_t size;
    } cases[] = {
        {2, 7, &DPoreVolume::StaticFormatter(), 41 + 2 * 19},
        {1, 7, &DPoreVolume::StaticFormatter(), 201},
        {0, 1, &DSurfaceArea::StaticFormatter(), 201},
        {3, 12, &DPoreWidth3::StaticFormatter(), 41 + 2 * 19},
        {2, 15, &DNanoparticleSize::StaticFormatter(), 41 + 2 * 19},
        {2, 19, &DMonolayerCapacity::StaticFormatter(), 41 + 2 * 19},
        {2, 24, &DPoreWidth3::StaticFormatter(), 41 + 2 * 19},
        {2, 40, &DGeneric::StaticFormatter(), 41 + 2 * 19},
    };
    for (const auto& c : cases) {
        Bytes b = Head(c.version, 1, c.item, 1, 1, 0.2, 0.35, 12.5, 99.25);
        if (c.version >= 2)
            b.Text(u"upper").Text(u"lower");
        else
            b.Ansi("upper", 80).Ansi("lower", 80);
        // Checks the bytes built here before they are read, so a slip in the test data is not
        // taken for an error in the reader.
        ASSERT_EQ(b.Size(), c.size);
        CSummaryPassFail test;
        ASSERT_TRUE(ReadBodyFrom(test, b.Str())) << int(c.version);
        EXPECT_EQ(test.testOn, 1);
        EXPECT_EQ(test.item, c.item);
        EXPECT_EQ(test.lowerOn, 1);
        EXPECT_EQ(test.upperOn, 1);
        EXPECT_EQ(test.adsorptionPressure, 0.2);
        EXPECT_EQ(test.desorptionPressure, 0.35);
        EXPECT_EQ(test.lowerLimit.GetValue(), 12.5);
        EXPECT_EQ(test.upperLimit.GetValue(), 99.25);
        // The formatter is not part of the body; reading has to derive it from the item. Addresses
        // are compared because the quantities share one static formatter object per type.
        EXPECT_EQ(&test.lowerLimit.GetFormatter(), c.formatter) << c.item;
        EXPECT_EQ(&test.upperLimit.GetFormatter(), c.formatter) << c.item;
        EXPECT_EQ(test.upperMessage.ToUtf8(), "upper");
        EXPECT_EQ(test.lowerMessage.ToUtf8(), "lower");
    }
}

TEST(SummaryPassFail, CutBodyFails)
{
    Bytes full = Head(2, 1, 3, 0, 1, 0.3, 0.3, 1.0, 2.0);
    full.Text(u"a").Text(u"b");
    // The cuts fall at different stages: before the version, right after the item (1 + 2 + 2 = 5),
    // inside the lower limit (bytes 25 to 32), four bytes into the first text (41 + 4), and one
    // byte before the end.
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, std::size_t{30}, std::size_t{45}, full.Size() - 1}) {
        CSummaryPassFail test;
        EXPECT_FALSE(ReadBodyFrom(test, full.Str().substr(0, cut))) << cut;
    }
    Bytes old = Head(1, 1, 3, 0, 1, 0.3, 0.3, 1.0, 2.0);
    // One byte short of the fixed 80, giving 200 bytes in place of 201. The old layout must be
    // read to its full length even though the letter itself is there.
    old.Ansi("a", 80).Ansi("b", 79);
    CSummaryPassFail test;
    EXPECT_FALSE(ReadBodyFrom(test, old.Str()));
}

// The reset clears the switches, the item, the pressures and the messages, but the limits keep
// both their values and their formatters. Afterwards the item is 0, a surface area, while the
// limits still format as pore volumes, so code that goes on to use them has to set the formatters
// again.
TEST(SummaryPassFail, ResetLeavesTheLimits)
{
    CSummaryPassFail test;
    test.item = CSummaryPassFail::BJHAdsorptionVolume;
    test.SetLimitFormatters();
    test.lowerLimit.SetRawValue(0.1);
    test.upperLimit.SetRawValue(0.9);
    test.testOn = test.lowerOn = test.upperOn = 1;
    test.adsorptionPressure = 0.5;
    test.upperMessage = CStr(u"x");
    test.SetDefaults();
    EXPECT_EQ(test.testOn, 0);
    EXPECT_EQ(test.item, 0);
    EXPECT_EQ(test.lowerOn + test.upperOn, 0);
    EXPECT_EQ(test.adsorptionPressure, 0.3);
    EXPECT_TRUE(test.upperMessage.IsEmpty());
    EXPECT_EQ(test.lowerLimit.GetValue(), 0.1);
    EXPECT_EQ(test.upperLimit.GetValue(), 0.9);
    EXPECT_EQ(&test.upperLimit.GetFormatter(), &DPoreVolume::StaticFormatter());
}

TEST(SummaryPassFail, ItemLabelsCaptionsAndLimitQuantities)
{
    // An item has two names: the label with its group in front, used for the rows of the reports,
    // and the caption, used where the type is described. Their wording differs, so one cannot be
    // derived from the other. The blank that starts the label of item 15 is part of the expected
    // text.
    const struct {
        std::uint16_t item;
        const char* label;
        const char* caption;
        TFormatter<double>* formatter;
    } cases[] = {
        {0, "Surface area: Single point", "Surface area (BET, single point)", &DSurfaceArea::StaticFormatter()},
        {1, "Surface area: BET", "Surface area (BET, multipoint)", &DSurfaceArea::StaticFormatter()},
        {2, "Surface area: Langmuir", "Surface area (Langmuir)", &DSurfaceArea::StaticFormatter()},
        {7, "Pore volume: Single point adsorption total pore volume",
         "Pore volume, summary (BJH, adsorption, single point total)", &DPoreVolume::StaticFormatter()},
        {8, "Pore volume: Single point desorption total pore volume",
         "Pore volume, summary (BJH, Desorption, single point total)", &DPoreVolume::StaticFormatter()},
        {12, "Pore size: Average pore width (4V/A by BET)", "Average pore width, summary (4V/A)",
         &DPoreWidth3::StaticFormatter()},
        {15, " Nanoparticle size", "Nanoparticle size", &DNanoparticleSize::StaticFormatter()},
        {19, "Dubinin-Radushkevich: Monolayer capacity", "Monolayer capacity (Dubinin-Astakhov)",
         &DMonolayerCapacity::StaticFormatter()},
        {22, "MP: Pore length", "Pore length, summary (MP)", &DPoreWidth3::StaticFormatter()},
        {23, "HK: Maximum pore volume", "Pore volume, summary (HK, upper limit)", &DPoreVolume::StaticFormatter()},
        {24, "HK: Median pore width", "Median pore width, summary (HK, median)", &DPoreWidth3::StaticFormatter()},
        {26, "Surface area: DH desorption cumulative", "Surface area (DH, Desorption, cumulative)",
         &DSurfaceArea::StaticFormatter()},
        {30, "Pore size: DH desorption average pore width (4V/A)", "Average pore width, summary (DH, Desorption, 4V/A)",
         &DPoreWidth3::StaticFormatter()},
        // Past the items: the unknown group, a label id that holds no text, the placeholder.
        {31, "Unknown item: ", "(none)", &DGeneric::StaticFormatter()},
    };
    for (const auto& c : cases) {
        CSummaryPassFail test;
        // The cast is needed because the numbers come from a table and 31 is not an item; a body
        // can hold such a number too, and the lookups must cope with it.
        test.item = static_cast<CSummaryPassFail::EPassFailType>(c.item);
        EXPECT_EQ(test.GetItemLabel().ToUtf8(), c.label) << c.item;
        EXPECT_EQ(PassFailTypeText(test.item).ToUtf8(), c.caption) << c.item;
        // This gives a fresh quantity of the item's kind at the default value of its formatter,
        // not a copy of one of the limits. It goes by the item alone, as the formatters of the
        // limits are not set here.
        const TFormattedNumeric<double> limit = test.GetLimitQuantity();
        EXPECT_EQ(&limit.GetFormatter(), c.formatter) << c.item;
        EXPECT_EQ(limit.GetValue(), c.formatter->GetDefault()) << c.item;
    }
}

TEST(SummaryItems, GroupsAndLabelsByIndex)
{
    // Groups do not simply rise with the index: the last six items return to the first three
    // groups, two items to each. If the item count grew without a new entry here, the missing
    // places would be filled with 0 and compared as such.
    const unsigned int groups[NSummaryItems::kItemCount] = {
        6151, 6151, 6151, 6151, 6151, 6151, 6151, 6152, 6152, 6152, 6152, 6152, 6153, 6153, 6153, 1926,
        6154, 6154, 6155, 6155, 6156, 6156, 6156, 6157, 6157, 6151, 6151, 6152, 6152, 6153, 6153,
    };
    for (int index = 0; index < NSummaryItems::kItemCount; ++index) {
        EXPECT_EQ(NSummaryItems::GroupTextId(index), groups[index]) << index;
        // Label ids run without gaps from 6091, so the order of the items and the order of the
        // texts must be changed together.
        EXPECT_EQ(NSummaryItems::LabelTextId(index), 6091u + index);
        EXPECT_FALSE(CStr(NSummaryItems::LabelTextId(index)).IsEmpty()) << index;
        EXPECT_FALSE(NSummaryItems::Caption(index)().IsEmpty()) << index;
    }
    // The label id is worked out without a range check: 6091 + 40 = 6131, although the items end
    // at 30.
    EXPECT_EQ(NSummaryItems::LabelTextId(40), 6131u);
}

TEST(SummaryPassFail, DescriptionListsTheTenMembersInStoredOrder)
{
    // The description has to be registered before the value tree is asked for.
    RegisterSummaryPassFailDescription();
    CSummaryPassFail test;
    // A switch of 2 is listed with its stored number but displayed as "Yes", so the display does
    // not depend on the value being exactly 1.
    test.testOn = 2;
    test.item = CSummaryPassFail::NanoparticleSize;
    test.SetLimitFormatters();
    test.lowerOn = 0;
    test.upperOn = 1;
    test.adsorptionPressure = 0.9500001;
    test.desorptionPressure = 0.95;
    test.lowerLimit.SetRawValue(12.34561);
    test.upperLimit.SetRawValue(250.0);
    test.upperMessage = CStr(u"abc");
    const NMeta::STypeValue root = NMeta::DescribeValueTree(test);
    // The members follow the stored order, with the lower limit before the upper but the upper
    // message first. The limit 12.34561 is listed as 12.3456, while the pressure 0.9500001 keeps
    // its digits. The type is displayed by its caption, without the leading blank of the item
    // label.
    const struct {
        const char* label;
        const char* value;
        const char* display;  // null: not checked here (a quantity with its unit)
    } nodes[] = {
        {"Test on", "2", "Yes"},
        {"Type", "15", "Nanoparticle size"},
        {"Lower limit", "0", "No"},
        {"Upper limit", "1", "Yes"},
        {"Pressure (relative, adsorption)", "0.9500001", "0.9500001"},
        {"Pressure (relative, Desorption)", "0.95", "0.95"},
        {"Limit (Lower limit)", "12.3456", nullptr},
        {"Limit (Upper limit)", "250", nullptr},
        {"Message (Upper limit)", "abc", "\"abc\""},
        {"Message (Lower limit)", "", "\"\""},
    };
    // Stops the test if the count differs, because the loop and the check of member 6 index into
    // the list.
    ASSERT_EQ(root.members.size(), std::size(nodes));
    for (std::size_t i = 0; i < std::size(nodes); ++i) {
        EXPECT_EQ(root.members[i].label.ToUtf8(), nodes[i].label) << i;
        EXPECT_EQ(root.members[i].value.ToUtf8(), nodes[i].value) << i;
        if (nodes[i].display != nullptr) {
            EXPECT_EQ(root.members[i].display.ToUtf8(), nodes[i].display) << i;
        }
    }
    // Member 6 is the lower limit. Its display is compared with the quantity's own formatting, so
    // this test does not fix the unit text.
    EXPECT_EQ(root.members[6].display, test.lowerLimit.FormatWithUnits(0));

    // A type past the items (a damaged record) shows the placeholder, its number stays.
    test.item = static_cast<CSummaryPassFail::EPassFailType>(31);
    // The tree is built again because the first one was taken before the item changed.
    const NMeta::STypeValue damaged = NMeta::DescribeValueTree(test);
    EXPECT_EQ(damaged.members[1].value.ToUtf8(), "31");
    EXPECT_EQ(damaged.members[1].display.ToUtf8(), "(none)");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
