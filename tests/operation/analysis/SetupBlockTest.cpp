// The set-up block of a port, byte by byte against values worked out by hand.
#include "operation/analysis/SetupBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "instrument/config/InstConfig4810.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "tests/isotherm/gas/GasTableFixtures.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/sample/tube/SectionFileFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using Block = std::vector<std::uint8_t>;

// Puts a little-endian value together from four bytes. The top byte is widened to unsigned before
// its shift: as an int, a byte of 0x80 or more shifted by 24 would run into the sign bit, which
// every negative float sets.
std::uint32_t U32(const Block& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const Block& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }
float F32(const Block& b, std::size_t at)
{
    // The bits are copied rather than read through a cast pointer, so neither alignment nor the
    // aliasing rules matter at odd offsets. A byte pattern of 0x3F800000 comes back as 1.0f.
    const std::uint32_t bits = U32(b, at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Sets up one sample with known conditions and a three-inlet analyser, from which each test
// changes only what it is about. Offsets and expected values in the tests rest on this baseline,
// so a change in SetUp can move results in many of them.
class SetupBlockTest : public sample_document_test::SampleDocumentTest {
protected:
    void SetUp() override
    {
        sample = CreateGasAdsSample(Manager(), Spec("port.SMP"), 4);
        ASSERT_TRUE(sample && sample->IsOpen());
        conditions = sample->GetAnalysisCond();
        ASSERT_NE(conditions, nullptr);
        // Inlets count from zero, and these numbers are what the block's gas bytes hold: N2 is 0,
        // He is 1 and Ar is 2.
        config.SetInletName(0, CStr(u"N2"));
        config.SetInletName(1, CStr(u"He"));
        config.SetInletName(2, CStr(u"Ar"));
        config.SetAnalysisGasName(CStr(u"N2"));
        CSampleInformationBase* info = sample->GetSampleInformation();
        // Mass 0.5 and density 2.0 give a sample volume of 0.25, which the calculated free space
        // test depends on.
        info->m_mass.m_sampleMass.SetRawValue(0.5);
        info->m_mass.m_density.SetRawValue(2.0);
        conditions->Backfill.BackfillGasName = CStr(u"He");
        conditions->Backfill.BackfillOn = 1;
        conditions->Backfill.BackfillGasOn = 1;
        conditions->FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
        conditions->PoAndT.PoType = 0;
        conditions->PoAndT.temperatureType = 0;
        conditions->PoAndT.SetPo(760.0);
        conditions->PoAndT.enteredTemperature.SetRawValue(77.35);
        conditions->PoAndT.psatGasManifoldPressure = 0.0;
        conditions->IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
        conditions->AbsolutePressure = 0;
        // The source holds a plain pointer to the sample the fixture owns, so a test that replaces
        // the sample must set this again before it builds.
        source.sample = sample.get();
        source.port = 2;
    }

    // Replaces the table's rows with one row per target, in the order given; the order matters,
    // since the first fall in pressure marks the start of desorption. A failed insert ends only
    // this helper, not the test that called it.
    void SetTargets(const std::vector<double>& targets)
    {
        CPressureTable& table = conditions->PressureTable;
        // Rows already in the table would otherwise be counted with the test's own and shift each
        // target's offset.
        table.SetSize(0);
        for (double target : targets)
            ASSERT_TRUE(table.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0)));
    }

    Block Build()
    {
        // The block starts as 0xEE, not zero, so a byte the builder leaves untouched shows up
        // wherever a test expects 0.
        Block block(setup_block::kSize, 0xEE);
        setup_block::BuildSetupBlock(source, config, std::span<std::uint8_t, setup_block::kSize>(block.data(), block.size()));
        return block;
    }

    std::unique_ptr<CGasAdsSample> sample;
    // Points into the sample and is valid only as long as the sample is.
    CGasAdsAnalysisCond* conditions = nullptr;
    CInstConfig4810 config{1};
    setup_block::SPortSource source;
};

