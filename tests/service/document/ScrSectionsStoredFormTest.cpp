// The stored forms of the service-test sections: the conditions and report-options
// records byte by byte, their segments, the older versions, and the information's
// scheduled flag and number.
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSampleInfo.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "tests/service/document/ScrDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_document;

namespace {

// Serialises a section through its own Write into a string, so a test can compare the stored bytes
// directly or look at single positions, such as the version byte at index 0.
std::string RecordOf(const CDataContainer& record)
{
    std::ostringstream out;
    record.Write(out);
    return out.str();
}

// The version-15 information body: mass, data type, four descriptions, three modes, four
// prompts, comment, density, flag word, 680 retired texts and a time stamp, code text.
std::string InformationBody15(const std::u16string& code)
{
    // The fields go out in the order the reader takes them, and their widths matter: dropping one
    // or changing an integer type would shift everything behind it, including the code text at the
    // very end.
    std::ostringstream out;
    WriteLE(out, 0.5);
    WriteLE(out, std::uint16_t{0});
    for (const char16_t* text : {u"Leak test", u"Ann", u"", u""})
        out << StreamText(text);
    for (std::uint16_t mode : {0, 1, 1})
        WriteLE(out, mode);
    for (const char16_t* text : {u"Test", u"Operator", u"", u""})
        out << StreamText(text);
    out << StreamText(u"");
    WriteLE(out, 1.0);
    WriteLE(out, std::uint16_t{0});
    // The retired texts are empty but each still takes its place in the stream, so the reader has
    // to step over all 680 to reach the time stamp and the code text.
    for (int i = 0; i < 680; ++i)
        out << StreamText(u"");
    out << std::string(18, '\0');
    out << StreamText(code);
    return out.str();
}

}  // namespace

TEST_F(ScrDocumentTest, ConditionsAndReportOptionsRecordsByteByByte)
{
    auto document = Document("bytes.SVT");
    ASSERT_TRUE(document->IsOpen());
    const CScrAnalysisCond& conditions = *document->GetAnalysisCond();
    const CScrReportOpt& options = *document->GetScrReportOpt();
    // The two sizes differ only by the default names: 22 characters against 26, at two bytes each,
    // gives the 8 bytes between 56 and 64.
    EXPECT_EQ(conditions.GetStoredSize(), 56u);
    EXPECT_EQ(options.GetStoredSize(), 64u);
    // A version byte of 3, the name, then the 16-bit segment id. The id is 0 because the document
    // has not been saved yet and so has no segment for its script; the report options follow the
    // same layout.
    EXPECT_EQ(RecordOf(conditions), std::string(1, '\3') + StreamText(u"Script Test Conditions") + U16(0));
    EXPECT_EQ(RecordOf(options), std::string(1, '\3') + StreamText(u"Script Test Report Options") + U16(0));
}

TEST_F(ScrDocumentTest, BlocksOfBothKindsAndTheirSegments)
{
    // The kind decides three ids: 1050, 1052 and 1053 for the analyser become 1620, 1621 and 1622
    // for the degas station. The ids 100, 1051, 1054 and 705 are common to both.
    struct SCase {
        CScrServiceTestKind kind;
        const char* name;
        std::set<std::uint16_t> blocks;
    };
    const SCase cases[] = {
        {CScrServiceTestKind::kAnalyser, "a.SVT", {100, 1050, 1051, 1052, 1053, 1054, 705, 3100, 3101}},
        {CScrServiceTestKind::kDegasStation, "b.SVT-Q38", {100, 1620, 1051, 1621, 1622, 1054, 705, 3100, 3101}},
    };
    for (const SCase& c : cases) {
        {
            auto document = Document(c.name, 10, c.kind);
            ASSERT_TRUE(document->IsOpen()) << c.name;
            ASSERT_TRUE(document->Save(CFileSpec())) << c.name;
            // A second save leaves one script segment and one list segment.
            ASSERT_TRUE(document->Save(CFileSpec())) << c.name;
            EXPECT_EQ(document->GetFile()->GetDirectory()->GetFirstSequentialId(), 3100) << c.name;
        }
        // Read after the document's scope has ended, so the set shows what the saves left in the
        // file.
        std::set<std::uint16_t> held = BlocksOf(c.name);
        std::set<std::uint16_t> segments;
        // Ids from 3100 up are segments. They are checked by number, not by value: exactly two
        // must remain after the second save, whichever ids they carry.
        for (std::uint16_t id : held)
            if (id >= 3100)
                segments.insert(id);
        EXPECT_EQ(segments.size(), 2u) << c.name;
        // The expected set takes the fixed ids from the case and the segment ids from the file, so
        // the 3100 and 3101 in the table are filtered out here and never compared.
        std::set<std::uint16_t> expected;
        for (std::uint16_t id : c.blocks)
            if (id < 3100)
                expected.insert(id);
        for (std::uint16_t id : segments)
            expected.insert(id);
        EXPECT_EQ(held, expected) << c.name;
    }
}

