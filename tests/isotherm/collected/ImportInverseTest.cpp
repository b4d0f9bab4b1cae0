// The import completes each point as the reduction's exact inverse: with every setting the
// reduction takes (the gas property table with and without the adsorbed phase's liquid
// volume, the nonideality factor, the cold free space alone, the thermal-transpiration
// correction) an imported point reduces back to the relative pressure and quantity the file
// holds. The dose of the gas-table path with the liquid volume is worked out by hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"
#include "tests/isotherm/numeric/NumericTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using collected_test::S4850Section;

// A gas table of two pressures (0, 1000 mmHg) by two temperatures (77.35, 298 K): Z 1 at
// no pressure, 0.94 and 0.999 at 1000 mmHg, linear between.
CGasCompressibilityTable TwoByTwoTable()
{
    SGasPropertyData d;
    d.criticalTemperature = 126.2;
    d.pressures = numeric_test::VectorOf({0, 1000});
    d.temperatures = numeric_test::VectorOf({77.35, 298});
    d.psat = numeric_test::VectorOf({760, 760});
    d.psub = numeric_test::VectorOf({0, 0});
    d.gamma = numeric_test::VectorOf({0, 0});
    d.vliquid = numeric_test::VectorOf({34.7, 34.7});
    d.z = numeric_test::MatrixOf({{1, 1}, {0.94, 0.999}});
    CGasCompressibilityTable table;
    table.SetData(std::move(d));
    return table;
}

// The settings the reduction takes, as a sample holds them.
enum class EPath { FreeSpaceModel, Table, TableWithLiquidVolume, ColdFreeSpaceOnly, Transpiration };

struct SCase {
    const char* name;
    EPath path;
};

// The 4850's section (0.5 g, p° 760 mmHg, 77.35 K, free space 16 and 45 cm3) with the
// case's settings. The import's messages go to a log that records them.
class ImportInverseTest : public ::testing::TestWithParam<SCase> {
protected:
    void SetUp() override
    {
        m_saved = CLogger::Replace();
        ASSERT_TRUE(CLogger::Get()->AttachUI(
            std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, m_record)));
        m_adsorptive.GetDensityConversionFactorRef() = 0.0015468;
        m_adsorptive.GetHardSphereDiameterRef() = 3.86;
        m_section.data.SetAdsorptive(&m_adsorptive);
        m_options.SetInsideDiameterOfTube(9.53);
        m_section.data.SetReportOptions(&m_options);
    }
    void TearDown() override { CLogger::Replace(m_saved); }

    void Use(EPath path)
    {
        CCompressibilityDataContainer& gas = m_section.data.GetCompressibilityContainer();
        switch (path) {
        case EPath::FreeSpaceModel:
            break;
        case EPath::Table:
        case EPath::TableWithLiquidVolume:
            m_section.data.SetOptionsFor(collected_test::ProgramWithOptions({}));
            gas.SetTable(TwoByTwoTable());
            gas.useFSCorrection = path == EPath::TableWithLiquidVolume ? 1 : 0;
            break;
        case EPath::ColdFreeSpaceOnly:
            m_section.data.SetOptionsFor(
                collected_test::ProgramWithOptions({CGasAdsCollectedData::kFlagColdOffsetOnly}));
            break;
        case EPath::Transpiration:
            m_options.SetUseThermTransCorrection(1);
            break;
        }
    }

    std::uint16_t Import(const std::string& text)
    {
        std::istringstream in(text);
        return m_section.data.ImportText(in, nullptr);
    }

    TempFolder m_folder;
    std::shared_ptr<LogUIRecord> m_record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    S4850Section m_section;
    CAdsorptiveDataSubset m_adsorptive{nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2")};
    CGasAdsReportOpt m_options{static_cast<CCoordSubset*>(nullptr), {}};
};

void PrintTo(const SCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

// Relative pressures down to 1e-5 (where the pressure correction is largest) and up to 0.9.
TEST_P(ImportInverseTest, ImportedPointsReduceBackToTheFile)
{
    Use(GetParam().path);
    const std::vector<double> relative = {0.00001, 0.0001, 0.05, 0.5, 0.9};
    const std::vector<double> quantity = {5.0, 20.0, 40.0, 70.0, 88.9398};
    std::string text = "Relative Pressure  Quantity (cm3/g)\n";
    for (std::size_t i = 0; i < relative.size(); ++i)
        text += std::to_string(relative[i]) + " " + std::to_string(quantity[i]) + "\n";
    ASSERT_EQ(Import(text), relative.size());
    ASSERT_EQ(m_section.data.GetPointCount(), relative.size());
    m_section.data.UpdateThermTransCorrection();
    for (std::uint16_t row = 0; row < relative.size(); ++row) {
        EXPECT_NEAR(m_section.Column(row, 1), relative[row], 1e-9 * relative[row]) << "row " << row;
        EXPECT_NEAR(m_section.Column(row, 4), quantity[row], 1e-9 * quantity[row]) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ImportInverseTest,
                         ::testing::Values(SCase{"FreeSpaceModel", EPath::FreeSpaceModel}, SCase{"Table", EPath::Table},
                                           SCase{"TableWithLiquidVolume", EPath::TableWithLiquidVolume},
                                           SCase{"ColdFreeSpaceOnly", EPath::ColdFreeSpaceOnly},
                                           SCase{"Transpiration", EPath::Transpiration}),
                         [](const auto& info) { return std::string(info.param.name); });

// p/p° 0.9 of p° 760 mmHg is 684 mmHg. The cold zone (45 - 16) / (1 - 77.35/298) =
// 39.16610 cm3; Z at 684 mmHg 0.95896 (77.35 K) and 0.999316 (298 K); the gas in the free
// space 684/760 x ((45 - 39.16610)/0.999316 + 39.16610/0.95896) = 42.01214 cm3 STP. The
// liquid molar volume 0.0015468 x 22414 = 34.66998 cm3/mol leaves the share
// 1 - 684 x 34.66998 x 273.15 / (0.95896 x 22414 x 77.35 x 760) = 0.9948735 of the adsorbed
// phase's volume to the excess: the dose 88.9398 x 0.5 g x 0.9948735 + 42.01214 = 86.25407
// cm3 STP, which the reduction, taking the liquid volume out, turns back into 88.9398 cm3/g
// (a dose without that share, 86.48204, would come back as 89.3981 cm3/g).
TEST_F(ImportInverseTest, TheGasTableWithTheLiquidVolumeTakesItOutOfTheDoseByHand)
{
    Use(EPath::TableWithLiquidVolume);
    ASSERT_EQ(Import("Relative Pressure  Quantity (cm3/g)\n0.9 88.9398\n"), 1);
    EXPECT_NEAR(m_section.Column(0, 0), 684.0, 1e-9);
    EXPECT_NEAR(m_section.Column(0, 2), 86.25407087998806, 1e-8);
    m_section.data.UpdateThermTransCorrection();
    EXPECT_NEAR(m_section.Column(0, 4), 88.9398, 5e-5);  // the file's precision
    EXPECT_NEAR(m_section.Column(0, 4), 88.9398, 1e-9);
}

}  // namespace VESTRA_TEST_FILE
