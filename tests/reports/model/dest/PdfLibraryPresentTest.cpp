// PDF destinations are offered by their own check, never by the signed-in account's role.
#include <gtest/gtest.h>

#include "reports/model/dest/PdfLibraryPresent.h"
#include "storage/accounts/SignedInAccount.h"

namespace VESTRA_TEST_FILE {

TEST(PdfLibraryPresent, PdfIsOfferedWhateverTheSignedInAccount)
{
    SetSignedInAccount({kAnalystUser, CStr(u"ann"), CStr()});
    ASSERT_TRUE(IsAccountTypeZero());
    EXPECT_TRUE(IsPdfLibraryPresent());
    EXPECT_TRUE(IsAccountTypeZero()) << "asking about PDF changed the signed-in account";
    SetSignedInAccount({});
    EXPECT_TRUE(IsPdfLibraryPresent());
}

}  // namespace VESTRA_TEST_FILE
