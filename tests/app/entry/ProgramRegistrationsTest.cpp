// What the program's start-up registers reaches the classes of every library,
// the analysis conditions' pressure points and tables among them.
#include <gtest/gtest.h>

#include <typeindex>

#include "app/entry/ProgramLibraries.h"
#include "conditions/tables/PressureTableBase.h"
#include "core/data/TypeRegistry.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(ProgramRegistrationsTest, PressurePointsAndTablesAreDescribed)
{
    RegisterProgramLibraries();
    EXPECT_TRUE(FindTypeDescription(std::type_index(typeid(CPressureData))).describe);
    EXPECT_TRUE(FindTypeDescription(std::type_index(typeid(NPressureData::SData))).describe);
    EXPECT_TRUE(FindTypeDescription(std::type_index(typeid(CPressureTableBase))).describe);
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CPressureTableBase))).name(), CStr(8695u));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
