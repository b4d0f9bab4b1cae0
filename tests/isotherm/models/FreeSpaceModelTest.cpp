/*
 * Checks the warm and cold free spaces that come from entered values, from a blank tube less the
 * sample, and from tube zone volumes. Volumes are reduced to 273.15 K by the factor K / T, with
 * 298 K for the warm state and the bath temperature for the cold one. Most expectations are exact,
 * so even a reordered formula can fail them. The remaining cases pin what happens when mass,
 * density or a temperature is absent: the blank value stays, or the computation is refused.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/FreeSpaceFromTube.h"
#include "isotherm/models/TemperatureInfo.h"

namespace VESTRA_TEST_FILE {

namespace {

// 273.15 rounded to single precision. Expected values built from plain 273.15 would differ in the
// later digits and fail the exact comparisons.
constexpr double K = 273.1499938964844;

class CTemperatures final : public CTemperatureInfo {
public:
    CTemperatures(double ambient, double analysis) : m_ambient(ambient), m_analysis(analysis) {}
    double GetAmbientTemperature() const override { return m_ambient; }
    double GetAnalysisTemperature() const override { return m_analysis; }

private:
    double m_ambient;
    double m_analysis;
};

// Asks for both values with the port volume added, so a NaN or infinity in either the free space
// or the port volume shows.
bool Finite(const CFreeSpace& fs)
{
    return std::isfinite(fs.GetWarmFreeSpace(true)) && std::isfinite(fs.GetColdFreeSpace(true));
}

TEST(FreeSpaceModelTest, GettersAddThePortVolumeOnRequest)
{
    const CMeasuredFreeSpace fs(15.5, 42.25, 0.0075, 2.23);
    EXPECT_EQ(fs.GetWarmFreeSpace(false), 15.5);
    EXPECT_EQ(fs.GetWarmFreeSpace(true), 15.5 + 2.23);
    EXPECT_EQ(fs.GetColdFreeSpace(false), 42.25);
    EXPECT_EQ(fs.GetColdFreeSpace(true), 42.25 + 2.23);
    EXPECT_EQ(fs.GetFreeSpaceFactor(), 0.0075);
    EXPECT_EQ(fs.GetPortVolume(), 2.23);
}

TEST(FreeSpaceModelTest, CalculatedModelTakesTheSampleVolumeFromEachBlankValue)
{
    // 0.5 g at 2 g/cm3: 0.25 cm3 reduced at 298 K (warm) and at 77.35 K (cold).
    const CCalculatedFreeSpace fs(CTemperatures(298, 77.35), 16, 26, 0.5, 2, 0.0075, 1.5);
    EXPECT_EQ(fs.GetWarmFreeSpace(false), 16 - 0.25 * K / 298);
    EXPECT_EQ(fs.GetColdFreeSpace(false), 25.117162269242133);
    EXPECT_EQ(fs.GetColdFreeSpace(true), 25.117162269242133 + 1.5);
    EXPECT_EQ(fs.GetFreeSpaceFactor(), 0.0075);
}

TEST(FreeSpaceModelTest, CalculatedModelStaysFiniteWithoutMassDensityOrTemperatures)
{
    struct SCase {
        double mass, density, ambient, analysis, warm, cold;
    };
    // Each temperature guards only its own value: in the fourth row the warm value still loses
    // 0.25 x K / 298 = 0.229 while the cold one stays at 26.
    const SCase cases[] = {
        {0, 2, 298, 77.35, 16, 26},             // no mass: the blank values
        {0.5, 0, 298, 77.35, 16, 26},           // no density: no sample volume
        {0.5, -1, 298, 77.35, 16, 26},          // a negative density is none either
        {0.5, 2, 298, 0, 16 - 0.25 * K / 298, 26},  // no bath temperature: nothing to reduce
        {0.5, 2, 0, 0, 16, 26},
    };
    for (const SCase& c : cases) {
        const CCalculatedFreeSpace fs(CTemperatures(c.ambient, c.analysis), 16, 26, c.mass, c.density, 0, 0);
        EXPECT_EQ(fs.GetWarmFreeSpace(false), c.warm) << c.mass << ' ' << c.density << ' ' << c.analysis;
        EXPECT_EQ(fs.GetColdFreeSpace(false), c.cold) << c.mass << ' ' << c.density << ' ' << c.analysis;
        EXPECT_TRUE(Finite(fs));
    }
}

TEST(FreeSpaceModelTest, TubeVolumesLessTheSample)
{
    // Cold zone 5, ambient zone 10, 0.5 g at 2 g/cm3, bath 77.35 K (warm 13.52000808715820 and
    // cold 25.94002406213387 to 16 digits).
    STubeFreeSpaces fs;
    ASSERT_TRUE(TubeVolumeFreeSpaces(5, 10, SampleVolume(0.5, 2), 77.35, fs));
    // Warm is (15 - 0.25) x K / 298. In the cold the sample displaces gas in the cold zone only:
    // 4.75 x K / 77.35 + 10 x K / 298 = 16.774 + 9.166.
    EXPECT_EQ(fs.warm, 13.520008087158203);
    EXPECT_EQ(fs.cold, 25.94002406213387);
    // The empty tube ignores the sample.
    ASSERT_TRUE(EmptyTubeFreeSpaces(5, 10, 77.35, fs));
    EXPECT_EQ(fs.warm, 15 * K / 298);
    EXPECT_EQ(fs.cold, 5 * K / 77.35 + 10 * K / 298);
}

TEST(FreeSpaceModelTest, TubeVolumesWithoutBathTemperatureAreNotComputed)
{
    // Start values that no computation here gives, so the checks below prove that a refused call
    // leaves the result untouched.
    STubeFreeSpaces fs{1.0, 2.0};
    EXPECT_FALSE(TubeVolumeFreeSpaces(5, 10, 0.25, 0, fs));
    EXPECT_FALSE(EmptyTubeFreeSpaces(5, 10, -3, fs));
    EXPECT_EQ(fs.warm, 1.0);
    EXPECT_EQ(fs.cold, 2.0);
    // A mass of 0 is simply no sample volume.
    ASSERT_TRUE(TubeVolumeFreeSpaces(5, 10, SampleVolume(0, 2), 77.35, fs));
    EXPECT_EQ(fs.cold, 5 * K / 77.35 + 10 * K / 298);
    EXPECT_EQ(SampleVolume(0.5, 0), 0.0);
}

TEST(FreeSpaceModelTest, ColdFreeSpaceFromTheBlankValue)
{
    EXPECT_EQ(ColdFreeSpaceFromBlank(26, 0.5, 2, 77.35), 25.117162269242133);
    EXPECT_EQ(ColdFreeSpaceFromBlank(26, 0, 2, 77.35), 26.0);
    EXPECT_EQ(ColdFreeSpaceFromBlank(26, 0.5, 0, 77.35), 26.0);
    EXPECT_EQ(ColdFreeSpaceFromBlank(26, 0.5, 2, 0), 26.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
