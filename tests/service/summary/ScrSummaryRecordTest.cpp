// Stored forms and sizes of the summary, its variables and sub-reports and the report
// list; copy names; the summary's output and verdict; reading damaged records.
#include <gtest/gtest.h>

#include "reports/model/items/ReportTextData.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "service/stats/ScrRpt1DStat.h"
#include "tests/service/stats/ScrStatBytes.h"
#include "tests/service/summary/ScrSummaryFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_summary;

namespace {

// The expected bytes are put together field by field without using CScrRptSummaryVar, so a changed
// order or width in its Write shows up as a mismatch.
std::string DefaultVariableBytes()
{
    CStatBytes bytes;
    bytes.U8(1).Text("Continuous").Text("Variable").Text(std::u16string()).I16(9).I16(0);
    bytes.U8(1).U16(0).U16(60).U16(0);                                     // 1-D choice
    bytes.U8(1).U16(1).U16(0).U16(0).U16(0).F64(0).F64(1).U16(0).U16(0);   // 2-D choice
    bytes.U32(0).U32(0).U16(0).U16(0);
    return bytes.Str();
}

// Both versions share these fields, and the tail that depends on the version is left to the
// caller: the show-if block after version 2, a four-byte condition number after version 1.
std::string DefaultSubBytes(std::uint8_t version = 2)
{
    CStatBytes bytes;
    bytes.U8(version).Text("Title").Text("Sub Report").Text(std::u16string()).Text(std::u16string()).I16(9);
    bytes.Zeros(8).Zeros(32).EmptyTexts(4).U32(0);
    return bytes.Str();
}

// Two variables and one sub-report give different stored counts, 2 and 1, so swapping the two
// counts would be noticed.
std::unique_ptr<CScrRptSummary> DefaultSummary()
{
    auto summary = std::make_unique<CScrRptSummary>(kAnalyserKind);
    summary->variables.push_back(std::make_unique<CScrRptSummaryVar>(kAnalyserKind));
    summary->variables.push_back(std::make_unique<CScrRptSummaryVar>(kAnalyserKind));
    summary->subReports.push_back(std::make_unique<CScrSummarySubRpt>(kAnalyserKind));
    return summary;
}

// Turns the integer result of Read into a bool. The stream is local, so bytes left over after the
// record go unnoticed here.
template <class Record>
bool ReadFrom(Record& record, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return record.Read(in) != 0;
}

}  // namespace

TEST_F(SummaryTest, StoredFormsAndSizes)
{
    const CScrRptSummaryVar variable(kAnalyserKind);
    // 114 is 53 bytes of fixed-width fields plus 61 bytes for the three texts, so a default text
    // of another length changes this number.
    EXPECT_EQ(variable.GetStoredSize(), 114u);
    EXPECT_EQ(Written(variable), DefaultVariableBytes());
    EXPECT_EQ(variable.tableName, CStr(u"Continuous"));
    EXPECT_EQ(variable.family, CScrRptSummaryVar::kOneDimensional);

    const CScrSummarySubRpt sub(kAnalyserKind);
    EXPECT_EQ(sub.GetStoredSize(), 156u);
    EXPECT_EQ(Written(sub), DefaultSubBytes() + DefaultShowIf(kAnalyserKind));

    const auto summary = DefaultSummary();
    EXPECT_EQ(summary->GetName(), CStr(u"Summary"));
    // The summary's own part takes 33 bytes: version, name, flag and two counts. With two
    // variables of 114 and one sub-report of 156 that makes 33 + 228 + 156 = 417.
    EXPECT_EQ(summary->GetStoredSize(), 417u);
    CStatBytes expected;
    expected.U8(1).Text("Summary").U8(1).U32(2).U32(1);
    // Both counts come before the first variable, and the variables come before the sub-reports. A
    // reader therefore knows both counts before it makes an object.
    EXPECT_EQ(Written(*summary), expected.Str() + DefaultVariableBytes() + DefaultVariableBytes() +
                                     DefaultSubBytes() + DefaultShowIf(kAnalyserKind));

    CScrRptList list(kAnalyserKind);
    EXPECT_EQ(list.GetStoredSize(), 3u);
    EXPECT_EQ(Written(list), CStatBytes().U8(1).U16(0).Str());
    // Held through the base type because InsertAt is handed the caller's pointer itself, and a
    // pointer to the derived type would not bind to it. That is why the name is set through a
    // cast.
    std::unique_ptr<CScrRpt> log = std::make_unique<CScrRptLog>();
    static_cast<CScrRptLog&>(*log).name = CStr(u"Log");
    auto data = std::make_unique<CScrRptData>(kAnalyserKind);
    auto item = std::make_unique<CScrRpt1DStat>(kAnalyserKind);
    item->settings.title = CStr(u"Pressure");
    data->InsertItem(0, std::move(item));
    std::unique_ptr<CScrRpt> report = std::move(data);
    std::unique_ptr<CScrRpt> summaryReport = DefaultSummary();
    // The bytes are taken before the inserts, because afterwards the list owns the reports and
    // these local pointers must not be followed.
    const std::string logBytes = Written(*log);
    const std::string dataBytes = Written(*report);
    const std::string summaryBytes = Written(*summaryReport);
    list.InsertAt(log, 0);
    list.InsertAt(report, 1);
    list.InsertAt(summaryReport, 2);
    // Version and count take 3 bytes and each of the three kind numbers 2, which makes 9. The
    // remaining 1132 bytes are the reports themselves, 417 of them the summary.
    EXPECT_EQ(list.GetStoredSize(), 1141u);
    // A two-byte kind number stands before each report, 0 for the log, 1 for the data report and 2
    // for the summary. Reading needs it to choose the class to create.
    EXPECT_EQ(Written(list),
              CStatBytes().U8(1).U16(3).U16(0).Str() + logBytes + CStatBytes().U16(1).Str() + dataBytes +
                  CStatBytes().U16(2).Str() + summaryBytes);
    EXPECT_EQ(list.CountEnabled(), 3u);

    CScrRptList back(kAnalyserKind);
    ASSERT_TRUE(ReadFrom(back, Written(list)));
    ASSERT_EQ(back.GetCount(), 3u);
    EXPECT_EQ(back.GetAt(2)->GetKind(), CScrRpt::kSummary);
    // Comparing the bytes written again covers the stored fields of all three reports without
    // naming them one by one.
    EXPECT_EQ(Written(back), Written(list));
}

