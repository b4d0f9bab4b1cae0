// The free-space models the block makes for each type, the calculated models worked
// out by hand (273.15 in single precision), and the quasi-equilibrium reduction.
#include "conditions/collfreespace/GasCollFreespace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/PoEntered.h"
#include "isotherm/numeric/NumVector.h"
#include "tests/conditions/collfreespace/CollFreespaceSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace collfreespace_test;

constexpr double kR = static_cast<double>(273.15f);  // 273.1499938964844
constexpr double kBath = 77.35;

// A tube of the tube-volumes kind with a cold zone of 5 and an ambient zone of 10 cm3.
CSampleTubeData VolumeTube()
{
    CSampleTubeData tube;
    tube.SetFreeSpaceKind(CSampleTubeData::TubeVolumes);
    tube.SetStemSize(0);
    tube.SetTubeVolume(5.0);
    tube.SetOmitCorrectionVolumes(1);
    CSampleTubeData::SSystemData tables;
    tables.ambientBaseVolume = 0.0;
    tables.ambientVolumes = {10.0, 0.0, 0.0};
    tables.analysisVolumes = {0.0, 0.0, 0.0};
    tube.SetVolumeTables(tables);
    return tube;
}

CGasCollFreespace Block(EnumFreeSpaceType type)
{
    CGasCollFreespace block;
    block.FreeSpaceType = type;
    block.EnteredWarmFreeSpace.SetRawValue(16.0);
    block.EnteredColdFreeSpace.SetRawValue(45.0);
    block.MeasuredWarmFreeSpace.SetRawValue(14.0);
    block.MeasuredColdFreeSpace.SetRawValue(40.0);
    // The analyser reported both: the measured types use them.
    block.WarmMeasuredState = 1;
    block.ColdMeasuredState = 1;
    block.PortVolume.SetRawValue(0.25);
    return block;
}

TEST(CollFreespaceModels, EachTypeGivesItsModelWithFactorAndPortVolume)
{
    const CEnteredPo po(760.0, kBath, 298.0);
    struct SCase {
        std::uint16_t type;
        double warm, cold;
    };
    const SCase cases[] = {
        {0, 14.0, 40.0}, {1, 14.0, 40.0}, {6, 14.0, 40.0}, {2, 16.0, 45.0}, {3, 16.0, 45.0},
        {4, 16.0, 45.0},  // no document tube: the entered values
        {7, 0.0, 0.0},    {8, 0.0, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        const CGasCollFreespace block = Block(static_cast<EnumFreeSpaceType>(c.type));
        const auto type = static_cast<EnumFreeSpaceType>(c.type);
        for (const std::shared_ptr<CFreeSpace>& model :
             {block.MakeFreeSpaceModelForOwnType(0.5, 2.0, 0.0075, po),
              block.MakeFreeSpaceModelForType(type, 0.5, 2.0, 0.0075, po),
              block.MakeFreeSpaceModel(type, 0.5, 2.0, 0.0075, po, EnumFreeSpaceType::Entered)}) {
            ASSERT_TRUE(model);
            EXPECT_EQ(model->GetWarmFreeSpace(false), c.warm);
            EXPECT_EQ(model->GetColdFreeSpace(false), c.cold);
            EXPECT_EQ(model->GetColdFreeSpace(true), c.cold + 0.25);
            EXPECT_EQ(model->GetFreeSpaceFactor(), 0.0075);
            EXPECT_EQ(model->GetPortVolume(), 0.25);
        }
    }
    // Type 3 takes the fallback it is given.
    const auto measured = Block(EnumFreeSpaceType::QuasiEquilibrium)
                              .MakeFreeSpaceModel(EnumFreeSpaceType::QuasiEquilibrium, 0.5, 2.0, 0.0, po,
                                                  EnumFreeSpaceType::Measured);
    EXPECT_EQ(measured->GetColdFreeSpace(false), 40.0);
}

// A measured type whose analyser reported only one value: the other still holds the block's
// default 1.0, which no reduction may take for a measurement. The entered pair stands in, as
// on the sample's free-space page. A type the run measures (0, 6) with neither reported (a
// run that lost its measurement) reduces with the entered pair too, as its log and report
// header say; the preset values of type 1 stand as the measured pair.
TEST(CollFreespaceModels, AMeasuredTypeWithOnlyOneMeasuredValueUsesTheEnteredPair)
{
    const CEnteredPo po(760.0, kBath, 298.0);
    struct SCase {
        std::uint16_t warmState, coldState;
        double warm, cold;
    };
    for (std::uint16_t type : {0, 1, 6}) {
        // Neither reported: the stored pair stands, as older files' converters keep it.
        const SCase cases[] = {{0, 0, 14.0, 40.0}, {1, 0, 16.0, 45.0}, {0, 1, 16.0, 45.0}, {1, 1, 14.0, 40.0}};
        for (const SCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " states " << c.warmState << c.coldState);
            CGasCollFreespace block = Block(static_cast<EnumFreeSpaceType>(type));
            block.WarmMeasuredState = c.warmState;
            block.ColdMeasuredState = c.coldState;
            EXPECT_EQ(block.IsPartlyMeasured(), (c.warmState != 0) != (c.coldState != 0));
            const auto model = block.MakeFreeSpaceModelForOwnType(0.5, 2.0, 0.0075, po);
            ASSERT_TRUE(model);
            EXPECT_EQ(model->GetWarmFreeSpace(false), c.warm);
            EXPECT_EQ(model->GetColdFreeSpace(false), c.cold);
            EXPECT_EQ(model->GetColdFreeSpace(true), c.cold + 0.25);
            EXPECT_EQ(model->GetFreeSpaceFactor(), 0.0075);
        }
    }
}

