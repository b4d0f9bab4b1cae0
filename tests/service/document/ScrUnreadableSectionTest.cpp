// A service-test file whose report list holds one damaged summary: the list cannot be
// read, the user is told on opening for writing, and saves keep the stored list (its
// record and segment) until the user replaces the list; the damage never becomes an
// empty list on disk.
#include <algorithm>

#include "core/io/BinaryIO.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSampleInfo.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "service/summary/ScrRptSummary.h"
#include "tests/service/document/ScrDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_document;

namespace {

// A summary whose stored record holds one variable cut inside its first text: version
// 1, the name, the include flag, one variable and no sub-report, then the variable's
// version byte and the first two bytes of its table name's text head.
class CDamagedSummary : public CScrRptSummary {
public:
    CDamagedSummary() : CScrRptSummary(0) {}
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        out << StreamText(u"Leak summary");
        WriteLE(out, std::uint8_t{1});
        WriteLE(out, std::uint32_t{1});
        WriteLE(out, std::uint32_t{0});
        out << std::string("\x01\xE0\x01", 3);
        return StreamOk(out);
    }
};

std::set<std::uint16_t> Segments(const std::set<std::uint16_t>& blocks)
{
    std::set<std::uint16_t> segments;
    std::copy_if(blocks.begin(), blocks.end(), std::inserter(segments, segments.end()),
                 [](std::uint16_t id) { return id >= CScrSample::kHeaderIdLimit; });
    return segments;
}

class ScrUnreadableSectionTest : public ScrDocumentTest {
protected:
    // Two log reports and the damaged summary, saved; the list's segment id.
    std::uint16_t WriteDamagedList(const std::string& name)
    {
        auto document = Document(name);
        CScrRptList& list = document->GetScrReportOpt()->GetList();
        std::unique_ptr<CScrRpt> reports[] = {std::make_unique<CScrRptLog>(), std::make_unique<CScrRptLog>(),
                                               std::make_unique<CDamagedSummary>()};
        for (std::unique_ptr<CScrRpt>& report : reports)
            list.InsertAt(report, list.GetCount());
        document->GetScrReportOpt()->SetName(CStr(u"Weekly checks"));
        EXPECT_TRUE(document->Save(CFileSpec()));
        return document->GetScrReportOpt()->GetSegmentId();
    }
};

}  // namespace

TEST_F(ScrUnreadableSectionTest, ADamagedSummaryIsToldAndTheStoredListKeptThroughSaves)
{
    const std::uint16_t segment = WriteDamagedList("damaged.SVT");
    ASSERT_GE(segment, CScrSample::kHeaderIdLimit);
    for (int round = 0; round < 2; ++round) {
        messages.shown->clear();
        auto document = Document("damaged.SVT", 4);
        ASSERT_TRUE(document->IsOpen());
        EXPECT_EQ(document->GetUnreadableSections(), std::vector<std::uint16_t>{1053});
        EXPECT_TRUE(messages.Saw("could not be read")) << round;
        EXPECT_TRUE(messages.Saw("Report Options")) << round;
        EXPECT_EQ(document->GetScrReportOpt()->GetList().GetCount(), 0);
        // Another section changes and is saved; the list's record and segment stay.
        document->GetSampleInfo()->SetDescription(1, CStr(round == 0 ? u"first" : u"second"));
        ASSERT_TRUE(document->Save(CFileSpec()));
        document.reset();
        EXPECT_EQ(Segments(BlocksOf("damaged.SVT")).count(segment), 1u) << round;
        CScrReportOpt stored(CScrServiceTestKind::kAnalyser, &manager, SpecOf("damaged.SVT"), 3);
        EXPECT_TRUE(stored.IsUnreadable());
    }
    // Read for use (no window), the damage is known but not told.
    messages.shown->clear();
    auto reader = Document("damaged.SVT", 3);
    EXPECT_EQ(reader->GetUnreadableSections(), std::vector<std::uint16_t>{1053});
    EXPECT_EQ(reader->GetSampleInfo()->GetDescription(1), CStr(u"second"));
    EXPECT_FALSE(messages.Saw("could not be read"));
}

TEST_F(ScrUnreadableSectionTest, AListTheUserReplacesIsWrittenAndTheDamagedSegmentGoes)
{
    const std::uint16_t segment = WriteDamagedList("replaced.SVT");
    {
        auto document = Document("replaced.SVT", 4);
        std::unique_ptr<CScrRpt> report = std::make_unique<CScrRptLog>();
        document->GetScrReportOpt()->GetList().InsertAt(report, 0);
        ASSERT_TRUE(document->Save(CFileSpec()));
        // Saved again, the list is the document's own: it is written anew as always.
        ASSERT_TRUE(document->Save(CFileSpec()));
    }
    auto again = Document("replaced.SVT", 3);
    EXPECT_TRUE(again->GetUnreadableSections().empty());
    EXPECT_EQ(again->GetScrReportOpt()->GetList().GetCount(), 1);
    // One segment for the script, one for the list: the damaged one is gone.
    const std::set<std::uint16_t> segments = Segments(BlocksOf("replaced.SVT"));
    EXPECT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments.count(segment), again->GetScrReportOpt()->GetSegmentId() == segment ? 1u : 0u);
}

}  // namespace VESTRA_TEST_FILE
