// PDF destinations are offered by their own check, never by the signed-in account's
// role: both are functions answering a bool and once shared one slot.
#include <gtest/gtest.h>

#include "reports/model/dest/PdfOutputAvailable.h"
#include "storage/selection/SelectionServices.h"

TEST(PdfOutputAvailable, TheAccountTestNeverAnswersForThePdfCheck)
{
    SetPdfOutputCheck(nullptr);
    SetAccountTypeZeroTest([] { return true; });
    EXPECT_TRUE(IsAccountTypeZero());
    EXPECT_FALSE(IsPdfOutputAvailable()) << "an analyst's account made PDF output available";

    SetPdfOutputCheck([] { return true; });
    EXPECT_TRUE(IsPdfOutputAvailable());
    SetPdfOutputCheck(nullptr);
    EXPECT_TRUE(IsAccountTypeZeroTestInstalled()) << "clearing the PDF check removed the account test";
    EXPECT_FALSE(IsPdfOutputAvailable());
    SetAccountTypeZeroTest(nullptr);
}
