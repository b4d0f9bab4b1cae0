// What a failed read of the mass record does: the stream fails, so the sample
// information around it stops; the values stay or take their defaults; the undo
// history stays either way.
#include "sample/info/SampleMass.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/sample/info/SampleInfoBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

std::string Written(const CSampleMass& mass)
{
    std::ostringstream out;
    EXPECT_TRUE(mass.Write(out));
    return out.str();
}

CSampleMass Weighed()
{
    CSampleMass mass;
    mass.m_massType = CSampleMass::eGrossMinusTare;
    mass.m_sampleMass.SetRawValue(0.5);
    mass.m_tareMass.SetRawValue(10);
    mass.m_grossMass.SetRawValue(10.5);
    mass.m_density.SetRawValue(2.25);
    return mass;
}

TEST(SampleMassReadTest, AFailedReadFailsTheStreamAndKeepsTheUndoHistory)
{
    const std::string other = CInfoBytes().Mass(0, 1, 2, 3, 4).Str();
    std::string newer = other;
    newer[0] = 2;
    std::string versionZero = other;
    versionZero[0] = 0;
    struct Case {
        const char* name;
        std::string bytes;
        bool defaults;  // else the values held before
    };
    const Case cases[] = {
        {"cut in the body", other.substr(0, other.size() - 1), false},
        {"newer version", newer, true},
        {"version 0", versionZero, true},
        {"no version byte", std::string(), true},
    };
    for (const Case& c : cases) {
        CSampleMass mass = Weighed();
        mass.PushSnapshot();
        std::istringstream in(c.bytes);
        EXPECT_EQ(mass.Read(in), 0) << c.name;
        EXPECT_TRUE(in.fail()) << c.name;
        EXPECT_EQ(Written(mass), Written(c.defaults ? CSampleMass() : Weighed())) << c.name;
        ASSERT_TRUE(mass.HasSnapshot()) << c.name;
        EXPECT_NE(mass.RestoreSnapshot(), 0) << c.name;
        EXPECT_EQ(Written(mass), Written(Weighed())) << c.name;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
