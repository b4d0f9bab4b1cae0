// The main frame's document-type queries over the program's registrations: the type of a
// file name, the type a new document gets (and when the user is asked between groups),
// the file types a document is offered for saving, and the types' file-state flags.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/program/mainframe/DocumentTypeQueries.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "storage/sections/CoordSubset.h"
#include "app/defaults/Defaults.h"
#include "storage/gui/selector/FileFilterList.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/program/application/AppTestSupport.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

// A section of a made-up record with the type id and export file types the test gives.
class CTypedSection : public CCoordSubset {
public:
    // Passing a parent makes this a section of that document. A section is declared after its
    // parent, so it is destroyed before it.
    CTypedSection(CCoordSubset* parent, std::uint16_t id, std::set<std::int32_t> exports = {})
        : CCoordSubset(parent), m_id(id), m_exports(std::move(exports)) {}
    // A root section over a file that is never opened.
    CTypedSection(const CStr& path, std::uint16_t id, std::set<std::int32_t> exports = {})
        : CCoordSubset(nullptr, CFileSpec(path), 0, 0), m_id(id), m_exports(std::move(exports)) {}

    std::uint16_t GetBlockId() const override { return m_id; }
    std::set<std::int32_t> GetExportTypes() const override { return m_exports; }
    void SetDefaults() override {}
    // This and the two body functions are the least the base class accepts; the queries look at
    // type ids, export types and files, not at stored content.
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }

private:
    std::uint16_t m_id;
    std::set<std::int32_t> m_exports;
};

// One registration: the type, its file pattern, and whether it is the main document of its group.
struct SRegisteredType {
    std::uint16_t typeId;
    const char16_t* wildcard;
    bool mainDocument;
};

// What the application registers, in its order, in its one group.
constexpr SRegisteredType kProgramTypes[] = {
    {300, u"*.SMP", true},  {338, u"*.MTH", false}, {1021, u"*.STB", false}, {725, u"*.DEG", false},
    {302, u"*.ANC", false}, {320, u"*.ADP", false}, {304, u"*.RPO", false},
};
// The group carries the same number as its main type, the sample.
constexpr std::uint16_t kProgramGroup = 300;

class DocumentTypeQueriesTest : public ::testing::Test, public FrameSurroundings {
protected:
    DocumentTypeQueriesTest()
    {
        for (const SRegisteredType& type : kProgramTypes)
            frame->RegisterDocType(kProgramGroup, type.typeId, CStr(type.wildcard), type.mainDocument);
        // The chooser is set through a free function, not on the frame, and captures this fixture.
        // The destructor therefore has to clear it, or it would point to a destroyed object.
        SetTypeGroupChooser([this](bool titled, const std::vector<std::uint16_t>& candidates) {
            asked.push_back({titled, candidates});
            return answer;
        });
    }
    ~DocumentTypeQueriesTest() override { SetTypeGroupChooser({}); }

    // Asks untitled and hands `chosen` through unchanged, so a test can preset it and see that it
    // was really written.
    std::uint16_t Choose(const char16_t* path, bool& chosen)
    {
        return ChooseDocumentType(*frame, CFileSpec(CStr(path)), false, chosen);
    }

    struct SAsked {
        bool titled;
        std::vector<std::uint16_t> candidates;
    };
    std::unique_ptr<CProgramMainFrame> frame = std::make_unique<CProgramMainFrame>();
    std::vector<SAsked> asked;
    // 0 is no type id and stands for a cancelled question.
    std::uint16_t answer = 0;  // the user's pick
};

struct SFileCase {
    const char16_t* path;
    std::uint16_t typeId;  // 0: none
    bool documentFile;
};

class FileTypeTable : public DocumentTypeQueriesTest, public ::testing::WithParamInterface<SFileCase> {};

