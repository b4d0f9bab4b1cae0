/*
 * Pins down how the environment for a relaunch is built: account variables are put before the
 * existing entries, then the list is packed into one block of zero-ended texts with limits on each
 * variable and on the whole. The limits and the password-due rule are tested on both sides of
 * their edges.
 */
#include "app/accounts/RelaunchEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

TEST(RelaunchEnvironmentTest, AccountVariablesGoInFrontInTheirOrder)
{
    // The result runs backwards through these texts: the last, "/repo", comes first, and "ann"
    // ends up just before HOME.
    const CStr texts[7] = {u"ann", u"LAB", u"app", u"APPDOM", u"devs", u"analysts", u"/repo"};
    const std::vector<std::string> list = PrependAccountVariables(texts, {"HOME=/home/app", "USER=app"});
    const std::vector<std::string> expected = {"ORX_CUSTOM_REPO_DIR=/repo",
                                               "ORX_CONFIRM_ANALYST_GROUP=analysts",
                                               "ORX_CONFIRM_DEVELOPER_GROUP=devs",
                                               "ORX_APPLICATION_USERDOMAIN=APPDOM",
                                               "ORX_APPLICATION_USER=app",
                                               "ORX_LOGGEDIN_USERDOMAIN=LAB",
                                               "ORX_LOGGEDIN_USER=ann",
                                               "HOME=/home/app",
                                               "USER=app"};
    EXPECT_EQ(list, expected);
}

TEST(RelaunchEnvironmentTest, PacksTextsEachEndingInZeroWithAFinalZero)
{
    std::string block;
    ASSERT_EQ(PackEnvironment({"A=1", "BB=22"}, block), EEnvironmentStatus::Ok);
    // The length is given because the text holds zeros: 4 bytes for A=1, 6 for BB=22 and 1 final
    // zero make 11.
    EXPECT_EQ(block, std::string("A=1\0BB=22\0\0", 11));
}

TEST(RelaunchEnvironmentTest, RefusesOverlongVariablesAndBlocks)
{
    struct Case {
        std::vector<std::string> list;
        EEnvironmentStatus expected;
    };
    // Each text costs its length plus one zero, so 2049 + 2049 + 1021 + 1 = 5120 still fits and
    // one more character does not.
    const Case cases[] = {
        {{std::string(2048, 'x')}, EEnvironmentStatus::Ok},
        {{std::string(2049, 'x')}, EEnvironmentStatus::VariableTooLong},
        {{std::string(2048, 'a'), std::string(2048, 'b'), std::string(1020, 'c')}, EEnvironmentStatus::Ok},  // 5,120 with the final zero
        {{std::string(2048, 'a'), std::string(2048, 'b'), std::string(1021, 'c')}, EEnvironmentStatus::BlockTooLong},
    };
    for (const Case& c : cases) {
        std::string block;
        EXPECT_EQ(PackEnvironment(c.list, block), c.expected);
        if (c.expected == EEnvironmentStatus::Ok)
            EXPECT_LE(block.size(), kMaxBlockLength);
        else
            EXPECT_TRUE(block.empty());
    }
}

TEST(RelaunchEnvironmentTest, APasswordIsDueLessThanTwoDaysAndASecondAhead)
{
    // Two days are 172800 seconds, which still counts as due; 172801 is the first value that does
    // not. Zero and negative times are due as well.
    EXPECT_FALSE(IsPasswordDueForChange(172801));
    EXPECT_TRUE(IsPasswordDueForChange(172800));
    EXPECT_TRUE(IsPasswordDueForChange(0));
    EXPECT_TRUE(IsPasswordDueForChange(-5));
    EXPECT_FALSE(IsPasswordDueForChange(30LL * 86400));
}

}  // namespace VESTRA_TEST_FILE