// A version 1 sub-report holds one condition number where version 2 holds a whole show-if block,
// and reading converts it. Number 0 becomes "always" with no condition required; number 3 clears
// "always" and sets the item at index 2, one below the number.
TEST_F(SummaryTest, VersionOneConditionNumber)
{
    struct SCase {
        std::uint32_t condition;
        std::uint16_t always;
        std::size_t required;  // the item that must be set; 99 none
    };
    for (const SCase c : {SCase{0, 1, 99}, SCase{3, 0, 2}}) {
        CScrSummarySubRpt sub(kAnalyserKind);
        ASSERT_TRUE(ReadFrom(sub, DefaultSubBytes(1) + CStatBytes().U32(c.condition).Str())) << c.condition;
        EXPECT_EQ(sub.GetShowIf().always, c.always);
        for (std::size_t i = 0; i < sub.GetShowIf().conditions.size(); ++i)
            EXPECT_EQ(sub.GetShowIf().conditions[i], i == c.required ? CScrShowIfData::kSet : CScrShowIfData::kDontCare);
    }
}

TEST_F(SummaryTest, CopyNames)
{
    // The counter for the suffix lives in the object being copied. Each MakeCopy raises it, so two
    // copies of "A" become "A-Copy1" and "A-Copy2", while a copy starts again from 0.
    CScrRptSummaryVar a(kAnalyserKind);
    a.symbolName = CStr(u"A");
    a.label = CStr(u"Mean");
    const auto first = a.MakeCopy();
    const auto second = a.MakeCopy();
    EXPECT_EQ(first->symbolName, CStr(u"A-Copy1"));
    EXPECT_EQ(first->label, CStr(u"Mean-Copy1"));
    EXPECT_EQ(second->symbolName, CStr(u"A-Copy2"));
    EXPECT_EQ(second->copyCount, 0u);
    EXPECT_EQ(a.copyCount, 2u);
    // The suffix is added to the whole name, even when that name already ends in one, so a copy of
    // a copy carries two.
    EXPECT_EQ(first->MakeCopy()->symbolName, CStr(u"A-Copy1-Copy1"));

    CScrSummarySubRpt sub(kAnalyserKind);
    sub.formula = CStr(u"A+1");
    const auto copy = sub.MakeCopy();
    EXPECT_EQ(copy->title, CStr(u"Title-Copy1"));
    EXPECT_EQ(copy->resultName, CStr(u"Sub Report-Copy1"));
    // The formula must stay as it is: it refers to variables by symbol, and a suffix would change
    // what it refers to.
    EXPECT_EQ(copy->formula, CStr(u"A+1"));
    EXPECT_EQ(copy->copyCount, 0u);
}

TEST_F(SummaryTest, HugeCountsInADamagedRecordMakeNoFurtherObjects)
{
    // 20 bytes of body: the name "S" (11), the flag, a variable count of 0xFFFFFFFF and 4 bytes.
    CStatBytes bytes;
    bytes.U8(1).Text("S").U8(1).U32(0xFFFFFFFFu).U32(0xFFFFFFFFu);
    ASSERT_EQ(bytes.Str().size(), 21u);
    auto summary = DefaultSummary();
    // A name that is neither the default nor the stored "S" shows that a failed read puts the
    // default back, and keeps neither the earlier name nor the half-read one.
    summary->name = CStr(u"Before");
    EXPECT_FALSE(ReadFrom(*summary, bytes.Str()));
    // The summary started with two variables, so at most one here means that the old ones are gone
    // and that the count of 0xFFFFFFFF was not followed.
    EXPECT_LE(summary->variables.size(), 1u);
    EXPECT_TRUE(summary->subReports.empty());
    EXPECT_EQ(summary->name, CStr(u"Summary"));
}