TEST(CollFreespaceModels, CalculatedFromTheDocumentTubesVolumes)
{
    const CSampleTubeData tube = VolumeTube();
    CGasCollFreespace block = Block(EnumFreeSpaceType::Calculated);
    block.SetSampleTube(&tube);
    const auto model = block.MakeFreeSpaceModelForOwnType(0.5, 2.0, 0.0, CEnteredPo(760.0, kBath, 298.0));
    EXPECT_EQ(model->GetWarmFreeSpace(false), 13.520008087158203);
    EXPECT_EQ(model->GetColdFreeSpace(false), 25.94002406213387);
    EXPECT_EQ(model->GetPortVolume(), 0.25);
    // (5 - 0.25) x 273.15 / 298 + 10 x 273.15 / 298, and the cold zone at the bath.
    EXPECT_EQ(model->GetWarmFreeSpace(false), (5.0 - 0.25) * kR / 298 + 10.0 * kR / 298);
    EXPECT_EQ(model->GetColdFreeSpace(false), (5.0 - 0.25) * kR / kBath + 10.0 * kR / 298);

    // Without a density the sample counts as 1 g/cm3.
    const auto noDensity = block.MakeCalculatedFreeSpace(0.5, 0.0, 0.0, CEnteredPo(760.0, kBath, 298.0), false);
    EXPECT_EQ(noDensity->GetWarmFreeSpace(false), (5.0 - 0.5) * kR / 298 + 10.0 * kR / 298);
}

TEST(CollFreespaceModels, CalculatedFromTheBlankColdFreeSpace)
{
    CGasCollFreespace block = Block(EnumFreeSpaceType::CalculatedFromBlank);
    block.BlankColdFreeSpace = 26.0;
    const CSampleTubeData tube = VolumeTube();
    block.SetSampleTube(&tube);  // type 5 does not use the tube
    const auto model = block.MakeFreeSpaceModelForOwnType(0.5, 2.0, 0.0, CEnteredPo(760.0, kBath, 298.0));
    EXPECT_EQ(model->GetColdFreeSpace(false), 25.117162269242133);
    EXPECT_EQ(model->GetWarmFreeSpace(false), 0.0);
    // Without a density or a bath temperature nothing is subtracted.
    EXPECT_EQ(block.MakeCalculatedFreeSpace(0.5, 0.0, 0.0, CEnteredPo(760.0, kBath, 298.0), false)
                  ->GetColdFreeSpace(false),
              26.0);
    EXPECT_EQ(block.MakeCalculatedFreeSpace(0.5, 2.0, 0.0, CEnteredPo(760.0, 0.0, 298.0), false)
                  ->GetColdFreeSpace(false),
              26.0);
}

TEST(CollFreespaceModels, CalculatedFromTheBlankValuesOfAnotherTubeKind)
{
    CSampleTubeData tube;
    tube.SetFreeSpaceKind(CSampleTubeData::BlankFreeSpaces);
    tube.SetBlankFreeSpaces(15.0, 40.0);
    CGasCollFreespace block = Block(EnumFreeSpaceType::Calculated);
    block.SetSampleTube(&tube);
    const auto model = block.MakeFreeSpaceModelForOwnType(0.5, 2.0, 0.0, CEnteredPo(760.0, kBath, 298.0));
    EXPECT_EQ(model->GetWarmFreeSpace(false), 15.0 - 0.25 * kR / 298.0);
    EXPECT_EQ(model->GetColdFreeSpace(false), 40.0 - 0.25 * kR / kBath);
}

TEST(CollFreespaceModels, ReferenceWithTheTubeVolumeSwitchIgnoresTheSample)
{
    CGasCollFreespace block = Block(EnumFreeSpaceType::QuasiEquilibrium);
    {
        std::istringstream in(BlockRecord(7, SBlock{}));  // its own tube: cold zone 5, ambient zone 10
        ASSERT_TRUE(block.Read(in));
    }
    block.FreeSpaceType = EnumFreeSpaceType::QuasiEquilibrium;
    const CEnteredPo po(760.0, kBath, 298.0);
    const auto reference = block.MakeCalculatedFreeSpace(0.5, 2.0, 0.0, po, true);
    EXPECT_EQ(reference->GetWarmFreeSpace(false), (5.0 + 10.0) * kR / 298);
    EXPECT_EQ(reference->GetColdFreeSpace(false), 5.0 * kR / kBath + 10.0 * kR / 298);
    // Without the switch the reference is the ordinary model: here the entered values.
    block.TubeVolumeSwitch = 0;
    EXPECT_EQ(block.MakeCalculatedFreeSpace(0.5, 2.0, 0.0, po, true)->GetColdFreeSpace(false), 30.0);
}

