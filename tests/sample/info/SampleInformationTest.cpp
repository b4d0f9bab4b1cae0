/*
 * Checks the stored form of the sample information section, its defaults and its edit rules. Fill
 * gives a section known contents, Image turns a section into bytes, and comparing two images
 * covers the stored fields in one step. Records of older versions are built by hand with
 * CInfoBytes and read back, often with a final peek that proves the reader consumed exactly the
 * whole record. The mass record and the user parameter list are also tested on their own.
 */
#include "sample/info/GasAdsSmpInfo.h"

#include <gtest/gtest.h>

#include <sstream>

#include "sample/info/SampleInformationTypes.h"
#include "tests/sample/info/SampleInfoBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

std::u16string Text(unsigned int id)
{
    return CStr(id).Text();
}

// The user-parameter list as a fresh section stores it.
CInfoBytes& DefaultList(CInfoBytes& bytes)
{
    // The names are taken from a list after SetDefaults, so the bytes hold whatever a reset
    // produces. Value 0 and switched-off flag 1 come from the default arguments of Parameter.
    const CUserParameterList list = [] {
        CUserParameterList l;
        l.SetDefaults();
        return l;
    }();
    // The count of 3 leaves out the default element, which is stored ahead of the others, so four
    // parameter records follow.
    bytes.U8(1).U16(3).U16(0).Parameter(list.GetDefaultElement().name.Text());
    for (const CUserParameter& parameter : list)
        bytes.Parameter(parameter.name.Text());
    return bytes;
}

// A filled section whose every stored field differs from its default.
void Fill(CGasAdsSmpInfo& info)
{
    info.m_flagWord = 0x1234;
    info.m_collectedDataType = 1;
    info.m_lineMode[0] = 1;
    info.m_lineMode[1] = 0;
    info.m_lineMode[2] = 0;
    for (int i = 0; i < 4; ++i) {
        info.m_description[i] = CStr::FromUtf8("d" + std::to_string(i + 1));
        info.m_prompt[i] = CStr::FromUtf8("p" + std::to_string(i + 1));
    }
    info.m_comment = CStr(u"note");
    info.m_codeText = CStr(u"ABC");
    info.m_methodName = CStr(u"BET");
    info.m_mass.m_massType = CSampleMass::eGrossMinusTare;
    // The masses agree with each other, 10.5 - 10 = 0.5, and are exact in binary, so they can be
    // compared by equality and byte for byte.
    info.m_mass.m_sampleMass.SetRawValue(0.5);
    info.m_mass.m_tareMass.SetRawValue(10);
    info.m_mass.m_grossMass.SetRawValue(10.5);
    info.m_mass.m_density.SetRawValue(2.25);
    // Only the middle parameter is changed, so a shift in the order of the list would show.
    info.GetUserParameters()[1].value = 12.5;
    info.GetUserParameters()[1].hidden = 0;
}

// Takes the base class so that it serves both the whole section and a mass record. A failed write
// is reported, but the bytes written so far are still returned.
std::string Written(const CDataContainer& record)
{
    std::ostringstream out;
    EXPECT_TRUE(record.Write(out));
    return out.str();
}

std::string Image(const CGasAdsSmpInfo& info)
{
    return Written(info);
}

}  // namespace

TEST(SampleInformationTest, NewSectionHasItsDefaults)
{
    const CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    EXPECT_EQ(info.GetSampleID().Text(), u"$");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(info.GetPrompt(n).Text(), Text(1677 + n));
        EXPECT_TRUE(info.GetDescription(n + 1).IsEmpty() || n == 4);
    }
    EXPECT_EQ(info.GetLineMode(1), 0);
    EXPECT_EQ(info.GetLineMode(2), 0);
    EXPECT_EQ(info.GetLineMode(3), 0);
    EXPECT_EQ(info.GetLineMode(4), 1);
    EXPECT_EQ(info.GetLineMode(5), 1);
    EXPECT_TRUE(info.GetPrompt(0).IsEmpty());
    EXPECT_EQ(info.m_methodName.Text(), Text(1833));
    // The default gross is the sum of the default sample and the default tare, so a new section
    // already satisfies gross = tare + sample.
    EXPECT_EQ(info.m_mass.m_grossMass.GetValue(),
              DSampleMass().GetValue() + DSampleMass().GetValue());
    EXPECT_EQ(info.GetUserParameters().GetCount(), 3);
    EXPECT_EQ(info.GetBlockId(), 301);
}

