/*
 * Checks that an unknown or empty user name yields an empty optional, not a number of seconds.
 */
#include "app/accounts/PasswordExpiry.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

TEST(PasswordExpiryTest, AnUnknownAccountHasNoExpiry)
{
    EXPECT_FALSE(SecondsUntilPasswordExpiry("vestra-no-such-user-4850").has_value());
    EXPECT_FALSE(SecondsUntilPasswordExpiry("").has_value());
}

}  // namespace VESTRA_TEST_FILE