// Rising targets 0.01, 0.02 and so on up to 0.01 * count, so a value read from the block tells
// which target it was: 0.16 is the sixteenth, at index 15.
std::vector<double> RelativeTargets(int count)
{
    std::vector<double> targets;
    for (int i = 1; i <= count; ++i)
        targets.push_back(0.01 * i);
    return targets;
}

}  // namespace

TEST_F(SetupBlockTest, PressureTableWithLeftOutRange)
{
    SetTargets(RelativeTargets(30));
    // The range counts from zero: indexes 10 to 14 go, which are the targets 0.11 to 0.15. The 25
    // that remain are written without a gap, so index 15 moves up to place 10, at 220 + 4 * 10 =
    // 260.
    source.leftOutFirst = 10;
    source.leftOutCount = 5;
    const Block b = Build();
    EXPECT_EQ(U16(b, 12220), 25);
    // The ten targets before the range are the adsorption count here, although all 30 targets
    // rise.
    EXPECT_EQ(U16(b, 12222), 10);
    EXPECT_FLOAT_EQ(F32(b, 220), 0.01f);
    EXPECT_EQ(F32(b, 256), 0.1f);   // target 9
    EXPECT_EQ(F32(b, 260), 0.16f);  // target 15, after the five left out
    EXPECT_EQ(F32(b, 316), 0.30f);  // the last of the 25
    EXPECT_EQ(U32(b, 320), 0u);
    // Single bytes gathered for one comparison: port 2 at 4, the N2 inlet 0 at 5, the helium inlet
    // 1 at 26, no free space measurement at 27, and at 44 the code 1 that PoType 0 maps to.
    const std::uint8_t head[] = {b[4], b[5], b[26], b[27], b[44], b[45]};
    EXPECT_EQ(std::vector<std::uint8_t>(std::begin(head), std::end(head)),
              (std::vector<std::uint8_t>{2, 0, 1, 0, 1, 0}));
    // The last of these five, byte 218, is 1 for a pressure table and 0 for the dose form.
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 214, b.begin() + 219), (std::vector<std::uint8_t>{1, 1, 1, 0, 1}));
    EXPECT_EQ(F32(b, 0), 0.5f);
    EXPECT_EQ(F32(b, 48), 760.0f);
    EXPECT_EQ(F32(b, 52), 77.35f);
    EXPECT_EQ(F32(b, 56), 900.0f);  // a stored manifold pressure below 1 reads as 900
    // Preparation defaults: flags 0, values 5, 5, the set point, 0.1 and 120.
    EXPECT_EQ(F32(b, 8), 5.0f);
    EXPECT_EQ(F32(b, 12), 5.0f);
    EXPECT_EQ(F32(b, 20), 0.1f);
    EXPECT_EQ(U16(b, 24), 120);
    // Pressure options' defaults.
    EXPECT_EQ(F32(b, 12228), 0.01f);
    EXPECT_EQ(F32(b, 12232), 25.0f);
    EXPECT_EQ(F32(b, 12256), 999.0f);
    // Nothing but zeros in the gaps.
    for (std::size_t at : {46u, 47u, 64u, 65u, 66u, 67u, 170u, 171u, 219u, 8220u, 12219u, 12224u, 12247u})
        EXPECT_EQ(b[at], 0) << at;
}

TEST_F(SetupBlockTest, WithoutLeftOutRangeEveryTargetAndTheConditionsAdsorptionCount)
{
    std::vector<double> targets = RelativeTargets(20);
    targets.push_back(0.15);  // desorption starts: 20 adsorption targets
    SetTargets(targets);
    const Block b = Build();
    // The total counts both branches and the second number only the rising one. The desorption
    // target follows directly at place 20, offset 220 + 80 = 300.
    EXPECT_EQ(U16(b, 12220), 21);
    EXPECT_EQ(U16(b, 12222), 20);
    EXPECT_EQ(F32(b, 220 + 4 * 20), 0.15f);
}

