// The conditions library's registration, as the program's start-up makes it.
#include "conditions/ConditionsLibrary.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "conditions/dosing/GasAdsPressureOpt.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/tables/PressureTableBase.h"
#include "core/data/TypeRegistry.h"

namespace VESTRA_TEST_FILE {

namespace {

// Registers the conditions library twice: after the first run five of its types must have a
// description with a describe function, and the second run must add nothing to the type registry.
TEST(ConditionsLibraryTest, RegistersThePressureDescriptionsOnce)
{
    RegisterConditionsLibrary();
    for (const std::type_index type : {std::type_index(typeid(CPressureData)),
                                       std::type_index(typeid(NPressureData::SData)),
                                       std::type_index(typeid(CPressureTableBase)),
                                       std::type_index(typeid(CGasAdsFreespace)),
                                       std::type_index(typeid(CGasAdsPressureOpt))}) {
        SCOPED_TRACE(type.name());
        EXPECT_TRUE(FindTypeDescription(type).describe);
    }
    // The size is taken after the first registration, so entries that other code has put in the
    // registry do not upset the comparison.
    const std::size_t registered = GetTypeRegistry().size();
    RegisterConditionsLibrary();
    EXPECT_EQ(GetTypeRegistry().size(), registered);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