TEST_F(SummaryTest, OutputAndVerdict)
{
    auto summary = DefaultSummary();
    summary->name = CStr(u"Check");
    summary->variables[0] = Variable(u"A", kScr1DMean);
    summary->subReports[0]->formula = CStr(u"A");
    // Bound 2 is switched on with the limit 5. The value of formula "A", the mean of variable A
    // over the six rows, breaks it, which gives the kOutsideLimits1 verdict below.
    summary->subReports[0]->boundOn[2] = 1;
    summary->subReports[0]->bounds[2] = 5;
    const auto data = SixRows();

    // A directory without tables: nothing written, one error record.
    CRecordingRegistry none;
    EXPECT_EQ(summary->Generate({model, *page, nullptr, &none, data.get(), nullptr}), nullptr);
    // When the tables cannot be found, the one status carries the summary's own name. In the
    // normal case below it carries the title of the sub-report.
    SScrRptStatusList list = summary->CollectStatus(&none, data.get());
    ASSERT_EQ(list.statuses.size(), 1u);
    EXPECT_EQ(list.statuses[0].text, CStr(u"Check"));
    EXPECT_EQ(list.statuses[0].flags, SScrRptStatus::kError);

    // The page may already hold items, so the test counts what is added: two items for this
    // summary.
    const std::size_t before = page->GetItems().GetCount();
    CReportDataItemBase* last = summary->Generate({model, *page, nullptr, &directory, data.get(), nullptr});
    EXPECT_NE(last, nullptr);
    EXPECT_EQ(page->GetItems().GetCount(), before + 2);
    list = summary->CollectStatus(&directory, data.get());
    EXPECT_EQ(list.name, CStr(u"Check"));
    ASSERT_EQ(list.statuses.size(), 1u);
    EXPECT_EQ(list.statuses[0].text, CStr(u"Title"));
    EXPECT_EQ(list.statuses[0].flags, SScrRptStatus::kOutsideLimits1);
    EXPECT_TRUE(summary->HasOutput(data.get()));

    const std::unique_ptr<CScrRpt> copy = summary->Clone();
    // Unlike MakeCopy, Clone adds no suffix to any stored name, so the bytes are equal.
    EXPECT_EQ(Written(*copy), Written(*summary));
    EXPECT_NE(summary->AddToReport(model, *page, nullptr), nullptr);
}

TEST_F(SummaryTest, ListInsertRemoveAndDamagedRecords)
{
    CScrRptList list(kAnalyserKind);
    for (int i = 0; i < 11; ++i) {
        std::unique_ptr<CScrRpt> log = std::make_unique<CScrRptLog>();
        list.InsertAt(log, list.GetCount());
        // Capacity grows in steps of ten: it stays 10 up to the tenth insert (i = 9) and becomes
        // 20 with the eleventh.
        EXPECT_EQ(list.GetCapacity(), i < 10 ? 10u : 20u) << i;
    }
    std::unique_ptr<CScrRpt> beyond = std::make_unique<CScrRptLog>();
    // With 11 reports the last valid position is 11, which appends. Position 12 is refused and the
    // pointer stays with the caller.
    list.InsertAt(beyond, 12);
    EXPECT_NE(beyond, nullptr);
    EXPECT_EQ(list.GetCount(), 11u);
    list.RemoveAt(0);
    // Removing at a position past the end does nothing, so of the two calls one takes effect and
    // 11 becomes 10.
    list.RemoveAt(40);
    EXPECT_EQ(list.GetCount(), 10u);
    list.GetAt(3)->SetEnabled(0);
    EXPECT_EQ(list.CountEnabled(), 9u);

    struct SCase {
        const char* what;
        std::string bytes;
        bool ok;
    };
    const std::string goodLog = Written(CScrRptLog());
    // The first case reads a valid data report and then the unknown kind 7. Read still returns
    // success but the list ends up empty, so a caller cannot take success to mean that reports
    // were loaded.
    const SCase cases[] = {
        {"kinds 1, 7", CStatBytes().U8(1).U16(2).U16(1).Str() + Written(CScrRptData(kAnalyserKind)) +
                           CStatBytes().U16(7).Str(),
         true},
        // A refused record fails the stream.
        {"a failing report", CStatBytes().U8(1).U16(2).U16(0).Str() + goodLog + CStatBytes().U16(0).U8(0).Str(), false},
        {"truncated", CStatBytes().U8(1).U16(2).U16(0).Str() + goodLog, false},
    };
    for (const SCase& c : cases) {
        CScrRptList damaged(kAnalyserKind);
        // The list holds a report beforehand, so a count of 0 afterwards shows that the old
        // content is dropped as well.
        std::unique_ptr<CScrRpt> kept = std::make_unique<CScrRptLog>();
        damaged.InsertAt(kept, 0);
        EXPECT_EQ(ReadFrom(damaged, c.bytes), c.ok) << c.what;
        EXPECT_EQ(damaged.GetCount(), 0u) << c.what;
    }
}

}  // namespace VESTRA_TEST_FILE