TEST_F(SetupBlockTest, CalculatedFreeSpaceFromTheBlankTubeAndTheSampleVolume)
{
    conditions->FreeSpace.FreeSpaceType = EnumFreeSpaceType::Calculated;
    sample->GetSampleTube()->GetTubeData().SetBlankFreeSpaces(10.0, 30.0);
    Block b = Build();
    // Compared byte by byte, so a change in the formula, its constants or its rounding shows. The
    // sample's 0.25 is taken out of each blank value at that zone's temperature, which makes the
    // cold correction the larger.
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 28, b.begin() + 36),
              (std::vector<std::uint8_t>{0x64, 0x55, 0x1C, 0x41, 0xF3, 0xEF, 0xE8, 0x41}));
    EXPECT_EQ(b[27], 0);

    // A density of zero gives no volume to take out, so the blank tube's 10 and 30 pass through
    // unchanged instead of a division by zero.
    sample->GetSampleInformation()->m_mass.m_density.SetRawValue(0.0);
    b = Build();
    EXPECT_EQ(F32(b, 28), 10.0f);
    EXPECT_EQ(F32(b, 32), 30.0f);
}

// Measured with preset values: the analyser measures nothing and is handed the preset pair,
// not the entered one the page keeps for the type Entered.
TEST_F(SetupBlockTest, PresetFreeSpaceHandsThePresetPair)
{
    conditions->FreeSpace.FreeSpaceType = EnumFreeSpaceType::MeasuredPreset;
    // The entered pair is set to values unlike the preset one, so handing over the wrong pair
    // cannot pass.
    conditions->FreeSpace.WarmFreeSpace.SetRawValue(20.0);
    conditions->FreeSpace.ColdFreeSpace.SetRawValue(50.0);
    const Block b = Build();
    EXPECT_EQ(b[27], 0);
    // 16.0f and 45.0f, little-endian.
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 28, b.begin() + 36),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x80, 0x41, 0x00, 0x00, 0x34, 0x42}));
}

TEST_F(SetupBlockTest, AbsoluteTableWritesThousandthsAndPoOfThousand)
{
    conditions->AbsolutePressure = 1;
    // PoType 5 alone would give code 0, and the entered p° is 760. The absolute table overrides
    // both: the block says code 1 and 1000 mmHg, so 0.05 stands for 0.05 * 1000 = 50 mmHg.
    conditions->PoAndT.PoType = 5;
    SetTargets({0.05, 0.1, 0.2});  // 50, 100 and 200 mmHg
    const Block b = Build();
    EXPECT_EQ(F32(b, 220), 0.05f);
    EXPECT_EQ(F32(b, 224), 0.1f);
    EXPECT_EQ(F32(b, 228), 0.2f);
    EXPECT_EQ(b[44], 1);
    EXPECT_EQ(F32(b, 48), 1000.0f);
    EXPECT_EQ(U16(b, 12220), 3);
    EXPECT_TRUE(sample->GetGasAdsCollectedData()->GetPressTable().GetPoints().IsAbsoluteOnly());
}

TEST_F(SetupBlockTest, PoTypeCodes)
{
    // Types without a code of their own, and unknown ones such as 99, fall to 0.
    const std::pair<std::uint16_t, std::uint8_t> codes[] = {{0, 1}, {1, 0}, {2, 2}, {3, 0}, {4, 3},
                                                            {5, 0}, {6, 4}, {7, 5}, {8, 0}, {99, 0}};
    for (const auto& [type, code] : codes)
        EXPECT_EQ(setup_block::PoTypeCode(type), code) << type;
}

