// The Po model the collected Po and temperature block builds: for every Po option,
// temperature option, document flags 7179 and 1051 and empty or filled readings, the
// model's kind, its Po at the first and the last reading's time, its temperature and
// its ambient temperature.
//
// The relations, chosen so that every expectation is worked out by hand:
// - the Psat gas: through (200 mmHg, 70 K) and (400 mmHg, 80 K), as its Psat table
//   (document flag 7179 clear) and as its section's gas table (flag set); between them
//   ln P = a + b / T, so the mean reading 300 mmHg gives 75.522207 K;
// - the analysis gas without flag 7179: the list through (500, 70) and (1000, 80), the
//   same curve shape (T at 750 mmHg is 75.522207 K, Po at 77 K is 827.75328 mmHg),
//   outside its ends the end entry;
// - the analysis gas with flag 7179 (the collected data's relation): T = 60 + P / 40.
// Readings (mmHg at minutes): interval 700@0, 800@10; port 3 600@0, 640@10; each
// point 900@0, 1000@10; over the source 500@0, 520@10; Psat 200@0, 400@10; Po over the
// sample 880@5. Entered: Po 760, temperature 77 K; stored ambient 300 K.
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/PoAdjusted.h"
#include "isotherm/models/PoEntered.h"
#include "isotherm/models/PoFromPsat.h"
#include "isotherm/models/PoFromT.h"
#include "isotherm/models/PoMeasured.h"
#include "tests/conditions/collpot/CollPoAndTSupport.h"

namespace collpot_test {
namespace VESTRA_TEST_FILE {

namespace {

enum class EModel { None, Entered, Measured, Adjusted, FromPsat, FromT };

// Which readings the block holds.
enum class EFill { Empty, All, IntervalOnly, NoPoOverSample };

constexpr std::uint32_t kLastMs = 600000;

const std::type_info& TypeOf(EModel model)
{
    switch (model) {
    case EModel::Entered: return typeid(CEnteredPo);
    case EModel::Measured: return typeid(CMeasuredPo);
    case EModel::Adjusted: return typeid(CAdjustedPo);
    case EModel::FromPsat: return typeid(CPoFromPsat);
    case EModel::FromT: return typeid(CPoFromT);
    default: return typeid(void);
    }
}

struct SModelCase {
    std::uint16_t poType;
    std::uint16_t temperatureType;
    bool adsorptiveRelations;  // document flag 7179
    EFill fill;
    EModel model;
    double poFirst;
    double poLast;
    double temperature;
    bool withAnalysisList = true;
};

class CollPoAndTModel : public ::testing::Test {
protected:
    CollPoAndTModel()
    {
        analysisList.Add(500.0, 70.0);
        analysisList.Add(1000.0, 80.0);
        ownerGas.tAtPsat = [](double p) { return 60.0 + p / 40.0; };
        ownerGas.psatAtT = [](double t) { return (t - 60.0) * 40.0; };
    }

    std::unique_ptr<SCollected> Make(const SModelCase& k, bool ambientFlag) const
    {
        std::vector<std::int32_t> flags;
        if (k.adsorptiveRelations)
            flags.push_back(CGasCollPoAndT::kFlagAdsorptiveRelations);
        if (ambientFlag)
            flags.push_back(CGasCollPoAndT::kFlagAmbientTemperature);
        auto c = std::make_unique<SCollected>(flags);
        c->owner.relation = &ownerGas;
        CGasCollPoAndT& b = c->block;
        b.PoType = k.poType;
        b.temperatureType = k.temperatureType;
        b.enteredPo.SetRawValue(760.0);
        b.enteredTemperature.SetRawValue(77.0);
        b.ambientTemperature.SetRawValue(300.0);
        b.psatGasPsatVsT.Add(200.0, 70.0);
        b.psatGasPsatVsT.Add(400.0, 80.0);
        c->psatGas->GetGasTable().SetData(PsatGasTable());
        if (k.withAnalysisList)
            b.SetAnalysisPsatVsT(&analysisList);
        if (k.fill == EFill::All || k.fill == EFill::NoPoOverSample) {
            SetReadings(b.measurePort3Table, {{600.0, 0}, {640.0, 10}});
            SetReadings(b.measureEachTable, {{900.0, 0}, {1000.0, 10}});
            SetReadings(b.measureOverSourceTable, {{500.0, 0}, {520.0, 10}});
            SetReadings(b.psatTable, {{200.0, 0}, {400.0, 10}});
        }
        if (k.fill != EFill::Empty)
            SetReadings(b.measureIntervalTable, {{700.0, 0}, {800.0, 10}});
        if (k.fill == EFill::All)
            b.SetPoOverSample(880.0, 5);
        return c;
    }

