#include "storage/sections/DocumentTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "storage/attributes/FileAttr.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/sections/SectionTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace section_test;
namespace fs = std::filesystem;

namespace {

struct SChoiceCase {
    std::set<std::uint16_t> held;
    std::optional<std::uint16_t> chosen;
};

class DocumentTypeChoiceTest : public ::testing::TestWithParam<SChoiceCase> {
protected:
    DocumentTypeChoiceTest()
    {
        ClearDocumentTypes();
        const std::pair<std::uint16_t, std::int32_t> kinds[] = {{300, 3},  {302, 2}, {304, 1},   {320, 1},  {338, 4},
                                                                 {725, 1}, {1021, 1}, {1050, 3}, {1620, 3}};
        for (const auto& [id, rank] : kinds)
            RegisterDocumentType(id, MakeStandInDocument, rank);
    }
    ~DocumentTypeChoiceTest() override { ClearDocumentTypes(); }
};

TEST_P(DocumentTypeChoiceTest, BestRankedRegisteredIdWins)
{
    EXPECT_EQ(ChooseDocumentType(GetParam().held), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Ranks, DocumentTypeChoiceTest,
    ::testing::Values(SChoiceCase{{300, 338}, 338},                // the rank-4 method beats the sample
                      SChoiceCase{{100, 101, 300, 304}, 300},      // rank 3 beats rank 1
                      SChoiceCase{{320, 725}, 725},                // a tie of rank 1: the later id
                      SChoiceCase{{302, 304, 320}, 302},           // rank 2 beats rank 1 whatever the order
                      SChoiceCase{{1050, 1620, 304}, 1620},        // the later rank-3 id
                      SChoiceCase{{100, 101, 999, 2000}, std::nullopt},  // nothing registered
                      SChoiceCase{{}, std::nullopt}));

TEST(DocumentTypeRegistry, FirstRegistrationOfAnIdStays)
{
    ClearDocumentTypes();
    EXPECT_TRUE(RegisterDocumentType(300, MakeStandInDocument, 3));
    EXPECT_FALSE(RegisterDocumentType(300, MakeStandInDocument, 4));
    EXPECT_EQ(GetDocumentTypes().at(300).rank, 3);
    EXPECT_EQ(GetDocumentTypes().at(300).spare, 0);
    ClearDocumentTypes();
}

}  // namespace

TEST_F(SectionTest, NewDocumentIsSavedAndReadBackThroughOpenDocument)
{
    {
        auto document = Create("run.smp");
        ASSERT_TRUE(document);
        ASSERT_TRUE(document->IsOpen());
        EXPECT_TRUE(document->gauge.IsOpen());
        EXPECT_FALSE(fs::exists(PathOf("run.smp")));  // made on the first write
        // A new file names the program that writes such documents.
        EXPECT_EQ(document->GetFile()->GetAttribute(FileAttrId::OriginalIdentity), program);

        document->title = CStr(u"Zeolite 13X");
        document->runs = 3;
        document->gauge.pressure = 12.25;
        document->gauge.points = 40;
        document->note.text = CStr(u"degassed overnight");
        document->note.flags = 5;
        ASSERT_EQ(document->Save(CFileSpec::Empty()), 1);
        ASSERT_TRUE(document->GetFile()->Commit());
    }
    EXPECT_EQ(manager.GetOpenFileCount(), 0u);

    auto reopened = Open("run.smp");
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(reopened->IsOpen());
    EXPECT_EQ(reopened->title, CStr(u"Zeolite 13X"));
    EXPECT_EQ(reopened->runs, 3u);
    EXPECT_EQ(reopened->gauge.pressure, 12.25);
    EXPECT_EQ(reopened->gauge.points, 40);
    EXPECT_EQ(reopened->note.text, CStr(u"degassed overnight"));
    EXPECT_EQ(reopened->note.flags, 5);
    EXPECT_EQ(reopened->GetTitleAttribute(), program);  // attribute 0 is empty: attribute 8
    EXPECT_TRUE(reopened->IsWritable());
    EXPECT_TRUE(messages.Shown().empty());

    // Children answer for their root's file, under their own codes.
    const CStr path = SpecOf("run.smp").GetFullPath();
    EXPECT_EQ(reopened->note.GetFile(), reopened->GetFile());
    EXPECT_EQ(reopened->note.GetFileSpec(), SpecOf("run.smp"));
    EXPECT_EQ(reopened->note.GetFileMode(), 4);
    EXPECT_EQ(reopened->note.GetCode(), SHubCode(kNoteId, path));
    EXPECT_EQ(reopened->GetFileKey(), SHubCode(0, path));
    EXPECT_EQ(reopened->FindSubset(kNoteId), &reopened->note);
    EXPECT_EQ(reopened->FindSubset(999), nullptr);
}

TEST_F(SectionTest, FileWithoutRegisteredRootOpensNothingAndSaysNothing)
{
    {
        CSubsetFile file(nullptr, SpecOf("foreign.dat"), SHubCode(), CSubsetFile::kModeCreate);
        CGaugeSection stray(nullptr);
        ASSERT_TRUE(file.WriteItem(stray));  // a known child, but no registered root
    }
    EXPECT_EQ(Open("foreign.dat"), nullptr);
    EXPECT_EQ(CreateDocument(manager, 999, SpecOf("foreign.dat"), 4, 1), nullptr);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(manager.GetOpenFileCount(), 0u);
}

TEST_F(SectionTest, FileThatIsNoSubsetFileOpensNothing)
{
    subset_test::WriteFile(PathOf("notes.txt"), "plain text, not a data file");
    EXPECT_EQ(Open("notes.txt"), nullptr);
    EXPECT_EQ(manager.GetOpenFileCount(), 0u);
    EXPECT_EQ(subset_test::ReadFile(PathOf("notes.txt")), "plain text, not a data file");
}

// What a stored file holds is read from its directory alone: the file is left as it was,
// nothing is said, and a file that holds no registered kind answers none.
TEST_F(SectionTest, TheKindAFileHoldsIsReadWithoutAWordOrAWrite)
{
    WriteDocument("run.smp", CStr(u"Zeolite 13X"), 12.25, CStr(u"degassed"));
    {
        CSubsetFile file(nullptr, SpecOf("foreign.dat"), SHubCode(), CSubsetFile::kModeCreate);
        CGaugeSection stray(nullptr);
        ASSERT_TRUE(file.WriteItem(stray));  // a known child, but no registered root
    }
    subset_test::WriteFile(PathOf("notes.txt"), "plain text, not a data file");
    const std::string before = subset_test::ReadFile(PathOf("run.smp"));

    EXPECT_EQ(ReadDocumentTypeOfFile(manager, SpecOf("run.smp")), std::optional<std::uint16_t>(kRootId));
    EXPECT_EQ(ReadDocumentTypeOfFile(manager, SpecOf("foreign.dat")), std::nullopt);
    EXPECT_EQ(ReadDocumentTypeOfFile(manager, SpecOf("notes.txt")), std::nullopt);
    EXPECT_EQ(ReadDocumentTypeOfFile(manager, SpecOf("missing.smp")), std::nullopt);

    EXPECT_EQ(subset_test::ReadFile(PathOf("run.smp")), before);
    EXPECT_FALSE(fs::exists(PathOf("missing.smp")));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(manager.GetOpenFileCount(), 0u);
}

// A kind says what its files are by the text it registered; one without a text, or an id
// nobody registered, by the general text.
TEST(DocumentTypeRegistry, AKindIsNamedByItsRegisteredText)
{
    ClearDocumentTypes();
    RegisterDocumentType(338, MakeStandInDocument, 4, 38553);
    RegisterDocumentType(725, MakeStandInDocument, 1);
    EXPECT_EQ(DocumentKindName(338), CStr(u"a method file"));
    EXPECT_EQ(DocumentKindName(725), CStr(u"a file of another kind"));
    EXPECT_EQ(DocumentKindName(999), CStr(u"a file of another kind"));
    ReplaceDocumentType(725, MakeStandInDocument, 1, 38556);
    EXPECT_EQ(DocumentKindName(725), CStr(u"a degas conditions file"));
    ClearDocumentTypes();
}

// A file holds another kind than its name's when the name's kind is one the program makes
// and the held document is not one saved whole under that name: a sample saved as a method
// is a method file, a method named as a sample is not a sample.
TEST(DocumentTypeRegistry, AFileOfAnotherKindIsOneNotSavedWholeUnderItsName)
{
    ClearDocumentTypes();
    RegisterDocumentType(300, MakeStandInDocument, 3, 38552);
    RegisterDocumentType(338, MakeStandInDocument, 4, 38553);
    RegisterDocumentType(725, MakeStandInDocument, 1, 38556);
    EXPECT_TRUE(IsOtherKindOfFile(338, 300));   // a method named as a sample
    EXPECT_TRUE(IsOtherKindOfFile(725, 300));   // degas conditions named as a sample
    EXPECT_TRUE(IsOtherKindOfFile(300, 725));
    EXPECT_FALSE(IsOtherKindOfFile(300, 338));  // a sample saved as a method
    EXPECT_FALSE(IsOtherKindOfFile(300, 300));
    EXPECT_FALSE(IsOtherKindOfFile(338, 999));  // a name whose kind the program does not make
    ClearDocumentTypes();
}

}  // namespace VESTRA_TEST_FILE