TEST_F(SetupBlockTest, DoseFormRowsAndTheMicroporeFlag)
{
    conditions->IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    CGasAdsDoseOpt& doses = conditions->DoseOptions;
    doses.ClearRows();
    struct SRow {
        std::uint16_t type;
        double value;
        double end;
    };
    // End pressures rise through 0.1, 0.5 and 0.9, then drop to 0.4: three adsorption rows out of
    // four, the 3 and 4 expected at 316 and 320.
    const SRow rows[] = {{0, 2.0, 0.1}, {1, 3.5, 0.5}, {0, 2.5, 0.9}, {0, 1.0, 0.4}};
    for (const SRow& spec : rows) {
        auto* row = new CGasAdsDoseOptEntry;
        row->DoseType = static_cast<CGasAdsDoseOptEntry::EnumDoseType>(spec.type);
        if (spec.type == 0)
            row->DoseAmount.SetRawValue(spec.value);
        else
            row->DosePercent = spec.value;
        row->Pressure.SetRawValue(spec.end);
        doses.InsertRow(row, doses.GetRowCount());
    }
    doses.LowPressureDoseOn = 1;

    // The low-pressure option stays on for both kinds, so the flag at 324 proves that it counts
    // for a micropore run only; the rows must come out the same.
    for (const auto& [kind, flag] : {std::pair{EAnalysisKind::Micropore, 1}, std::pair{EAnalysisKind::High, 0}}) {
        source.kind = kind;
        const Block b = Build();
        // A row of type 0, an amount, is written as 1 and a percentage row as 0. Amounts and
        // percentages share the one value array at 236, and the end pressures start at 276.
        EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 220, b.begin() + 224), (std::vector<std::uint8_t>{1, 0, 1, 1}));
        EXPECT_EQ(F32(b, 236), 2.0f);
        EXPECT_EQ(F32(b, 240), 3.5f);
        EXPECT_EQ(F32(b, 276 + 8), 0.9f);
        EXPECT_EQ(U32(b, 316), 3u);
        EXPECT_EQ(U32(b, 320), 4u);
        EXPECT_EQ(U16(b, 324), flag);
        EXPECT_EQ(b[218], 0);
        EXPECT_EQ(U16(b, 12220), 0);
    }
}

TEST_F(SetupBlockTest, PropertyGridFitsOrStaysZero)
{
    SGasPropertyData data;
    data.pressures = gas_test::Vector({0.0, 100.0, 200.0});
    data.temperatures = gas_test::Vector({77.0, 87.0});
    data.psat = gas_test::Vector({700.0, 2000.0});
    data.psub = gas_test::Vector({0.0, 0.0});
    data.gamma = gas_test::Vector({1.0, 1.0});
    data.vliquid = gas_test::Vector({34.0, 35.0});
    data.z = gas_test::Matrix({{1.0, 1.0}, {0.99, 0.995}, {0.98, 0.97}});
    conditions->AnalysisAdsorptive.GetGasTable().SetData(data);
    Block b = Build();
    EXPECT_EQ(U32(b, 12364), 3u);
    EXPECT_EQ(U32(b, 12368), 2u);
    EXPECT_EQ(F32(b, 12372), 0.0f);
    EXPECT_EQ(F32(b, 12376), 100.0f);
    EXPECT_EQ(F32(b, 13372), 77.0f);
    EXPECT_EQ(F32(b, 13972), 700.0f);
    EXPECT_EQ(F32(b, 16372), 1.0f);
    // Rows of z keep a fixed width of 150 temperatures however few are used: row 1, column 1 lies
    // at 16372 + 4 * (150 + 1) = 16976. Packing by the real two columns would put it elsewhere.
    EXPECT_EQ(F32(b, 16976), 0.995f);

    SGasPropertyData tall = data;
    // The pressures have 1000 bytes, from 12372 to 13372, room for 250. One more does not fit, and
    // the grid is then left out whole, counts included, rather than cut short.
    tall.pressures = CNumVector<double>(251);
    for (unsigned r = 0; r < 251; ++r)
        tall.pressures[r] = r;
    tall.z = CNumMatrix<double>(251, 2);
    conditions->AnalysisAdsorptive.GetGasTable().SetData(tall);
    b = Build();
    EXPECT_TRUE(std::all_of(b.begin() + 12364, b.end(), [](std::uint8_t v) { return v == 0; }));
}