TEST(CollFreespaceModels, NoBathTemperatureOrSampleMassGivesFiniteValues)
{
    // Tube volumes divided by a bath temperature of 0 have no value: the entered ones stand in.
    const CSampleTubeData tube = VolumeTube();
    CGasCollFreespace block = Block(EnumFreeSpaceType::Calculated);
    block.SetSampleTube(&tube);
    const CEnteredPo noBath(760.0, 0.0, 298.0);
    const auto calculated = block.MakeFreeSpaceModelForOwnType(0.5, 2.0, 0.0, noBath);
    EXPECT_EQ(calculated->GetWarmFreeSpace(false), 16.0);
    EXPECT_EQ(calculated->GetColdFreeSpace(false), 45.0);
    block.TubeVolumeSwitch = 1;
    const auto reference = block.MakeCalculatedFreeSpace(0.5, 2.0, 0.0, noBath, true);
    EXPECT_EQ(reference->GetColdFreeSpace(false), 45.0);

    // No sample: nothing of the tube's volume is taken up.
    const auto empty = block.MakeFreeSpaceModelForOwnType(0.0, 2.0, 0.0, CEnteredPo(760.0, kBath, 298.0));
    EXPECT_EQ(empty->GetColdFreeSpace(false), 5.0 * kR / kBath + 10.0 * kR / 298);
}

// One table pair (5.0 cm3 at 100 mmHg from minute 0), the entered free spaces 16 and
// 45, bath 77.35 K, alpha 6.2e-5, no correction, factor 0.0075, 0.5 g.
CGasCollFreespace QuasiBlock()
{
    CGasCollFreespace block = Block(EnumFreeSpaceType::QuasiEquilibrium);
    block.PortVolume.SetRawValue(0.0);
    block.QuasiTable.Append(CQuasiPalisadePoint(5.0, 100.0, 0));
    return block;
}

CNumVector<double> Values(std::initializer_list<double> values)
{
    CNumVector<double> vector(static_cast<unsigned>(values.size()));
    unsigned i = 0;
    for (double v : values)
        vector[i++] = v;
    return vector;
}

TEST(CollFreespaceModels, QuasiEquilibriumQuantitiesAdsorbed)
{
    const CGasCollFreespace block = QuasiBlock();
    const CEnteredPo po(760.0, kBath, 298.0);
    CNumVector<std::uint32_t> times(2);
    times[0] = 0;
    times[1] = 60000;
    CNumVector<double> result;
    block.QuasiEquilibriumQuantityAdsorbed(result, Values({40.0, 60.0}), Values({100.0, 200.0}), times, 0.5, 2.0,
                                           0.0075, po, 6.2e-5, 0.0);
    ASSERT_EQ(result.GetCount(), 2u);
    EXPECT_EQ(result[0], 70.0);
    EXPECT_EQ(result[1], 99.89473106495474);

    // No sample: 0 per gram, never an infinity.
    block.QuasiEquilibriumQuantityAdsorbed(result, Values({40.0}), Values({100.0}), times, 0.0, 2.0, 0.0075, po,
                                           6.2e-5, 0.0);
    ASSERT_EQ(result.GetCount(), 1u);
    EXPECT_EQ(result[0], 0.0);
}

TEST(CollFreespaceModels, QuasiEquilibriumNeedsItsTypeAndAPair)
{
    const CEnteredPo po(760.0, kBath, 298.0);
    CNumVector<std::uint32_t> times(1);
    times[0] = 0;
    CNumVector<double> result = Values({1.0, 2.0, 3.0});
    CGasCollFreespace other = QuasiBlock();
    other.FreeSpaceType = EnumFreeSpaceType::Entered;
    other.QuasiEquilibriumQuantityAdsorbed(result, Values({40.0}), Values({100.0}), times, 0.5, 2.0, 0.0, po, 0, 0);
    EXPECT_EQ(result.GetCount(), 0u);

    result = Values({1.0});
    CGasCollFreespace empty = Block(EnumFreeSpaceType::QuasiEquilibrium);
    empty.QuasiEquilibriumQuantityAdsorbed(result, Values({40.0}), Values({100.0}), times, 0.5, 2.0, 0.0, po, 0, 0);
    EXPECT_EQ(result.GetCount(), 0u);

    // A pair at no pressure cannot be scaled: the point loses its free-space gas alone.
    CGasCollFreespace zero = QuasiBlock();
    zero.QuasiTable[0].pressure = 0.0;
    zero.QuasiEquilibriumQuantityAdsorbed(result, Values({40.0}), Values({100.0}), times, 0.5, 2.0, 0.0, po, 0, 0);
    ASSERT_EQ(result.GetCount(), 1u);
    EXPECT_TRUE(std::isfinite(result[0]));
    EXPECT_DOUBLE_EQ(result[0], (40.0 - 45.0 * 100.0 / 760.0) / 0.5);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
