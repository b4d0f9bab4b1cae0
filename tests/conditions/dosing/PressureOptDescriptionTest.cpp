// The pressure-dosing options in a value tree: twelve members in stored order.
#include <gtest/gtest.h>

#include <typeindex>

#include "conditions/dosing/GasAdsPressureOpt.h"
#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

CStr Note(unsigned int name, unsigned int note)
{
    return CStr(name) + u" (" + CStr(note) + u")";
}

TEST(PressureOptDescription, TwelveMembersInStoredOrder)
{
    // There is no fixture here, so the test registers the descriptions itself before it describes
    // the block.
    RegisterPressureOptDescriptions();
    CGasAdsPressureOpt block;
    // Turned on so that both switch texts occur: member 6 shows 1480, while member 0 stays off and
    // shows 1481.
    block.MaxIncrementOn = 1;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(block);
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CGasAdsPressureOpt))).name(), CStr(8696u));
    ASSERT_EQ(tree.members.size(), 12u);
    // In order: the second dose with its two limits, the low-pressure pair, the increment pair,
    // two tolerances, decants and delay. Text 8741 appears twice, with a note for the switch and
    // plain for the value.
    const CStr labels[] = {CStr(8735u), CStr(8736u), Note(8737, 3549), Note(8737, 3550),
                           CStr(8738u), CStr(8739u), Note(8741, 3526), CStr(8741u),
                           CStr(8742u), CStr(8743u), CStr(8744u),     CStr(8745u)};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(tree.members[i].label, labels[i]) << i;
    EXPECT_EQ(tree.members[0].display, CStr(1481u));
    EXPECT_EQ(tree.members[6].display, CStr(1480u));
    // Members 3 and 11 are the upper limit and the delay, at their defaults.
    EXPECT_EQ(tree.members[3].value.ToUtf8(), "999");
    EXPECT_EQ(tree.members[11].value.ToUtf8(), "600");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