TEST_P(FileTypeTable, FileNameGivesItsTypeWhateverTheLetterCase)
{
    const SFileCase& item = GetParam();
    const CStr path(item.path);
    // The pair is the type id and whether one was found; no match gives 0 and false.
    EXPECT_EQ(frame->FindDocumentType(path, nullptr), std::make_pair(item.typeId, item.typeId != 0));
    EXPECT_EQ(frame->IsDocumentFile(CFileSpec(path)), item.documentFile);

    // Starts as the opposite of the expected result, so a function that left it alone would fail:
    // for A.smp it goes from false to true, for A.TXT from true to false.
    bool chosen = !item.typeId;
    EXPECT_EQ(ChooseDocumentType(*frame, CFileSpec(path), true, chosen), item.typeId);
    EXPECT_EQ(chosen, item.typeId != 0);
    EXPECT_TRUE(asked.empty());  // one group: nobody is asked
}

// Letter case varies on purpose. SMP alone counts as a document file, being the one main type.
// A.SMPX shows that an extension which merely begins like a known one does not match.
INSTANTIATE_TEST_SUITE_P(ProgramRegistrations, FileTypeTable,
                         ::testing::Values(SFileCase{u"C:\\Data\\A.smp", 300, true}, SFileCase{u"A.SMP", 300, true},
                                           SFileCase{u"B.Mth", 338, false}, SFileCase{u"x.stb", 1021, false},
                                           SFileCase{u"x.DEG", 725, false}, SFileCase{u"x.anc", 302, false},
                                           SFileCase{u"x.ADP", 320, false}, SFileCase{u"x.rpo", 304, false},
                                           SFileCase{u"A.TXT", 0, false}, SFileCase{u"C:\\Data\\NoExtension", 0, false},
                                           SFileCase{u"A.SMPX", 0, false}));

TEST_F(DocumentTypeQueriesTest, SampleTypeIsChosenWithoutAsking)
{
    bool chosen = false;
    EXPECT_EQ(ChooseSampleType(*frame, chosen), 300);
    EXPECT_TRUE(chosen);
    chosen = false;
    EXPECT_EQ(ChooseSampleTypeForFile(*frame, chosen), 300);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(asked.empty());
}

TEST_F(DocumentTypeQueriesTest, UnknownTypesAnswerNothing)
{
    EXPECT_EQ(frame->FindDocumentType(CStr(u"A.TXT"), nullptr), std::make_pair(std::uint16_t{0}, false));
    // Type 300 is registered but has no flags yet, 4711 is not registered at all; both give 0, so
    // the result does not tell them apart.
    EXPECT_EQ(frame->GetDocTypeFlags(300), 0u);
    EXPECT_EQ(frame->GetDocTypeFlags(4711), 0u);
    // A frame without registrations finds no type and must also reset `chosen`, which starts as
    // true.
    auto empty = std::make_unique<CProgramMainFrame>();
    bool chosen = true;
    EXPECT_EQ(ChooseDocumentType(*empty, CFileSpec(CStr(u"A.SMP")), false, chosen), 0);
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(empty->IsDocumentFile(CFileSpec(CStr(u"A.SMP"))));
}

TEST_F(DocumentTypeQueriesTest, FlagsAreKeptPerTypeAndGatheredInTheMask)
{
    frame->SetDocTypeFlags(300, 7);
    frame->SetDocTypeFlags(338, 8);
    frame->SetDocTypeFlags(338, 16);  // replaces
    EXPECT_EQ(frame->GetDocTypeFlags(300), 7u);
    EXPECT_EQ(frame->GetDocTypeFlags(338), 16u);
    EXPECT_EQ(frame->GetDocTypeFlags(725), 0u);
    // The mask gathers whatever was set at some time: 7, 8 and 16 make 31. The 8 stays in it
    // although type 338 now holds 16 alone.
    EXPECT_EQ(frame->GetDocTypeFlagMask(), 7u | 8u | 16u);
}

TEST_F(DocumentTypeQueriesTest, UserPicksAmongSeveralFittingGroupsInAscendingOrder)
{
    // A second group that also fits .smp files, written in small letters to show that patterns
    // ignore case as well.
    frame->RegisterDocType(501, 501, CStr(u"*.smp"), true);
    frame->RegisterDocType(501, 509, CStr(u"*.XYZ"), false);

    bool chosen = false;
    answer = 501;
    EXPECT_EQ(ChooseDocumentType(*frame, CFileSpec(CStr(u"A.Smp")), true, chosen), 501);
    EXPECT_TRUE(chosen);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].titled);
    // The candidates are group numbers, not type ids, in ascending order.
    EXPECT_EQ(asked[0].candidates, (std::vector<std::uint16_t>{300, 501}));

    answer = 0;  // cancelled
    chosen = true;
    EXPECT_EQ(Choose(u"A.SMP", chosen), 0);
    EXPECT_FALSE(chosen);

    // One fitting group of two is taken without asking.
    asked.clear();
    // The result is the type in the fitting group, 509, not the group's number 501.
    EXPECT_EQ(Choose(u"A.xyz", chosen), 509);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(asked.empty());
}

