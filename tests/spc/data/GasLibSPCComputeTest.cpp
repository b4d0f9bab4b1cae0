// The SPC values of sample files written here: values of the sample itself, the BET
// results, the user value rows, samples that keep their values, the write flag, and no
// value from a report whose run failed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "calc/BETCalculation.h"
#include "reports/fits/BETReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/document/SampleReportCatalogue.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "sample/info/UserParameter.h"
#include "spc/data/GasLibSPCData.h"
#include "spc/data/GasLibSPCValues.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "storage/attributes/FileAttr.h"
#include "storage/subset/SubsetFile.h"
#include "tests/spc/data/SPCSampleFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace spc_test;

class SPCComputeTest : public SPCSampleTest {
protected:
    // MakeList and Value both build their variables here, so a lookup asks for the same id and
    // first parameter that was requested.
    static CGasLibSPCVariable Variable(std::int16_t id)
    {
        CGasLibSPCVariable variable;
        variable.SetId(id);
        variable.SetFirstParam(760.0);
        return variable;
    }

    // The tests pass the result straight to Compute as a temporary, so the list is destroyed at
    // the end of that statement and nothing may refer to it later.
    std::unique_ptr<CGasLibSPCVarList> MakeList(const std::vector<std::int16_t>& ids)
    {
        auto list = std::make_unique<CGasLibSPCVarList>(&Manager());
        for (std::int16_t id : ids)
            list->Append(Variable(id));
        return list;
    }

    // Keeps "no value" apart from a value of zero. The tests compare through value_or(-1), so a
    // missing value fails the comparison and does not throw.
    static std::optional<double> Value(const CBaseSPCData& section, std::int16_t id)
    {
        double value = 0.0;
        if (section.FindValue(Variable(id), value))
            return value;
        return std::nullopt;
    }
};

TEST_F(SPCComputeTest, TheSampleValuesComeFromItsOwnSections)
{
    WriteBETSample("s.SMP");
    CGasLibSPCData section(&Manager(), Spec("s.SMP"));
    // The first flag forces the calculation and the second writes the result to the file. Here the
    // values are worked out but stay in memory.
    section.Compute(*MakeList({100, 101, 134, 135, 105, 106, 143, 144, 145}), true, false);
    EXPECT_DOUBLE_EQ(Value(section, 100).value_or(-1), kMass);
    EXPECT_DOUBLE_EQ(Value(section, 101).value_or(-1), kCold);
    EXPECT_DOUBLE_EQ(Value(section, 134).value_or(-1), kCold);
    EXPECT_DOUBLE_EQ(Value(section, 135).value_or(-1), kWarm);
    EXPECT_DOUBLE_EQ(Value(section, 105).value_or(-1), 77.35);
    EXPECT_DOUBLE_EQ(Value(section, 106).value_or(-1), 760.0);
    // Ids 143 to 145 read three user rows in order. The middle one is switched off, and the third
    // must still give its own 9.5 and not move up.
    EXPECT_DOUBLE_EQ(Value(section, 143).value_or(-1), 7.5);
    EXPECT_FALSE(Value(section, 144)) << "a switched-off row gives no value";
    EXPECT_DOUBLE_EQ(Value(section, 145).value_or(-1), 9.5);
    EXPECT_EQ(section.GetTime(), kEnd);
}