TEST(SampleInformationTest, CurrentVersionIsWrittenByteForByte)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    Fill(info);
    CInfoBytes expected;
    expected.U8(19).U16(1).Text(u"d1").Text(u"d2").Text(u"d3").Text(u"d4").U16(1).U16(0).U16(0);
    expected.Text(u"p1").Text(u"p2").Text(u"p3").Text(u"p4").Text(u"note");
    expected.Mass(1, 0.5, 10, 10.5, 2.25).U16(0x1234).Text(u"ABC").Text(u"BET").U8(2);
    const CUserParameterList& list = info.GetUserParameters();
    expected.U8(1).U16(3).U16(0).Parameter(list.GetDefaultElement().name.Text());
    for (std::uint16_t i = 0; i < 3; ++i)
        expected.Parameter(list[i].name.Text(), i == 1 ? 12.5 : 0.0, i == 1 ? 0 : 1);
    EXPECT_EQ(Image(info), expected.Str());
    // The size counts the whole record, including the leading version byte and the user parameter
    // list.
    EXPECT_EQ(info.GetStoredSize(), expected.Str().size());
}

TEST(SampleInformationTest, WriteThenReadGivesEveryFieldBack)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    Fill(info);
    const std::string image = Image(info);
    CGasAdsSmpInfo copy(static_cast<Hub*>(nullptr));
    std::istringstream in(image);
    ASSERT_TRUE(copy.Read(in));
    EXPECT_EQ(Image(copy), image);
    EXPECT_EQ(copy.GetUserParameters().GetCount(), 3);
    // Equal images cannot reveal a field that is never written, so some values are also checked
    // directly.
    EXPECT_EQ(copy.GetUserParameters()[1].value, 12.5);
    EXPECT_EQ(copy.GetUserParameters()[1].hidden, 0);
}

TEST(SampleInformationTest, ShortRecordLeavesTheSectionUnchanged)
{
    CGasAdsSmpInfo source(static_cast<Hub*>(nullptr));
    Fill(source);
    const std::string image = Image(source);
    CGasAdsSmpInfo target(static_cast<Hub*>(nullptr));
    target.m_comment = CStr(u"kept");
    target.SetSampleID(CStr(u"S-1"));
    // The target has contents of its own, so both a partly applied record and a reset to defaults
    // would change this image.
    const std::string before = Image(target);
    // Dropping 1 byte cuts the last parameter's flag; dropping 20 removes its value and flag, 10
    // bytes, and 10 bytes of its name. The largest drop leaves the version byte alone.
    for (std::size_t drop : {std::size_t{1}, std::size_t{20}, image.size() / 2, image.size() - 1}) {
        std::istringstream in(image.substr(0, image.size() - drop));
        EXPECT_FALSE(target.Read(in)) << drop;
        EXPECT_EQ(Image(target), before) << drop;
    }
}

TEST(SampleInformationTest, NewerRecordIsRefusedWithDefaults)
{
    CGasAdsSmpInfo source(static_cast<Hub*>(nullptr));
    Fill(source);
    std::string image = Image(source);
    // The first byte is the version, here one above the current 19.
    image[0] = 20;
    CGasAdsSmpInfo target(static_cast<Hub*>(nullptr));
    Fill(target);
    std::istringstream in(image);
    EXPECT_FALSE(target.Read(in));
    // Unlike a short record, which leaves the section as it was, a newer version clears the filled
    // target to its defaults.
    EXPECT_EQ(Image(target), Image(CGasAdsSmpInfo(static_cast<Hub*>(nullptr))));
}

TEST(SampleInformationTest, ListOfAnotherCountIsRefused)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    CInfoBytes bytes;
    bytes.U8(19).U16(0).Text(u"$").Texts(3).U16(0).U16(0).U16(1).Texts(5);
    bytes.Mass(0, 1, 1, 2, 1).U16(0).Text(u"").Text(u"M").U8(2);
    // The list is well formed for its count of 2, with the default element and two parameters, so
    // the count alone causes the refusal.
    bytes.U8(1).U16(2).U16(0).Parameter(u"a").Parameter(u"b").Parameter(u"c");
    std::istringstream in(bytes.Str());
    EXPECT_FALSE(info.Read(in));
    EXPECT_EQ(info.GetUserParameters().GetCount(), 3);
}