TEST_F(DocumentTypeQueriesTest, FileThatFitsNoGroupOfSeveralGivesNothingWhateverThePick)
{
    frame->RegisterDocType(501, 501, CStr(u"*.XYZ"), true);
    // Whatever is picked, nothing is chosen: 0 cancels, and 300 and 501 are existing groups that
    // do not fit the file.
    for (std::uint16_t pick : {0, 300, 501}) {
        answer = pick;
        bool chosen = true;
        EXPECT_EQ(Choose(u"A.TXT", chosen), 0);
        EXPECT_FALSE(chosen);
    }
    // With several groups the question is put even when none fits, with an empty candidate list.
    // With a single group nobody is asked.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].candidates.empty());
}

TEST_F(DocumentTypeQueriesTest, DocumentGivenNarrowsTheTypeToWhatItFitsOrHolds)
{
    // A sample, the group's main document, gets the method type for B.MTH without holding a method
    // section.
    CTypedSection sample(CStr(u"A.SMP"), 300);
    EXPECT_EQ(frame->FindDocumentType(CStr(u"B.MTH"), &sample), std::make_pair(std::uint16_t{338}, true));

    CTypedSection degas(CStr(u"D.DEG"), 725);
    EXPECT_EQ(frame->FindDocumentType(CStr(u"B.MTH"), &degas), std::make_pair(std::uint16_t{0}, false));
    // Attaching a method section to the degas document is the one change between the two
    // questions, and it turns the answer from nothing into 338.
    CTypedSection method(&degas, 338);
    EXPECT_EQ(frame->FindDocumentType(CStr(u"B.mth"), &degas), std::make_pair(std::uint16_t{338}, true));
}

TEST_F(DocumentTypeQueriesTest, SaveAsOffersOwnTypesAndExportsOfDocumentAndSections)
{
    // File types of the table: 1 sample, 2 method, 8 degas; 40 to 42 stand for exports.
    CTypedSection sample(CStr(u"C:\\Data\\A.SMP"), 300, {40, 41});
    CTypedSection method(&sample, 338, {42});
    // 1 and 2 are the document's own types, 40 and 41 the sample's exports, and 42 comes from the
    // method section inside it.
    EXPECT_EQ(frame->GetSaveAsFileTypes(&sample), (std::set<std::int32_t>{1, 2, 40, 41, 42}));
    // The first id is the document's type, the second the section whose exports are wanted. A
    // section type the document does not hold gives an empty set.
    EXPECT_EQ(frame->GetExportFileTypes(&sample, 300, 300), (std::set<std::int32_t>{40, 41}));
    EXPECT_EQ(frame->GetExportFileTypes(&sample, 300, 338), (std::set<std::int32_t>{42}));
    EXPECT_TRUE(frame->GetExportFileTypes(&sample, 300, 725).empty());

    // Not a main-document file: the root's own exports are not offered.
    CTypedSection renamed(CStr(u"C:\\Data\\A.TXT"), 300, {40, 41});
    // The method type 2 is offered although this document holds no method section; exports 40 and
    // 41 are missing because of the .TXT name.
    EXPECT_EQ(frame->GetSaveAsFileTypes(&renamed), (std::set<std::int32_t>{1, 2}));

    // A degas document holding a method section.
    CTypedSection degas(CStr(u"D.DEG"), 725, {43});
    // Not used by name; constructing it attaches a method section to the degas document, which
    // brings in type 2. Export 43 stays out, since D.DEG is no main-document file.
    CTypedSection held(&degas, 338);
    EXPECT_EQ(frame->GetSaveAsFileTypes(&degas), (std::set<std::int32_t>{2, 8}));
}

