// PDF destinations are offered by their own check, never by the signed-in account's
// role: once both were functions answering a bool in one shared slot.
#include <gtest/gtest.h>

#include "reports/model/dest/PdfOutputAvailable.h"
#include "storage/accounts/SignedInAccount.h"

TEST(PdfOutputAvailable, AnAnalystsAccountNeverOffersPdfDestinations)
{
    SetPdfOutputCheck(nullptr);
    SetSignedInAccount({kAnalystUser, CStr(u"ann"), CStr()});
    ASSERT_TRUE(IsAccountTypeZero());
    EXPECT_FALSE(IsPdfOutputAvailable()) << "an analyst's account made PDF output available";

    SetPdfOutputCheck([] { return true; });
    EXPECT_TRUE(IsPdfOutputAvailable());
    SetPdfOutputCheck(nullptr);
    EXPECT_TRUE(IsAccountTypeZero()) << "clearing the PDF check changed the signed-in account";
    EXPECT_FALSE(IsPdfOutputAvailable());
    SetSignedInAccount({});
}