// Version 18: current texts and mass record, the retired block before the code text.
TEST(SampleInformationTest, ReadsVersion18)
{
    CInfoBytes bytes;
    bytes.U8(18).U16(1).Text(u"id").Text(u"b").Text(u"c").Text(u"d").U16(0).U16(1).U16(0);
    bytes.Text(u"P1").Text(u"P2").Text(u"P3").Text(u"P4").Text(u"com");
    // The retired block is 680 empty texts of 7 bytes each (marker, form, zero length) and 18 zero
    // bytes, 4778 bytes in all. The reader must step over exactly that much to find the code text.
    bytes.Mass(1, 0.5, 10, 10.5, 3).U16(7).Texts(680).Zeros(18).Text(u"XY").Text(u"Meth").U8(2);
    DefaultList(bytes);
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    std::istringstream in(bytes.Str());
    ASSERT_TRUE(info.Read(in));
    EXPECT_EQ(info.GetSampleID().Text(), u"id");
    EXPECT_EQ(info.GetLineMode(3), 1);
    EXPECT_EQ(info.GetPrompt(4).Text(), u"P4");
    EXPECT_EQ(info.m_comment.Text(), u"com");
    EXPECT_EQ(info.m_mass.m_massType, CSampleMass::eGrossMinusTare);
    EXPECT_EQ(info.m_mass.m_grossMass.GetValue(), 10.5);
    EXPECT_EQ(info.m_flagWord, 7);
    EXPECT_EQ(info.m_codeText.Text(), u"XY");
    EXPECT_EQ(info.m_methodName.Text(), u"Meth");
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
}

// Version 16: sample mass first, density in place of the mass record, no method
// name, the legacy masses after the list.
TEST(SampleInformationTest, ReadsVersion16WithLegacyMasses)
{
    CInfoBytes bytes;
    // The leading 0.25 differs from the 0.75 after the list, so the test shows which of the two
    // sample masses wins.
    bytes.U8(16).F64(0.25).U16(0).Text(u"id").Texts(3).U16(0).U16(0).U16(1);
    bytes.Text(u"P1").Texts(3).Text(u"");
    bytes.F64(1000.0).U16(3).Texts(680).Zeros(18).Text(u"").U8(2);
    DefaultList(bytes);
    bytes.U16(99).F64(0.75).F64(5).F64(5.75);
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    // This version stores no method name, and the earlier one must be emptied rather than kept.
    info.m_methodName = CStr(u"was");
    std::istringstream in(bytes.Str());
    ASSERT_TRUE(info.Read(in));
    EXPECT_EQ(info.m_mass.m_massType, CSampleMass::eEntered);
    // The mass after the list replaces the one at the start of the record.
    EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), 0.75);
    EXPECT_EQ(info.m_mass.m_tareMass.GetValue(), 5);
    EXPECT_EQ(info.m_mass.m_grossMass.GetValue(), 5.75);
    EXPECT_EQ(info.m_mass.m_density.GetValue(), 1000.0);  // no range test in this form
    EXPECT_TRUE(info.m_methodName.IsEmpty());
    EXPECT_EQ(info.m_flagWord, 3);
}

// Version 11: fixed-width texts, line 4 switched off and empty, flag below 2 gives
// the default tare and gross, the list reset.
TEST(SampleInformationTest, ReadsVersion11FixedWidthForm)
{
    CInfoBytes bytes;
    bytes.U8(11).F64(0.5).U16(1).Fixed("Sample A", 51).Fixed("Op", 41).Fixed("Sub", 41).U16(0).U16(1);
    bytes.Fixed("L1", 21).Fixed("L2", 21).Fixed("L3", 21).Fixed("long comment", 512);
    // The density of 0.0001 is too small to be accepted, so the default replaces it. The texts
    // again add up to 680, and the record ends with the zero bytes.
    bytes.F64(0.0001).U16(4).Texts(676 + 2 + 2).Zeros(18);
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    info.m_description[3] = CStr(u"was");
    info.m_methodName = CStr(u"kept");
    info.GetUserParameters()[0].value = 7.0;
    std::istringstream in(bytes.Str());
    ASSERT_TRUE(info.Read(in));
    EXPECT_EQ(info.GetSampleID().Text(), u"Sample A");
    EXPECT_EQ(info.GetDescription(3).Text(), u"Sub");
    EXPECT_EQ(info.GetLineMode(3), 1);
    EXPECT_EQ(info.GetLineMode(4), 1);
    EXPECT_TRUE(info.GetDescription(4).IsEmpty());
    EXPECT_TRUE(info.GetPrompt(4).IsEmpty());
    EXPECT_EQ(info.GetPrompt(2).Text(), u"L2");
    EXPECT_EQ(info.m_comment.Text(), u"long comment");
    EXPECT_EQ(info.m_mass.m_density.GetValue(), DSampleDensity().GetValue());  // out of range
    EXPECT_EQ(info.m_flagWord, 4);
    // With no masses at the end of the record, the leading value remains the sample mass.
    EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), 0.5);
    EXPECT_EQ(info.m_mass.m_tareMass.GetValue(), DSampleMass().GetValue());
    EXPECT_EQ(info.m_mass.m_grossMass.GetValue(), DSampleMass().GetValue());
    EXPECT_EQ(info.m_methodName.Text(), u"kept");
    EXPECT_EQ(info.GetUserParameters()[0].value, 0.0);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
}