TEST_F(DocumentTypeQueriesTest, MissingDocumentOrSelectionOffersNothing)
{
    EXPECT_TRUE(frame->GetSaveAsFileTypes(nullptr).empty());
    EXPECT_TRUE(frame->GetExportFileTypes(nullptr, 300, 300).empty());
    CTypedSection sample(CStr(u"A.SMP"), 300);
    // There is no result to compare: the two calls pass by returning when the selector, or the
    // document as well, is missing.
    frame->AddSaveAsFilters(&sample, nullptr);
    frame->AddSaveAsFilters(nullptr, nullptr);
}

TEST(DocumentTypeQueriesOfTheProgram, ApplicationRegistersSampleFlagsAndOneGroup)
{
    AppFixture fixture;
    fixture.WriteSettings("[private]\n");
    ShellTestApp app;
    ASSERT_TRUE(app.InitInstance(fixture.Executable()));
    // The application hands out a plain QMainWindow; the type queries need the frame class behind
    // it.
    auto* frame = dynamic_cast<CMainFrameBase*>(app.GetMainFrame());
    ASSERT_NE(frame, nullptr);
    // The states 1, 2 and 4, and 128: incomplete (a run cut short).
    EXPECT_EQ(frame->GetDocTypeFlags(300), 1u | 2u | 4u | 128u);
    // A registered type without file states of its own has no flags.
    EXPECT_EQ(frame->GetDocTypeFlags(338), 0u);
    bool chosen = false;
    EXPECT_EQ(ChooseSampleType(*frame, chosen), 300);  // opens the group's keyed file
    EXPECT_TRUE(chosen);
    EXPECT_EQ(ChooseDocumentType(*frame, CFileSpec(CStr(u"C:\\Data\\A.mth")), true, chosen), 338);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(frame->IsDocumentFile(CFileSpec(CStr(u"a.smp"))));
    EXPECT_FALSE(frame->IsDocumentFile(CFileSpec(CStr(u"a.MTH"))));
    // The family's identities, in this order, each of file kind 2.
    const FileAttrList& identities = app.GetAppFileSubsystem()->GetFileManager().GetAttributeList();
    ASSERT_EQ(identities.size(), 3u);
    const char16_t* const expected[] = {u"4815", u"4810", u"4850"};
    for (std::size_t i = 0; i < identities.size(); ++i) {
        EXPECT_EQ(identities[i].id, 0);
        EXPECT_EQ(identities[i].text, CStr(expected[i]));
        EXPECT_EQ(identities[i].kind, 2);
    }
    app.ExitInstance();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

// Collects the pattern column in list order, because the tests check what stands first and last.
std::vector<std::string> Patterns(CFileSelector& selector)
{
    std::vector<std::string> patterns;
    const SFileFilterList& list = selector.GetFilterList();
    for (int i = 0; i < list.GetCount(); ++i)
        patterns.push_back(list.GetText(i, SFileFilterList::kPattern).ToUtf8());
    return patterns;
}

TEST_F(DocumentTypeQueriesTest, RegisteredTypesGiveTheFiltersOfTheCommandsThatOpenFiles)
{
    SFileSelectType kind;
    GetFileSelectType(kind, 3);
    {
        CFileSelector selector(kind, CStr(u"*.SMP"));
        frame->AddDocumentTypeFilters(&selector);
        const std::vector<std::string> patterns = Patterns(selector);
        // Has to hold before front() is called, which is undefined for an empty vector.
        ASSERT_FALSE(patterns.empty());
        EXPECT_EQ(patterns.front(), "*.SMP");  // type id order: 300 first
        // A semicolon joins several patterns in one filter, so its absence shows that each entry
        // stands for a single pattern.
        for (const std::string& pattern : patterns)
            EXPECT_EQ(pattern.find(';'), std::string::npos) << pattern;  // single filters only
    }
    {
        CFileSelector selector(kind, CStr(u"*.SMP"));
        frame->AddOpenFileFilters(&selector);
        const std::vector<std::string> patterns = Patterns(selector);
        // At least the combined filter, one single filter and the one for all files.
        ASSERT_GE(patterns.size(), 3u);
        EXPECT_NE(patterns.front().find("*.SMP;"), std::string::npos);  // all combined, in front
        EXPECT_EQ(patterns.back(), "*.*");
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