TEST_F(ScrDocumentTest, ALongScriptAndAListOfFortyReportsSurviveSaveAndReopen)
{
    {
        auto document = Document("long.SVT");
        CScrAnlScript& script = document->GetAnalysisCond()->GetScript();
        // InsertStep returns null on success. 300 steps also exceed what one byte can count; a
        // count cut to 8 bits would come back as 44.
        for (std::uint16_t i = 0; i < 300; ++i)
            ASSERT_EQ(script.InsertStep(Step(kStepComment), i), nullptr);
        CScrRptList& list = document->GetScrReportOpt()->GetList();
        for (std::uint16_t i = 0; i < 40; ++i) {
            // InsertAt takes the pointer as a named variable, so a new one is made for each of the
            // 40 reports.
            std::unique_ptr<CScrRpt> report = std::make_unique<CScrRptLog>();
            list.InsertAt(report, i);
        }
        ASSERT_TRUE(document->Save(CFileSpec()));
    }
    auto again = Document("long.SVT", 3);
    ASSERT_TRUE(again->IsOpen());
    EXPECT_EQ(again->GetAnalysisCond()->GetScript().GetStepCount(), 300);
    EXPECT_EQ(again->GetScrReportOpt()->GetList().GetCount(), 40);
}

TEST_F(ScrDocumentTest, StandAloneSectionsReadFromAServiceTestFile)
{
    {
        auto document = Document("whole.SVT");
        document->GetAnalysisCond()->SetName(CStr(u"Leak"));
        document->GetAnalysisCond()->GetScript().InsertStep(Step(kStepComment), 0);
        document->GetScrReportOpt()->SetName(CStr(u"Leak reports"));
        std::unique_ptr<CScrRpt> report = std::make_unique<CScrRptLog>();
        document->GetScrReportOpt()->GetList().InsertAt(report, 0);
        ASSERT_TRUE(document->Save(CFileSpec()));
    }
    // Each section is built straight from the service-test file, without a document around it, and
    // must find its own record among the other blocks as well as the segment that record names.
    CScrReportOpt options(CScrServiceTestKind::kAnalyser, &manager, SpecOf("whole.SVT"), 3);
    ASSERT_TRUE(options.IsOpen());
    EXPECT_EQ(options.GetName(), CStr(u"Leak reports"));
    EXPECT_EQ(options.GetList().GetCount(), 1);
    CScrAnalysisCond conditions(CScrServiceTestKind::kAnalyser, &manager, SpecOf("whole.SVT"), 3);
    EXPECT_EQ(conditions.GetName(), CStr(u"Leak"));
    EXPECT_EQ(conditions.GetScript().GetStepCount(), 1);
}

TEST_F(ScrDocumentTest, AVersionOneConditionsRecordIsWrittenBackWithASegment)
{
    // In version 1 the script's bytes follow the name inside the record itself; there is no
    // segment id. The script is therefore serialised first and appended to the raw body.
    CScrAnlScript script(0);
    script.InsertStep(Step(kStepComment), 0);
    script.InsertStep(Step(kStepComment), 1);
    std::ostringstream inline_;
    script.Write(inline_);
    {
        CRawBlock raw(&manager, SpecOf("old.SAC"), 1052, 1, Ansi("Old conditions", 41) + inline_.str());
        ASSERT_TRUE(raw.Save(CFileSpec()));
    }
    {
        CScrAnalysisCond conditions(CScrServiceTestKind::kAnalyser, &manager, SpecOf("old.SAC"), 10);
        ASSERT_TRUE(conditions.IsOpen());
        EXPECT_EQ(conditions.GetName(), CStr(u"Old conditions"));
        EXPECT_EQ(conditions.GetScript().GetStepCount(), 2);
        // The script came from the record, so no segment belongs to it yet. The save moves it into
        // one, which gets the first segment id, 3100.
        EXPECT_EQ(conditions.GetSegmentId(), 0);
        ASSERT_TRUE(conditions.Save(CFileSpec()));
        EXPECT_EQ(conditions.GetSegmentId(), 3100);
        // Saving the section as its own file also fills the file's attributes; number 4 carries
        // the section's name.
        EXPECT_EQ(conditions.GetFile()->GetAttribute(2), CStr(u"AnlCond"));
        EXPECT_EQ(conditions.GetFile()->GetAttribute(4), CStr(u"Old conditions"));
    }
    CScrAnalysisCond again(CScrServiceTestKind::kAnalyser, &manager, SpecOf("old.SAC"), 3);
    // Read back, the record has the current version 3, and the two steps now come from the
    // segment.
    EXPECT_EQ(again.GetVersionMember(), 3);
    EXPECT_EQ(again.GetScript().GetStepCount(), 2);
    EXPECT_EQ(BlocksOf("old.SAC"), (std::set<std::uint16_t>{100, 1052, 3100}));
}

