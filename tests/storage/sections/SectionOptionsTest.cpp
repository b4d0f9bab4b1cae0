// The options of the program that created a document's file.
#include <gtest/gtest.h>

#include <memory>

#include "storage/options/LinkSubsetOptions.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/sections/LinkedOptions.h"
#include "tests/storage/sections/SectionTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace section_test;

namespace {

// Each program's record sets one option of its own.
void RegisterProgram(const CStr& name, std::int32_t option)
{
    auto record = std::make_shared<CSubsetOptions>();
    record->SetFlag(option, true);
    RegisterSubsetOptions(name, record);
}

constexpr std::int32_t kNone = 0;

struct SCreatorCase {
    const char* name;
    const char16_t* identity;          // attribute 0
    const char16_t* originalIdentity;  // attribute 8
    bool familyProgram;                // this program is one of the family's data-reduction programs
    std::int32_t option;               // the one option set, kNone for a section without a record
};

class CreatorOptionsTest : public SectionTest, public ::testing::WithParamInterface<SCreatorCase> {
protected:
    CreatorOptionsTest()
    {
        RegisterProgram(CStr(u"Vestra"), 7168);
        RegisterProgram(program, 7169);  // the program that writes the stand-in documents
        RegisterProgram(CStr(u"Sorba"), 7170);
        RegisterProgram(CStr(u"Sorba HT"), 7171);
        RegisterProgram(CStr(u"Stranger"), 7172);  // options known, program not
        for (CFileManager* each : {&manager, &family}) {
            each->RegisterProgramName(kRootId, program);
            each->RegisterProgramName(900, CStr(u"Sorba"));
            each->RegisterProgramName(901, CStr(u"Sorba HT"));
        }
    }

    CFileManager family{CStr(u"Lumetra"), true};
};

TEST_P(CreatorOptionsTest, RootTakesTheRecordOfItsFilesCreator)
{
    const SCreatorCase& c = GetParam();
    WriteBlocks("made.smp", true, true, CStr(c.identity), CStr(c.originalIdentity));
    CFileManager& opener = c.familyProgram ? family : manager;
    auto document = As<CStandInDocument>(OpenDocument(opener, SpecOf("made.smp"), 4, 1));
    ASSERT_TRUE(document && document->IsOpen());

    EXPECT_EQ(document->HasOwnOptions(), c.option != kNone);
    for (std::int32_t option = 7168; option <= 7172; ++option) {
        EXPECT_EQ(document->GetFlags().GetFlag(option), option == c.option) << option;
        EXPECT_EQ(document->gauge.GetFlags().GetFlag(option), option == c.option) << option;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Creators, CreatorOptionsTest,
    ::testing::Values(
        SCreatorCase{"RegisteredCreator", u"Sorba", u"", false, 7170},
        // Without a creator: the record current when the document was made, that of
        // the program that writes this kind of document.
        SCreatorCase{"NoCreator", u"", u"", false, 7169},
        SCreatorCase{"UnregisteredCreator", u"Unheard Of", u"", false, kNone},
        SCreatorCase{"OptionsOfAnUnknownProgram", u"Stranger", u"", false, 7168},
        // A family program goes by the original creator.
        SCreatorCase{"FamilyByOriginalCreator", u"Sorba", u"Sorba HT", true, 7171},
        SCreatorCase{"FamilyOriginalUnregistered", u"Sorba", u"Unheard Of", true, kNone},
        SCreatorCase{"FamilyOriginalFromCreator", u"Sorba", u"", true, 7170}),
    [](const auto& info) { return std::string(info.param.name); });

class CTubeBlock : public CLinkSubsetOptions {
public:
    using CLinkSubsetOptions::CLinkSubsetOptions;
};

}  // namespace

TEST_F(SectionTest, DataBlocksAskTheirSectionsRoot)
{
    RegisterProgram(CStr(u"Sorba"), 7180);
    RegisterProgram(CStr(u"Sorba HT"), 7181);
    manager.RegisterProgramName(900, CStr(u"Sorba"));
    manager.RegisterProgramName(901, CStr(u"Sorba HT"));
    WriteBlocks("tube.smp", true, true, CStr(u"Sorba"));
    auto document = Open("tube.smp");
    ASSERT_TRUE(document && document->IsOpen());

    CTubeBlock block(&document->note);
    EXPECT_TRUE(GetLinkedFlag(block, 7180));
    EXPECT_FALSE(GetLinkedFlag(block, 7181));

    document->SetOptionsFor(CStr(u"Sorba HT"));
    EXPECT_TRUE(GetLinkedFlag(block, 7181));
    document->SetOptionsFor(CStr(u"Unheard Of"));  // nothing changes
    EXPECT_TRUE(GetLinkedFlag(block, 7181));

    block.Detach();
    EXPECT_FALSE(GetLinkedFlag(block, 7181));
    EXPECT_EQ(GetLinkedValue(block, 7185), 0);
}

}  // namespace VESTRA_TEST_FILE