TEST_F(SPCComputeTest, TheBETVariablesTakeTheFirstBETResult)
{
    WriteBETSample("b.SMP");
    // The BET report's own run over the same sample.
    auto sample = CreateGasAdsSample(Manager(), Spec("b.SMP"), 3);
    GADList isotherms;
    auto isotherm = std::make_unique<GAD>(sample.get(), SampleTableReportList());
    // FillGAD returns 0 on success, unlike Save, where 0 means failure.
    ASSERT_EQ(sample->GetGasAdsCollectedData()->FillGAD(*isotherm), 0);
    isotherms.Insert(0, std::move(isotherm));
    auto* bet = dynamic_cast<CBETReportType*>(sample->GetReportOptions()->GetReportList().GetById(103));
    ASSERT_NE(bet, nullptr);
    // The run has to come before GetCalculation, since it is what fills in the results.
    ASSERT_TRUE(bet->DoInitReport(isotherms, static_cast<unsigned int>(bet->GetDataItemCount(isotherms))));
    // Copied out: the calculation belongs to the sample's report, freed with the sample.
    const CNumBETCalculation& calculation = bet->GetCalculation(0);
    const struct {
        double surfaceArea, constantC, monolayerQuantity, correlation;
    } expected{calculation.surfaceArea, calculation.constantC, calculation.monolayerQuantity, calculation.correlation};
    // Rules out a comparison of zeros with zeros, and keeps the division for variable 146 below
    // valid.
    ASSERT_GT(expected.surfaceArea, 0.0);
    // The sample is released before the section opens the same file.
    sample.reset();

    CGasLibSPCData section(&Manager(), Spec("b.SMP"));
    section.Compute(*MakeList({108, 119, 120, 121, 146}), true, false);
    EXPECT_DOUBLE_EQ(Value(section, 108).value_or(-1), expected.surfaceArea);
    EXPECT_DOUBLE_EQ(Value(section, 119).value_or(-1), expected.constantC);
    EXPECT_DOUBLE_EQ(Value(section, 120).value_or(-1), expected.monolayerQuantity);
    EXPECT_DOUBLE_EQ(Value(section, 121).value_or(-1), expected.correlation);
    // This is the formula of SPCNanoparticleSize written out, with the surface area just found and
    // the sample's density. The tolerance allows for rounding in a different order of operations.
    EXPECT_NEAR(Value(section, 146).value_or(-1), 6.0 / (expected.surfaceArea * kDensity) * 1.0e4, 1e-9);
}

TEST_F(SPCComputeTest, ADubininReportWithOnlyItsFirstMethodGivesNoSecondMethodValues)
{
    WriteBETSample("d.SMP");
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("d.SMP"), 4);
        auto* dubinin = dynamic_cast<CDubininReportType*>(sample->GetReportOptions()->GetReportList().GetById(109));
        ASSERT_NE(dubinin, nullptr);
        // One method is switched on and the other off explicitly, so the test does not depend on
        // the report's default choice.
        dubinin->methodSelection[DUBAstakhov] = 1;
        dubinin->methodSelection[DUBRadushkevich] = 0;
        // Compute reads the report options from the file, so the change must be saved, and the
        // sample closed by the end of this block, before the section is made.
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    CGasLibSPCData section(&Manager(), Spec("d.SMP"));
    section.Compute(*MakeList({127, 128, 129, 130}), true, false);
    // The first method may or may not succeed on this isotherm, so the test asks that its two
    // values appear together or not at all. The values of the method switched off must be missing
    // in either case.
    EXPECT_EQ(Value(section, 127).has_value(), Value(section, 128).has_value());
    EXPECT_FALSE(Value(section, 129));
    EXPECT_FALSE(Value(section, 130));
}

TEST_F(SPCComputeTest, ADFTFitThatFailedGivesNoValue)
{
    // The sample's DFT reports name a model that is not installed: each fit fails, and a
    // chart of their areas and volumes gets nothing from this sample, not a zero.
    WriteBETSample("f.SMP");
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("f.SMP"), 4);
        // All three DFT reports get the unknown model, because a single one left with a valid
        // model could still supply some of the values below.
        for (std::uint16_t number : {118, 119, 125}) {
            auto* dft = dynamic_cast<CDFTReportType*>(sample->GetReportOptions()->GetReportList().GetById(number));
            ASSERT_NE(dft, nullptr) << number;
            dft->GetModelSpec().SetIdentifier(CStr(u"Not installed"));
        }
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    CGasLibSPCData section(&Manager(), Spec("f.SMP"));
    section.Compute(*MakeList({138, 139, 140, 155, 156}), true, false);
    for (std::int16_t id : {138, 139, 140, 155, 156})
        EXPECT_FALSE(Value(section, id)) << id;
}

TEST_F(SPCComputeTest, ASampleWithoutDataKeepsItsValues)
{
    WriteNewSample("empty.SMP");
    CGasLibSPCData section(&Manager(), Spec("empty.SMP"));
    section.Append(Variable(108), 412.5);
    // Forcing and writing are both on, the strongest request there is, and still the value
    // appended by hand survives. Without data Compute gives up before it clears the table, so the
    // requested id 100 is not added either.
    section.Compute(*MakeList({100, 108}), true, true);
    EXPECT_DOUBLE_EQ(Value(section, 108).value_or(-1), 412.5);
    EXPECT_FALSE(Value(section, 100));
}

TEST_F(SPCComputeTest, AFileThatIsNoSampleKeepsItsValues)
{
    // No file of this name is written first, so the section has nothing to read and Compute must
    // leave the appended value alone.
    CGasLibSPCData section(&Manager(), Spec("none.SMP"));
    section.Append(Variable(108), 412.5);
    section.Compute(*MakeList({100}), true, false);
    EXPECT_DOUBLE_EQ(Value(section, 108).value_or(-1), 412.5);
    EXPECT_FALSE(Value(section, 100));
}

