// The sub-report record: its one switch, every truncation refused, newer versions not
// read, and its report part.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reports/model/reporttypes/BaseReport.h"
#include "tests/reports/model/items/ReportBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Binary mode keeps the bytes as written; a text stream may translate line ends on some platforms.
std::string Stored(const CBaseDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

}  // namespace

// A new sub-report counts as selected, so one that is never read or set still takes part. "ERROR"
// is the name of an object that was given none, and the options title falls back to the same text.
TEST(BaseReport, DefaultsAreSelectedAndNamedError)
{
    CBaseReport report;
    EXPECT_TRUE(report.IsSelected());
    EXPECT_EQ(report.GetName().Text(), u"ERROR");
    EXPECT_EQ(report.GetOptionsTitle().Text(), u"ERROR");
    EXPECT_EQ(report.GetTypeName().Text(), u"CBaseReport");
    EXPECT_FALSE(report.CanEdit());
    EXPECT_TRUE(report.GetExtraText().IsEmpty());
    EXPECT_EQ(report.GetPageCount(), 0);
    EXPECT_TRUE(report.IsCollectingErrors());
}

// One version byte and a 16-bit switch make 3 bytes. This is also the part that follows a filled
// entry's flag in the stored list.
TEST(BaseReport, StoresVersionOneAndItsSwitchInThreeBytes)
{
    CBaseReport selected;
    CBaseReport notSelected;
    notSelected.SetSelected(false);
    EXPECT_EQ(Stored(selected), ReportBytes().U8(1).U16(1).str());
    EXPECT_EQ(Stored(notSelected), ReportBytes().U8(1).U16(0).str());
    EXPECT_EQ(selected.GetStoredSize(), 3u);
}

// Selected is the default, so the record stores 0 to make the read visible.
TEST(BaseReport, ReadsItsSwitch)
{
    CBaseReport report;
    std::istringstream in(ReportBytes().U8(1).U16(0).str(), std::ios::binary);
    EXPECT_NE(report.Read(in), 0);
    EXPECT_FALSE(report.IsSelected());
    EXPECT_EQ(report.GetVersionMember(), 1);
}

// Unlike the list, which keeps its old state on a refusal, a single sub-report falls back to its
// defaults.
TEST(BaseReport, RefusesTruncatedNewerAndZeroVersionRecordsWithItsDefaults)
{
    // In order: nothing at all, the version alone, half of the 16-bit switch, a version above 1,
    // and version 0.
    const std::string cases[] = {
        "",
        ReportBytes().U8(1).str(),
        ReportBytes().U8(1).U8(0).str(),
        ReportBytes().U8(2).U16(0).str(),
        ReportBytes().U8(0).U16(0).str(),
    };
    for (const std::string& bytes : cases) {
        CBaseReport report;
        // Set to the opposite of the default first; otherwise the check after the refused read
        // would pass even if nothing had been reset.
        report.SetSelected(false);
        std::istringstream in(bytes, std::ios::binary);
        EXPECT_EQ(report.Read(in), 0) << bytes.size();
        EXPECT_TRUE(report.IsSelected()) << bytes.size();
    }
}

// The class name at the end of the message is the text of GetTypeName, so a subclass that
// overrides it is named instead.
TEST(BaseReport, ANoSampleDataMessageNamesThePlainSubReport)
{
    CBaseReport report;
    EXPECT_TRUE(report.ErrorNoSampleData());
    ASSERT_EQ(report.GetErrorCount(), 1u);
    EXPECT_EQ(report.GetErrors()[0].Text(), u"1001-  INTERNAL ERROR: No sample data items passed to class CBaseReport");
}

}  // namespace VESTRA_TEST_FILE
