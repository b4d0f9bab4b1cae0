// Block 578: its stored form against bytes worked out by hand, cut and oversized records,
// and when the cached values must be worked out again.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <sstream>
#include <string>

#include "spc/data/GasLibSPCData.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "storage/attributes/FileAttr.h"
#include "storage/subset/SubsetFile.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_document_test::SampleDocumentTest;

// 2024-03-05 14:30:00, a Tuesday, day 64 of the year.
CTimeStamp AnalysisEnd()
{
    // The fields follow the std::tm conventions: months count from 0, so 2 is March, and years
    // from 1900, so 124 is 2024. The day of the year counts from 0 too: 31 + 29 + 5 - 1 = 64.
    std::tm tm{};
    tm.tm_sec = 0;
    tm.tm_min = 30;
    tm.tm_hour = 14;
    tm.tm_mday = 5;
    tm.tm_mon = 2;
    tm.tm_year = 124;
    tm.tm_wday = 2;
    tm.tm_yday = 64;
    tm.tm_isdst = 0;
    CTimeStamp stamp;
    stamp.SetFromTm(tm);
    return stamp;
}

// Reads hexadecimal numbers separated by blanks until one fails to parse. The target is an
// unsigned int because reading into a char would take one character and not a number.
std::string Hex(const std::string& text)
{
    std::string bytes;
    std::istringstream in(text);
    unsigned int byte = 0;
    while (in >> std::hex >> byte)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

// The blank at the end matters: without it the last zero would run into the next number when the
// strings are joined. This constant must also stay above kFixture, which uses it while being
// initialised.
const std::string kEightZeros = "00 00 00 00 00 00 00 00 ";
const std::string kFixture = Hex(
    "01 "
    "00 00 1E 00 0E 00 05 00 02 00 7C 00 02 00 40 00 00 00 "
    "01 02 00 "
    "00 00 6C 00 00 00 00 00 00 C0 87 40 " + kEightZeros +
    "00 00 74 00 00 00 00 00 00 C0 87 40 " + kEightZeros +
    "01 02 00 " + kEightZeros + "00 00 00 00 00 C8 79 40 8D 28 ED 0D BE 30 89 3F");

// The first parameter is set along with the id, and lookups in these tests use the same default of
// 760.
CGasLibSPCVariable Variable(std::int16_t id, double first = 760.0)
{
    CGasLibSPCVariable variable;
    variable.SetId(id);
    variable.SetFirstParam(first);
    return variable;
}

class SPCDataTest : public SampleDocumentTest {
protected:
    // The tests on string streams use the default name without writing such a file first; tests of
    // stored blocks write their file before calling this.
    std::unique_ptr<CGasLibSPCData> Section(const std::string& name = "a.SMP")
    {
        return std::make_unique<CGasLibSPCData>(&Manager(), Spec(name));
    }
};

TEST_F(SPCDataTest, TwoValuesAreStoredAsTheHandWorkedBytes)
{
    auto section = Section();
    section->SetTimeStamp(AnalysisEnd());
    section->Append(Variable(108), 412.5);
    section->Append(Variable(116), 0.0123);
    std::ostringstream out;
    ASSERT_TRUE(section->Write(out));
    EXPECT_EQ(out.str(), kFixture);
    // An empty section takes 33 bytes, and each value adds 20 for its variable and 8 for the
    // number: 33 + 2 * 28 = 89.
    EXPECT_EQ(section->GetStoredSize(), 89u);
}

TEST_F(SPCDataTest, TheHandWorkedBytesReadBackAsTwoValues)
{
    auto section = Section();
    std::istringstream in(kFixture);
    ASSERT_TRUE(section->Read(in));
    EXPECT_TRUE(section->GetTimeStamp() == AnalysisEnd());
    double value = 0.0;
    ASSERT_TRUE(section->FindValue(Variable(108), value));
    EXPECT_DOUBLE_EQ(value, 412.5);
    ASSERT_TRUE(section->FindValue(Variable(116), value));
    EXPECT_DOUBLE_EQ(value, 0.0123);
    // Id 109 was not stored, so the lookup has to report failure and not the value of a
    // neighbouring id.
    EXPECT_FALSE(section->FindValue(Variable(109), value));
}

TEST_F(SPCDataTest, AnEmptySectionTakesThirtyThreeBytes)
{
    auto section = Section();
    std::ostringstream out;
    ASSERT_TRUE(section->Write(out));
    EXPECT_EQ(out.str().size(), 33u);
    EXPECT_EQ(section->GetStoredSize(), 33u);
}

TEST_F(SPCDataTest, ARecordCutAnywhereFails)
{
    // Lengths 0 to 88 are tried, each on a new section so that nothing read in one round can help
    // the next. The full 89 bytes are left out because they are valid.
    for (std::size_t length = 0; length < kFixture.size(); ++length) {
        auto section = Section();
        std::istringstream in(kFixture.substr(0, length));
        EXPECT_FALSE(section->Read(in)) << length;
    }
}

TEST_F(SPCDataTest, ACutBlockInTheFileGivesTheDefaults)
{
    WriteNewSample("cut.SMP");
    // Sixty bytes end two short of the second variable, which ends at byte 62. The time has been
    // read in full by then, yet it must also go back to 0.
    ReplaceBlock("cut.SMP", CBaseSPCData::kBlockId, kFixture.substr(0, 60));
    auto section = Section("cut.SMP");
    EXPECT_TRUE(section->IsOpen());
    EXPECT_TRUE(section->GetVariables().IsEmpty());
    EXPECT_EQ(section->GetValues().GetCount(), 0);
    EXPECT_EQ(section->GetTime(), 0);
}

TEST_F(SPCDataTest, TableCountsBeyondTheBytesLeftFailBeforeAllocating)
{
    // The variable table announces 65535 entries, then the value table does.
    std::string variables = kFixture.substr(0, 19) + Hex("01 FF FF");
    // Here the variable table is valid and empty, so reading gets as far as the value table. Eight
    // bytes cannot hold the 65535 entries it announces.
    std::string values = kFixture.substr(0, 19) + Hex("01 00 00") + Hex("01 FF FF") + std::string(8, '\0');
    for (const std::string& bytes : {variables, values}) {
        auto section = Section();
        std::istringstream in(bytes);
        EXPECT_FALSE(section->Read(in));
        EXPECT_EQ(section->GetVariables().GetCount(), 0);
        EXPECT_EQ(section->GetValues().GetCount(), 0);
    }
}

TEST_F(SPCDataTest, ASecondSectionOfTheSameFileIsRefused)
{
    WriteNewSample("one.SMP");
    auto first = Section("one.SMP");
    ASSERT_TRUE(first->IsOpen());
    // The first section is still alive at this point and holds the file, so the second object is
    // made but is not open.
    auto second = Section("one.SMP");
    EXPECT_FALSE(second->IsOpen());
}

struct SRecomputeCase {
    // Becomes part of the test's name, so it may hold letters and digits but no blanks.
    const char* name;
    bool force;
    const char16_t* attribute;  // null: no attribute 7
    bool values;
    // True adds variable 116 to the requested list, so it is the section that has no value for it.
    bool listLacksAVariable;
    bool expected;
};

class NeedsRecomputeTest : public SPCDataTest, public ::testing::WithParamInterface<SRecomputeCase> {};

TEST_P(NeedsRecomputeTest, Decides)
{
    const SRecomputeCase& c = GetParam();
    WriteNewSample("r.SMP");
    auto section = Section("r.SMP");
    ASSERT_TRUE(section->IsOpen());
    // In the null case an empty text is stored, which must not count as "Clean".
    if (c.attribute)
        section->GetFile()->SetAttribute(FileAttrId::Dirty, CStr(c.attribute));
    else
        section->GetFile()->SetAttribute(FileAttrId::Dirty, CStr());
    if (c.values)
        section->Append(Variable(108), 412.5);
    CGasLibSPCVarList list(&Manager());
    list.Append(Variable(108));
    if (c.listLacksAVariable)
        list.Append(Variable(116));
    // The answer is false for one case alone: not forced, marked "Clean", a value present and each
    // requested variable among the stored ones. The other cases break one of these conditions at a
    // time.
    EXPECT_EQ(section->NeedsRecompute(c.force, &list), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeedsRecomputeTest,
    ::testing::Values(SRecomputeCase{"forced", true, u"Clean", true, false, true},
                      SRecomputeCase{"noAttribute", false, nullptr, true, false, true},
                      SRecomputeCase{"dirty", false, u"Dirty", true, false, true},
                      SRecomputeCase{"emptyTable", false, u"Clean", false, false, true},
                      SRecomputeCase{"clean", false, u"Clean", true, false, false},
                      SRecomputeCase{"cleanWithANewVariable", false, u"Clean", true, true, true}),
    [](const ::testing::TestParamInfo<SRecomputeCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace VESTRA_TEST_FILE