TEST_F(ScrDocumentTest, AVersionTwoRecordWithAMissingSegmentFallsBackToTheDefaults)
{
    {
        // The record itself is readable, but it names segment 3105, which this file does not hold.
        CRawBlock raw(&manager, SpecOf("lost.SRO"), 1053, 2, Ansi("Lost", 41) + U16(3105));
        ASSERT_TRUE(raw.Save(CFileSpec()));
    }
    CScrReportOpt options(CScrServiceTestKind::kAnalyser, &manager, SpecOf("lost.SRO"), 3);
    // The stored name "Lost" is dropped too: when the segment cannot be read, the whole section
    // returns to its defaults instead of keeping half of the record.
    EXPECT_EQ(options.GetName(), CStr(u"Script Test Report Options"));
    EXPECT_EQ(options.GetSegmentId(), 0);
}

TEST_F(ScrDocumentTest, InformationVersion15ReadsTheDefaultsAndIsWrittenAsVersion19)
{
    {
        // A complete document is saved first, so that the version-15 block is then put into a file
        // that has the other sections as well.
        auto made = Document("info.SVT");
        ASSERT_TRUE(made->Save(CFileSpec()));
    }
    {
        CRawBlock raw(&manager, SpecOf("info.SVT"), 1051, 15, InformationBody15(u"AB"));
        ASSERT_TRUE(raw.Save(CFileSpec()));
    }
    auto document = Document("info.SVT");
    CScrSampleInfo& info = *document->GetSampleInfo();
    EXPECT_EQ(info.GetDescription(1), CStr(u"Leak test"));
    EXPECT_EQ(info.m_codeText, CStr(u"AB"));
    // Version 15 stores neither the flag nor the number, so both hold their defaults, off and 60,
    // after reading.
    EXPECT_FALSE(info.GetFlag());
    EXPECT_EQ(info.GetNumber(), 60);
    info.SetFlag(true);
    info.SetNumber(120);
    const std::string record = RecordOf(info);
    ASSERT_EQ(record.size(), info.GetStoredSize());
    // The version byte is the one being written, 19, not the 15 that was read.
    EXPECT_EQ(static_cast<std::uint8_t>(record[0]), 19);
    // The last two bytes are the number, low byte first: 120 is 78 00. The explicit length of 5 is
    // needed because the literal contains zero bytes.
    EXPECT_EQ(record.substr(record.size() - 5), std::string("\1\1\0\x78\0", 5));
}

TEST_F(ScrDocumentTest, AResetInformationShowsTheTwoPromptsAndItsTableOneRowWhenLineTwoIsOff)
{
    auto document = Document("reset.SVT");
    CScrSampleInfo& info = *document->GetSampleInfo();
    info.SetDescription(1, CStr(u"x"));
    info.SetDefaults();
    EXPECT_EQ(info.GetPrompt(1), CStr(u"Test"));
    EXPECT_EQ(info.GetPrompt(2), CStr(u"Operator"));
    EXPECT_EQ(info.GetDescription(1), CStr());
    EXPECT_EQ(info.GetLineMode(2), 0);
    EXPECT_EQ(info.GetLineMode(3), 1);

    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"p"));
    CReportDataItemBase* shown = info.AddToReport(model, *page, nullptr);
    ASSERT_NE(shown, nullptr);
    info.m_lineMode[0] = 1;
    CReportDataItemBase* hidden = info.AddToReport(model, *page, nullptr);
    ASSERT_NE(hidden, nullptr);
    // Both items are read after the mode has changed, and the first still has two rows: an item
    // keeps the rows it was given when it was added to the report.
    EXPECT_EQ(ParamRows(shown), (TextRows{{u"Test", u""}, {u"Operator", u""}}));
    EXPECT_EQ(ParamRows(hidden), (TextRows{{u"Test", u""}}));
}

TEST_F(ScrDocumentTest, AFileThatCannotBeLoadedLeavesTheConditionsAsTheyWere)
{
    {
        // The record points to segment 3100, but the file has only the record, so loading fails
        // after the name could already have been read.
        CRawBlock raw(&manager, SpecOf("broken.SAC"), 1052, 2, Ansi("Broken", 41) + U16(3100));
        ASSERT_TRUE(raw.Save(CFileSpec()));
    }
    auto document = Document("keep.SVT");
    CScrAnalysisCond& conditions = *document->GetAnalysisCond();
    conditions.SetName(CStr(u"Mine"));
    conditions.GetScript().InsertStep(Step(kStepComment), 0);
    conditions.GetScript().InsertStep(Step(kStepWait), 1);
    // Load returns 0 on failure and must leave name and script untouched. This differs from
    // constructing a section from such a file, which yields the defaults.
    EXPECT_EQ(conditions.Load(SpecOf("broken.SAC"), 3), 0);
    EXPECT_EQ(conditions.GetName(), CStr(u"Mine"));
    EXPECT_EQ(conditions.GetScript().GetStepCount(), 2);
    // A cancelled edit gives the script back as well.
    conditions.PushSnapshot();
    conditions.GetScript().DeleteStep(0);
    // The snapshot is taken before the change, restored to bring back the deleted step (1 step
    // becomes 2 again), and popped last; after that none is left.
    conditions.RestoreSnapshot();
    conditions.PopSnapshot();
    EXPECT_EQ(conditions.GetScript().GetStepCount(), 2);
    EXPECT_FALSE(conditions.HasSnapshot());
}

}  // namespace VESTRA_TEST_FILE