// Version 14: line 4 and the code text in fixed width, the list and mass flag 2.
TEST(SampleInformationTest, ReadsVersion14)
{
    CInfoBytes bytes;
    bytes.U8(14).F64(1.5).U16(0).Fixed("A", 51).Fixed("B", 41).Fixed("C", 41).U16(0).U16(0);
    bytes.Fixed("L1", 21).Fixed("L2", 21).Fixed("L3", 21).Fixed("", 512);
    bytes.F64(2.5).U16(0).Texts(680).Zeros(18).U16(0).Fixed("D", 41).Fixed("L4", 21).Fixed("CT", 3);
    bytes.U8(1);
    DefaultList(bytes);
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    std::istringstream in(bytes.Str());
    ASSERT_TRUE(info.Read(in));
    EXPECT_EQ(info.GetLineMode(4), 0);
    EXPECT_EQ(info.GetDescription(4).Text(), u"D");
    EXPECT_EQ(info.GetPrompt(4).Text(), u"L4");
    EXPECT_EQ(info.m_codeText.Text(), u"CT");
    EXPECT_EQ(info.m_mass.m_density.GetValue(), 2.5);
    EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), 1.5);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
}

// Versions 1 and 4: the oldest widths, no comment / a 255-byte comment, no density.
TEST(SampleInformationTest, ReadsTheOldestForms)
{
    CInfoBytes v1;
    // All six texts are 40 bytes wide and the record ends after the prompts, 1 + 8 + 2 + 120 + 4 +
    // 120 = 255 bytes.
    v1.U8(1).F64(2).U16(0).Fixed("A", 40).Fixed("B", 40).Fixed("C", 40).U16(1).U16(0);
    v1.Fixed("X", 40).Fixed("Y", 40).Fixed("Z", 40);
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    // Neither field exists in version 1, so reading must clear both rather than leave the old
    // contents.
    info.m_comment = CStr(u"old");
    info.m_flagWord = 9;
    std::istringstream in1(v1.Str());
    ASSERT_TRUE(info.Read(in1));
    EXPECT_EQ(info.GetPrompt(3).Text(), u"Z");
    EXPECT_EQ(info.GetLineMode(2), 1);
    EXPECT_TRUE(info.m_comment.IsEmpty());
    EXPECT_EQ(info.m_flagWord, 0);
    EXPECT_EQ(in1.peek(), std::char_traits<char>::eof());

    CInfoBytes v4;
    // From here the widths are 51, 41 and 41 for the descriptions and 21 for the prompts, and the
    // record ends with the comment.
    v4.U8(4).F64(2).U16(0).Fixed("A", 51).Fixed("B", 41).Fixed("C", 41).U16(0).U16(0);
    v4.Fixed("X", 21).Fixed("Y", 21).Fixed("Z", 21).Fixed("c4", 255);
    std::istringstream in4(v4.Str());
    ASSERT_TRUE(info.Read(in4));
    EXPECT_EQ(info.m_comment.Text(), u"c4");
    EXPECT_EQ(in4.peek(), std::char_traits<char>::eof());
}

TEST(SampleInformationTest, LineAccessorsAndIdPlaceholder)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    info.SetDescription(2, CStr(u"$-$"));
    info.SetDescription(4, CStr(u"ignored"));
    EXPECT_TRUE(info.GetDescription(4).IsEmpty());
    info.ReplaceIdPlaceholder(1, CStr(u"0042"));
    info.ReplaceIdPlaceholder(2, CStr(u"7"));
    EXPECT_EQ(info.GetSampleID().Text(), u"0042");
    EXPECT_EQ(info.GetDescription(2).Text(), u"7-7");
}

