#include "app/accounts/PamAuthenticator.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

// A real sign-in needs a real password; only the refusal of an unknown user can be
// checked on any machine.
TEST(PamAuthenticatorTest, AnUnknownUserIsRefusedCleanly)
{
    CPamAuthenticator authenticator;
    const EAuthResult result = authenticator.Verify("vestra-no-such-user-4850", "whatever");
    EXPECT_NE(result, EAuthResult::Accepted);
}

TEST(PamAuthenticatorTest, AnEmptyUserNameIsUnknown)
{
    CPamAuthenticator authenticator;
    EXPECT_EQ(authenticator.Verify("", "whatever"), EAuthResult::UnknownUser);
}

}  // namespace VESTRA_TEST_FILE