TEST_F(SetupBlockTest, PortWithoutSampleIsAllZero)
{
    source.sample = nullptr;
    const Block b = Build();
    // The size follows from the grid at the end: 16372 + 250 * 150 * 4 = 166372.
    EXPECT_EQ(b.size(), 166372u);
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](std::uint8_t v) { return v == 0; }));
}

TEST_F(SetupBlockTest, UnconfiguredGasGetsInletZero)
{
    conditions->Backfill.BackfillGasName = CStr(u"Xe");
    // Both bytes checked below are 1 in the baseline, from helium on inlet 1. With Xe on no inlet
    // and helium gone they fall to 0, the same number N2's inlet has.
    config.SetInletName(1, CStr(u"Ar"));  // no helium inlet
    const Block b = Build();
    EXPECT_EQ(b[214], 0);
    EXPECT_EQ(b[26], 0);
}

TEST_F(SetupBlockTest, GasRulesRunOnlyWhileTheAnalysisGasIsUnset)
{
    int runs = 0;
    // The callback names the gases in the configuration that is being built from, so the builder
    // has to look up the inlets after calling it.
    source.gasRules = [&](CGasAdsSample&) {
        ++runs;
        config.SetAnalysisGasName(CStr(u"ar"));
        config.SetSecondAnalysisGasName(CStr(u"He"));
    };
    // The baseline names N2 as the analysis gas, so this build must leave the rules alone.
    Build();
    EXPECT_EQ(runs, 0);
    config.ClearAnalysisGasName();
    const Block b = Build();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(b[5], 2);   // "ar" on the third inlet, without regard to case
    EXPECT_EQ(b[45], 1);  // the Po gas on the helium inlet
}

TEST_F(SetupBlockTest, TwelvePsatEntriesWriteTen)
{
    CPsatVsT& table = conditions->PoAndT.psatGasPsatVsT;
    table.Clear();
    for (int i = 0; i < 12; ++i)
        table.Add(100.0 * (i + 1), 70.0 + i);
    const Block b = Build();
    // Only the first ten of the twelve entries are written. Each array holds ten floats, 68 to 107
    // and 108 to 147, so the tenth lies 36 bytes in: 1000 and 79.
    EXPECT_EQ(U32(b, 60), 10u);
    EXPECT_EQ(F32(b, 68 + 36), 1000.0f);
    EXPECT_EQ(F32(b, 108 + 36), 79.0f);
    EXPECT_EQ(U32(b, 148) & 0xFFFF, U16(b, 148));  // the equilibration count follows at once
}

// The bath the block names is the run's: entered, or, for an entered p° the bath is found
// from, where the adsorptive saturates at that p° through the relation the run is reduced
// with (here its saturation table, 700 mmHg at 76 K and 800 at 78 K, ln p linear in 1/T:
// b = ln(800/700) / (1/78 - 1/76) = -395.787 K, so 750 mmHg at 1 / (1/76 + ln(750/700) / b)
// = 77.020 K, within the table's solving of its fit for T), never the entered field the run
// does not use (77.35 K).
TEST_F(SetupBlockTest, TheBlockNamesTheBathOfTheRun)
{
    sample->SetOptionsFor(section_files::ProgramWithFlags({}));
    CPsatVsTDC& table = conditions->AnalysisAdsorptive.GetPsatVsT();
    table.Clear();
    table.Add(700.0, 76.0);
    table.Add(800.0, 78.0);
    SetTargets({0.1});
    conditions->PoAndT.SetPo(750.0);
    EXPECT_EQ(F32(Build(), 52), 77.35f) << "entered";
    // Only the temperature type changes; the entered field still holds 77.35, so a value near
    // 77.02 can come only from the saturation table.
    conditions->PoAndT.temperatureType = 1;
    EXPECT_NEAR(F32(Build(), 52), 77.0204, 5e-4) << "found from the entered p°";
    conditions->PoAndT.PoType = 5;
    EXPECT_EQ(F32(Build(), 52), 77.35f) << "a p° measured: the bath is found from it only in the run";
}

}  // namespace VESTRA_TEST_FILE
