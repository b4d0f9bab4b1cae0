// The collected data's Psat-gas section: block 337 in a sample document, block 320 while
// it is saved as (or loaded from) a stand-alone adsorptive file, whatever the case of
// the extension.
#include <gtest/gtest.h>

#include "tests/conditions/adsorptive/AdsorptiveTestSupport.h"

namespace adsorptive_test {
namespace VESTRA_TEST_FILE {

namespace {

using CollPsatGasBlock = AdsorptiveTest;

TEST_F(CollPsatGasBlock, IsBlock320OnlyInAdsorptiveFiles)
{
    CGasDocument document(manager, SpecOf("s.SMP"), 4);
    CCollPsatAdsorptiveData collected(&document);
    const SRecordFields argon = Named(u"Ar", u"Argon", 39.95);
    SetFields(collected, argon);
    for (const char* name : {"gas.adp", "gas2.ADP"}) {
        ASSERT_TRUE(collected.Save(SpecOf(name))) << name;
        EXPECT_FALSE(collected.IsAdsorptiveFileMode());
        EXPECT_EQ(collected.GetBlockId(), kCollPsatBlockId);
        EXPECT_EQ(DataBlockIds(PathOf(name)), (std::vector<std::uint16_t>{320})) << name;
        EXPECT_EQ(BlockBytes(PathOf(name), 320), RecordBytes(argon)) << name;
    }
    ASSERT_TRUE(collected.Save(SpecOf("other.SMP")));
    EXPECT_EQ(DataBlockIds(PathOf("other.SMP")), (std::vector<std::uint16_t>{337}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_test
