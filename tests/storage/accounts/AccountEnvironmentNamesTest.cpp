/*
 * Pins down the table that maps the keys 0 to 6 to environment variable names, and the lookup by
 * key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/accounts/AccountEnvironmentNames.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(AccountEnvironmentNamesTest, ExactTable)
{
    const std::vector<std::pair<std::int32_t, std::u16string>> expected = {
        {0, u"ORX_LOGGEDIN_USER"},         {1, u"ORX_LOGGEDIN_USERDOMAIN"},
        {2, u"ORX_APPLICATION_USER"},      {3, u"ORX_APPLICATION_USERDOMAIN"},
        {4, u"ORX_CONFIRM_ANALYST_GROUP"}, {5, u"ORX_CONFIRM_DEVELOPER_GROUP"},
        {6, u"ORX_CUSTOM_REPO_DIR"},
    };
    std::vector<std::pair<std::int32_t, std::u16string>> actual;
    // Copied into a vector so that one comparison covers keys, names, order and number of entries;
    // a missing or added entry fails too.
    for (const auto& [key, name] : GetAccountEnvironmentNames())
        actual.emplace_back(key, name.Text());
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(GetAccountEnvironmentName(kCustomRepositoryDirVariable).Text(), u"ORX_CUSTOM_REPO_DIR");
}

TEST(AccountEnvironmentNamesTest, KeyOutsideTheTableHasNoName)
{
    // -1 and 7 lie directly beside the valid keys, and the lookup must give an empty name there.
    for (std::int32_t key : {-1, 7, 1000})
        EXPECT_TRUE(GetAccountEnvironmentName(key).IsEmpty()) << key;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