TEST_F(SPCComputeTest, OnlyTheEmptyVariableSetsTheTimeAndWithWriteMarksTheFileClean)
{
    WriteBETSample("w.SMP");
    {
        CGasLibSPCData section(&Manager(), Spec("w.SMP"));
        // An empty list is a valid request: the time is still taken from the sample, and the
        // section is written and marked even though it holds no values.
        section.Compute(*MakeList({}), true, true);
        EXPECT_EQ(section.GetTime(), kEnd);
        EXPECT_TRUE(section.GetVariables().IsEmpty());
    }
    EXPECT_EQ(Attribute("w.SMP", FileAttrId::Dirty), CStr(u"Clean"));
    // 33 bytes of an empty section: the version, the time and two empty tables.
    EXPECT_EQ(BlockBytes("w.SMP", CBaseSPCData::kBlockId).size(), 33u);
}

TEST_F(SPCComputeTest, WithoutWriteTheFileKeepsItsBlockAndAttribute)
{
    WriteBETSample("n.SMP");
    // Noted beforehand so that the test compares the attribute with itself and does not rely on
    // what a new sample starts with.
    const CStr attribute = Attribute("n.SMP", FileAttrId::Dirty);
    {
        CGasLibSPCData section(&Manager(), Spec("n.SMP"));
        section.Compute(*MakeList({100}), true, false);
        EXPECT_TRUE(Value(section, 100));
    }
    EXPECT_EQ(Attribute("n.SMP", FileAttrId::Dirty), attribute);
    // The new sample had no block of this kind, and a run without writing must not create one.
    EXPECT_TRUE(BlockBytes("n.SMP", CBaseSPCData::kBlockId).empty());
}

TEST_F(SPCComputeTest, CleanValuesAreReusedUntilAVariableIsMissing)
{
    WriteBETSample("c.SMP");
    {
        CGasLibSPCData section(&Manager(), Spec("c.SMP"));
        // Not forced, but nothing is stored yet, so the values are worked out. Writing them marks
        // the file "Clean", which the second section depends on.
        section.Compute(*MakeList({100}), false, true);
    }
    CGasLibSPCData section(&Manager(), Spec("c.SMP"));
    // The 1.0 is wrong on purpose: a real calculation gives 77.35 for id 105. Finding 1.0 after
    // Compute proves that the stored values were kept.
    section.Append(Variable(105), 1.0);  // seen only while the stored values stand
    section.Compute(*MakeList({100, 105}), false, false);
    EXPECT_DOUBLE_EQ(Value(section, 105).value_or(-1), 1.0);
    // Id 106 has no stored value, which is enough to start a new calculation although the file is
    // marked "Clean" and nothing is forced.
    section.Compute(*MakeList({100, 106}), false, false);
    EXPECT_DOUBLE_EQ(Value(section, 106).value_or(-1), 760.0) << "a newly chosen variable gets its value";
}

struct SFormulaCase {
    double a;
    double b;
    double expected;
};

TEST(SPCFormulaTest, NanoparticleSize)
{
    // For 250 and 2.2 the result is 6 / (250 * 2.2) * 10000 = 109.09. A zero in either place would
    // divide by zero, and the function returns 0 instead.
    for (const SFormulaCase& c : {SFormulaCase{250.0, 2.2, 109.09090909090909}, SFormulaCase{0.0, 2.2, 0.0},
                                  SFormulaCase{250.0, 0.0, 0.0}})
        EXPECT_NEAR(SPCNanoparticleSize(c.a, c.b), c.expected, 1e-9) << c.a << " " << c.b;
}

TEST(SPCFormulaTest, AverageWidthIsNotFiniteWithoutAnArea)
{
    // 0.5 / 250 is 0.002, and times 40000 that gives 80.
    EXPECT_DOUBLE_EQ(SPCAverageWidth(0.5, 250.0), 80.0);
    // Unlike the particle size, this result is not replaced by 0. A volume without an area gives
    // infinity and 0 / 0 gives NaN, so callers have to test for a finite value before using it.
    EXPECT_FALSE(std::isfinite(SPCAverageWidth(0.5, 0.0)));
    EXPECT_FALSE(std::isfinite(SPCAverageWidth(0.0, 0.0)));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