TEST(SampleMassTest, StoredFormAndEditRules)
{
    CSampleMass mass;
    mass.m_massType = CSampleMass::eGrossMinusTare;
    mass.m_tareMass.SetRawValue(10);
    mass.m_grossMass.SetRawValue(10.5);
    // Editing the tare or gross recomputes the sample mass: 10.5 - 10 = 0.5.
    mass.OnTareOrGrossEdited();
    EXPECT_DOUBLE_EQ(mass.m_sampleMass.GetValue(), 0.5);
    mass.m_sampleMass.SetRawValue(1);
    // Editing the sample mass keeps the tare and moves the gross instead: 10 + 1 = 11.
    mass.OnSampleMassEdited();
    EXPECT_DOUBLE_EQ(mass.m_grossMass.GetValue(), 11);

    CInfoBytes expected;
    expected.Mass(1, 1, 10, 11, DSampleDensity().GetValue());
    EXPECT_EQ(Written(mass), expected.Str());
    // One version byte, a 4-byte type and four doubles: 1 + 4 + 32 = 37.
    EXPECT_EQ(mass.GetStoredSize(), 37u);

    CSampleMass target;
    target.m_tareMass.SetRawValue(3);
    // Only the last byte of the density is missing, so the tare of 10 is present in full. It must
    // still not reach the target, which keeps its 3.
    std::istringstream shortIn(expected.Cut(1));
    EXPECT_FALSE(target.Read(shortIn));
    EXPECT_EQ(target.m_tareMass.GetValue(), 3);
    std::istringstream in(expected.Str());
    ASSERT_TRUE(target.Read(in));
    EXPECT_EQ(Written(target), expected.Str());
}

TEST(UserParameterListTest, FixedAtThreeAndNumberedOnReset)
{
    CUserParameterList list;
    list.SetDefaults();
    // A request for another size is not followed; the call returns the size still in force.
    EXPECT_EQ(list.SetSize(2), 3);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_NE(list[0].name.Text(), list[1].name.Text());
    // The names carry their position counted from 1, so element 0 contains "1" and element 2
    // contains "3".
    EXPECT_NE(list[0].name.Text().find(u"1"), std::u16string::npos);
    EXPECT_NE(list[2].name.Text().find(u"3"), std::u16string::npos);
}

// Files of earlier builds hold parameters in any of the three stored forms; the section
// reads them whole (a parameter it could not read failed the whole section before).
TEST(SampleInformationTest, ReadsTheParametersOfEveryStoredForm)
{
    CInfoBytes bytes;
    bytes.U8(19).U16(1).Text(u"S-2").Texts(3).U16(0).U16(0).U16(1);
    bytes.Text(u"P1").Texts(3).Text(u"");
    bytes.Mass(1, 0.5, 10, 10.5, 2.2).U16(0).Text(u"").Text(u"Meth").U8(2);
    // The first record, "P", is the default element and does not appear among the three list
    // entries checked below.
    bytes.U8(1).U16(3).U16(0).Parameter(u"P").Parameter(u"Parameter 1", 12.5, 0);
    // This form and the text form below both begin with version byte 1. They differ from the next
    // byte on: a 16-byte name starts with its first letter, a stored text with 0xE0.
    bytes.U8(1).Fixed("Density", 16).F64(2.25).U16(1);
    bytes.TextParameter(u"Porosity", u"0.35");
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    std::istringstream in(bytes.Str());
    ASSERT_TRUE(info.Read(in));
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
    const CUserParameterList& list = info.GetUserParameters();
    EXPECT_EQ(list[0].name.Text(), u"Parameter 1");
    EXPECT_EQ(list[0].value, 12.5);
    EXPECT_EQ(list[0].hidden, 0);
    EXPECT_EQ(list[1].name.Text(), u"Density");
    EXPECT_EQ(list[1].value, 2.25);
    EXPECT_EQ(list[1].hidden, 1);
    EXPECT_EQ(list[2].name.Text(), u"Porosity");
    // The value was stored as the text "0.35" and arrives as a number. That form has no flag, and
    // the parameter counts as switched on.
    EXPECT_EQ(list[2].value, 0.35);
    EXPECT_EQ(list[2].hidden, 0);
    EXPECT_EQ(info.m_methodName.Text(), u"Meth");
}

}  // namespace VESTRA_TEST_FILE