    static SGasPropertyData PsatGasTable()
    {
        SGasPropertyData data;
        data.criticalTemperature = 126.2;
        data.criticalPressure = 25000.0;
        data.pressures = CNumVector<double>(2);
        data.pressures[1] = 1000.0;
        data.temperatures = CNumVector<double>(2);
        data.temperatures[0] = 70.0;
        data.temperatures[1] = 80.0;
        data.psat = CNumVector<double>(2);
        data.psat[0] = 200.0;
        data.psat[1] = 400.0;
        data.psub = CNumVector<double>(2);
        return data;
    }

    CPsatVsT analysisList;
    po_test::CFakeGas ownerGas;
};

TEST_F(CollPoAndTModel, EveryOptionBuildsItsModel)
{
    using E = EFill;
    using M = EModel;
    // Temperatures: entered 77; analysis list L(P); collected data's relation G(P) = 60 + P/40.
    const double L760 = 75.717334, L750 = 75.522207, L620 = 72.825068, L950 = 79.163126, L510 = 70.250876,
                 L880 = 77.946396, Ts300 = 75.522207;
    const std::vector<SModelCase> cases{
        // 0 Enter
        {0, 0, false, E::All, M::Entered, 760, 760, 77},
        {0, 1, false, E::All, M::Entered, 760, 760, L760},
        {0, 1, true, E::All, M::Entered, 760, 760, 79},
        {0, 1, false, E::All, M::Entered, 760, 760, 77, false},  // no list: the entered temperature
        // 1 Measure interval; without readings the entered Po at 0 ms
        {1, 0, false, E::All, M::Measured, 700, 800, 77},
        {1, 1, false, E::All, M::Measured, 700, 800, L750},
        {1, 1, true, E::All, M::Measured, 700, 800, 78.75},
        {1, 0, true, E::Empty, M::Measured, 760, 760, 77},
        {1, 1, true, E::Empty, M::Measured, 760, 760, 79},
        // 2 Calculate from Psat: Psat 200 is 70 K, 400 is 80 K
        {2, 0, false, E::All, M::FromPsat, 500, 1000, 77},
        {2, 1, false, E::All, M::FromPsat, 500, 1000, Ts300},
        {2, 0, true, E::All, M::FromPsat, 400, 800, 77},
        {2, 1, true, E::All, M::FromPsat, 400, 800, Ts300},
        {2, 0, false, E::Empty, M::FromPsat, 1000, 1000, 77},  // 760 lies above the Psat table: 80 K
        {2, 1, false, E::All, M::FromPsat, 0, 0, 77, false},   // no analysis list: no Po
        // 3 Measure port 3
        {3, 0, false, E::All, M::Measured, 600, 640, 77},
        {3, 1, false, E::All, M::Measured, 600, 640, L620},
        {3, 1, true, E::All, M::Measured, 600, 640, 75.5},
        {3, 0, false, E::Empty, M::Measured, 760, 760, 77},
        // 4 Measure sample: the one Po over the sample, else the entered Po
        {4, 0, false, E::All, M::Measured, 880, 880, 77},
        {4, 1, false, E::All, M::Measured, 880, 880, L880},
        {4, 1, true, E::All, M::Measured, 880, 880, 82},
        {4, 1, true, E::Empty, M::Measured, 760, 760, 79},
        // 5 Measure each; without its readings the interval readings, then the entered Po
        {5, 0, false, E::All, M::Measured, 900, 1000, 77},
        {5, 1, false, E::All, M::Measured, 900, 1000, L950},
        {5, 1, true, E::All, M::Measured, 900, 1000, 83.75},
        {5, 1, true, E::IntervalOnly, M::Measured, 700, 800, 78.75},
        {5, 0, false, E::Empty, M::Measured, 760, 760, 77},
        // 6 Measure and adjust: shifted by 880 - 950; without a Po over the sample as 5
        {6, 0, false, E::All, M::Adjusted, 830, 930, 77},
        {6, 1, false, E::All, M::Adjusted, 830, 930, L880},
        {6, 1, true, E::All, M::Adjusted, 830, 930, 82},
        {6, 1, true, E::NoPoOverSample, M::Measured, 900, 1000, 83.75},
        {6, 0, false, E::IntervalOnly, M::Measured, 700, 800, 77},
        {6, 1, false, E::Empty, M::Measured, 760, 760, L760},
        // 7 Calculate from temperature: the analysis gas at the entered 77 K
        {7, 0, false, E::All, M::FromT, 827.75328, 827.75328, 77},
        {7, 1, false, E::Empty, M::FromT, 827.75328, 827.75328, 77},
        {7, 0, true, E::All, M::FromT, 680, 680, 77},
        {7, 0, false, E::All, M::FromT, 0, 0, 77, false},  // no relation: no Po
        // 8 Measure over source
        {8, 0, false, E::All, M::Measured, 500, 520, 77},
        {8, 1, false, E::All, M::Measured, 500, 520, L510},
        {8, 1, true, E::All, M::Measured, 500, 520, 72.75},
        {8, 0, false, E::Empty, M::Measured, 760, 760, 77},
        // Any other option: no model
        {9, 0, false, E::All, M::None, 0, 0, 0},
        {9, 1, true, E::Empty, M::None, 0, 0, 0},
    };
    for (const SModelCase& k : cases) {
        for (bool ambientFlag : {false, true}) {
            const auto c = Make(k, ambientFlag);
            const std::string name = "option " + std::to_string(k.poType) + " temperature " +
                                     std::to_string(k.temperatureType) + (k.adsorptiveRelations ? " 7179" : "") +
                                     (ambientFlag ? " 1051" : "") + " fill " + std::to_string(int(k.fill));
            const std::shared_ptr<CPoAndT> model = c->block.GetPoModel();
            if (k.model == M::None) {
                EXPECT_FALSE(model) << name;
                continue;
            }
            ASSERT_TRUE(model) << name;
            EXPECT_EQ(typeid(*model), TypeOf(k.model)) << name;
            EXPECT_NEAR(model->GetPoAtTime(0), k.poFirst, 1e-4) << name;
            EXPECT_NEAR(model->GetPoAtTime(kLastMs), k.poLast, 1e-4) << name;
            // The list's temperature search settles within a thousandth of a kelvin.
            EXPECT_NEAR(model->GetAnalysisTemperature(), k.temperature, 1e-3) << name;
            EXPECT_EQ(model->GetAmbientTemperature(), ambientFlag ? 300.0 : 298.0) << name;
        }
    }
}

TEST_F(CollPoAndTModel, TemperatureSourceFollowsOptionFlagAndList)
{
    struct SCase {
        std::uint16_t temperatureType;
        bool adsorptiveRelations;
        bool withList;
        int source;
    };
    const std::vector<SCase> cases{
        {0, true, true, 0}, {1, true, false, 1}, {1, true, true, 1}, {1, false, true, 2}, {1, false, false, 0},
    };
    for (const SCase& k : cases) {
        const auto c = Make({1, k.temperatureType, k.adsorptiveRelations, EFill::All, EModel::Measured, 0, 0, 0,
                             k.withList},
                            false);
        EXPECT_EQ(c->block.GetTemperatureSource(), k.source);
    }
}

TEST_F(CollPoAndTModel, PoAtReadingTimesGivesTheModelsPoAtEachReading)
{
    struct SCase {
        std::uint16_t poType;
        std::vector<double> values;
        std::vector<std::uint32_t> times;
    };
    const std::vector<SCase> cases{
        {1, {700, 800}, {0, kLastMs}},
        {6, {830, 930}, {0, kLastMs}},     // the adjusted readings
        {2, {500, 1000}, {0, kLastMs}},    // Po of the analysis gas, not the Psat readings
        {4, {880}, {300000}},
        {0, {760}, {0}},                   // no readings: the model's Po at 0 ms
        {7, {827.75328}, {0}},
        {9, {0}, {0}},                     // no model: one point, Po 0
    };
    for (const SCase& k : cases) {
        const auto c = Make({k.poType, 0, false, EFill::All, EModel::None, 0, 0, 0}, false);
        std::vector<double> values{1, 2, 3};
        std::vector<std::uint32_t> times{4, 5, 6};
        c->block.GetModelPoAtReadingTimes(values, times);
        EXPECT_EQ(times, k.times) << k.poType;
        ASSERT_EQ(values.size(), k.values.size()) << k.poType;
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], k.values[i], 1e-4) << k.poType;
    }
}

TEST_F(CollPoAndTModel, MeasuredPointsOfEachOption)
{
    struct SCase {
        std::uint16_t poType;
        EFill fill;
        std::vector<double> values;
        std::vector<std::uint32_t> times;
    };
    const std::vector<SCase> cases{
        {1, EFill::All, {700, 800}, {0, kLastMs}},    {2, EFill::All, {200, 400}, {0, kLastMs}},
        {3, EFill::All, {600, 640}, {0, kLastMs}},    {8, EFill::All, {500, 520}, {0, kLastMs}},
        {5, EFill::All, {900, 1000}, {0, kLastMs}},   {6, EFill::NoPoOverSample, {900, 1000}, {0, kLastMs}},
        {5, EFill::IntervalOnly, {700, 800}, {0, kLastMs}},
        {1, EFill::Empty, {760}, {0}},                {4, EFill::All, {880}, {300000}},
        {4, EFill::Empty, {760}, {0}},
        // Options without readings leave the vectors as they were.
        {0, EFill::All, {-1}, {7}},                   {7, EFill::All, {-1}, {7}},
    };
    for (const SCase& k : cases) {
        const auto c = Make({k.poType, 0, false, k.fill, EModel::None, 0, 0, 0}, false);
        std::vector<double> values{-1};
        std::vector<std::uint32_t> times{7};
        c->block.GetMeasuredPoints(values, times);
        EXPECT_EQ(values, k.values) << k.poType;
        EXPECT_EQ(times, k.times) << k.poType;
    }
}

TEST_F(CollPoAndTModel, LastMinutesOfThePsatAndEachPointReadings)
{
    const auto c = Make({0, 0, false, EFill::Empty, EModel::None, 0, 0, 0}, false);
    EXPECT_EQ(c->block.GetLastPsatMinutes(), 0);
    EXPECT_EQ(c->block.GetLastMeasureEachMinutes(), 0);
    c->block.SetPsatPoint(2, 210.0, 33);
    c->block.SetMeasureEachPoint(0, 770.0, 4);
    c->block.SetMeasureEachPoint(1, 771.0, 9);
    EXPECT_EQ(c->block.GetLastPsatMinutes(), 33);
    EXPECT_EQ(c->block.GetLastMeasureEachMinutes(), 9);
    EXPECT_EQ(c->block.psatTable.GetCount(), 3);
    EXPECT_EQ(ReadingsOf(c->block.measureEachTable), (std::vector<SReading>{{770.0, 4}, {771.0, 9}}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace collpot_test
