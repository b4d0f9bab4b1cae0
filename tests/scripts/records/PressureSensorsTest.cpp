/*
 * Samples the names and rate units looked up by pressure sensor number, and checks that a number
 * past the last sensor yields empty text instead of a failure.
 */
#include "scripts/records/PressureSensors.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace VESTRA_TEST_FILE {

namespace {

TEST(PressureSensors, NamesTheSixSensorsWithTheirRateUnits)
{
    EXPECT_EQ(PressureSensorName(0), u"1000 mmHg Transducer (Analyzer)");
    EXPECT_EQ(PressureSensorName(2), u"Vacuum Gauge (Analyzer)");
    EXPECT_EQ(PressureSensorName(5), u"1 mmHg Transducer (Analyzer)");
    EXPECT_EQ(PressureSensorRateUnit(1), u"mmHg/min");
    EXPECT_EQ(PressureSensorRateUnit(4), u"\u00B5mHg/min");
}

TEST(PressureSensors, ANumberAboveFiveHasNoName)
{
    // 6 is the first number past the end and 65535 the largest the type can hold, so both edges of
    // the unnamed range are tried.
    for (const std::uint16_t sensor : std::initializer_list<std::uint16_t>{6, 7, 65535}) {
        EXPECT_TRUE(PressureSensorName(sensor).empty()) << sensor;
        EXPECT_TRUE(PressureSensorRateUnit(sensor).empty()) << sensor;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
