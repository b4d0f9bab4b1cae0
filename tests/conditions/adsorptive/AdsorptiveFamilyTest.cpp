// The variants of the adsorptive family: block ids, editor masks and templates, type
// names in value trees, assignment, and the factory of adsorptive files.
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "core/data/TypeRegistry.h"
#include "core/options/OptionFlags.h"
#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"
#include "resources/ResourceModule.h"
#include "storage/options/SubsetOptions.h"
#include "tests/conditions/adsorptive/AdsorptiveTestSupport.h"

namespace adsorptive_test {
namespace VESTRA_TEST_FILE {

namespace {

using FamilyTest = AdsorptiveTest;

// Builds gas documents and checks the adsorptive sections they own, along with a few sections made
// directly. The sections share one behaviour and differ in block id, notify mask and type name, so
// most tests compare several of them under the same conditions. The editor tests also change
// program-wide state, namely option 12 and the editor makers, and put it back before they end. The
// last test needs no document: it reads the registered type descriptions and the value tree made
// from them.
TEST_F(FamilyTest, VariantsHaveTheirBlockIdsMasksAndDefaults)
{
    CGasDocument document(manager, SpecOf("s.SMP"), 4);
    CCollPsatAdsorptiveData collected(&document);
    CTermBackfillAdsorptiveData term(&document, CStr(u"Ar"));
    struct SCase {
        const CAdsorptiveDataSubset* section;
        std::uint16_t blockId;
        std::uint16_t mask;
        const char16_t* name;
    };
    // The collected section is the only row with mask 0; the one built directly with a gas name
    // must match the document's own termination backfill section.
    const std::vector<SCase> cases{
        // No library here: the default adsorptive is not found and the record stays reset.
        {document.analysis.get(), 320, 7, u""}, {document.prepBackfill.get(), 334, 7, u""},
        {document.termBackfill.get(), 335, 7, u""}, {document.psat.get(), 336, 7, u""},
        {&collected, 337, 0, u""}, {&term, 335, 7, u""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.section->GetBlockId(), c.blockId);
        EXPECT_EQ(c.section->GetNotifyMask(), c.mask) << c.blockId;
        EXPECT_EQ(c.section->GetAdsorptiveName(), CStr(c.name)) << c.blockId;
        EXPECT_EQ(c.section->GetParent(), &document);
    }
    EXPECT_FALSE(document.psat->IsAdsorptiveFileMode());
}

// The section reads the document's options when asked for its form id, and the first flag in a
// fixed order decides. Flag 7169 beside 7172 gives 5177, 7172 beside 7175 gives 5176, and 7175
// beside 1053 gives 5177 where 1053 alone gives 5181. Option 12 matters in the rows with flag
// 1029: 5390 when set, 5369 when clear. Flags 7168 and 3072 leave the template at 5178, as with no
// flags.
TEST_F(FamilyTest, EditorTemplateFollowsOptionAndDocumentFlagsFirstMatchWins)
{
    struct SCase {
        std::vector<std::int32_t> flags;
        bool option12;
        unsigned int templateId;
    };
    const std::vector<SCase> cases{
        {{}, false, 5178},         {{1029, 7169}, true, 5390}, {{1029, 7169}, false, 5369},
        {{7169, 7172}, false, 5177}, {{7172, 7175}, false, 5176}, {{7175, 1053}, false, 5177},
        {{1053}, false, 5181},     {{7168, 3072}, false, 5178},
    };
    int program = 0;
    for (const SCase& c : cases) {
        auto record = std::make_shared<CSubsetOptions>();
        for (const std::int32_t flag : c.flags)
            record->SetFlag(flag, true);
        // Options are registered by name, so each case takes a new name and cannot pick up the
        // flags of the case before it.
        const CStr name = CStr(u"Adsorptive template test ") + CStr(std::to_wstring(++program).c_str());
        RegisterSubsetOptions(name, record);
        CGasDocument document(manager, SpecOf("t.SMP"), 4);
        document.SetOptionsFor(name);
        c.option12 ? SetOption(12) : ClearOption(12);
        EXPECT_EQ(document.psat->GetFormId(), c.templateId) << program;
        EXPECT_EQ(document.prepBackfill->GetFormId(), c.templateId) << program;
        // Option 12 belongs to the program and not to the document, so it is cleared before the
        // next case. The checks above are EXPECT and not ASSERT, so a mismatch still reaches this
        // line.
        ClearOption(12);
    }
    // The plain adsorptive-property section keeps its own template.
    CAdsorptiveDataSubset plain(nullptr, 320, CStr(u"N2"));
    EXPECT_EQ(plain.GetFormId(), 1380u);
}

TEST_F(FamilyTest, NoEditorWithoutADialogTemplateOrAnEditorMaker)
{
    CGasDocument document(manager, SpecOf("s.SMP"), 4);
    std::vector<unsigned int> forms;
    SAdsorptiveEditorMakers makers;
    // The maker only notes the form it was asked for and returns null, so the test needs no
    // window.
    makers.inWindow = [&forms](unsigned int form, CAdsorptiveDataSubset&, CWnd*) -> CWnd* {
        forms.push_back(form);
        return nullptr;
    };
    SetAdsorptiveEditorMakers(makers);
    // Only forms that the resource module holds are made into editors.
    document.analysis->CreateEditor(nullptr);
    // This holds whether or not the resource module has the dialog: the maker must be called
    // exactly when the template is found.
    EXPECT_EQ(forms.empty(), res::FindDialog(document.analysis->GetFormId()) == nullptr);
    // Besides setting up the case without makers, this drops the lambda, which refers to the local
    // list of forms and must not outlive it.
    SetAdsorptiveEditorMakers({});
    EXPECT_EQ(document.analysis->CreateEditor(nullptr), nullptr);
    EXPECT_EQ(document.analysis->OpenEditor(nullptr), 0);
}

// Assignment between variants moves only the record: the saturation pressure section takes the
// krypton fields but keeps its own block id and its link to the document.
TEST_F(FamilyTest, AssignmentCopiesTheRecordAndKeepsTypeAndParent)
{
    CGasDocument document(manager, SpecOf("s.SMP"), 4);
    SetFields(*document.analysis, Named(u"Kr", u"Krypton", 83.8));
    *document.psat = *document.analysis;
    EXPECT_EQ(FieldsOf(*document.psat), Named(u"Kr", u"Krypton", 83.8));
    EXPECT_EQ(document.psat->GetBlockId(), kPsatBlockId);
    EXPECT_EQ(document.psat->GetParent(), &document);
    // The copy is a record of its own.
    document.analysis->SetMolecularWeight(1);
    // The source now has weight 1; a shared record would show that here instead of 83.8.
    EXPECT_EQ(FieldsOf(*document.psat).molWeight, 83.8);

    // Through the section as well.
    document.termBackfill->CopyData(*document.psat);
    EXPECT_EQ(FieldsOf(*document.termBackfill), Named(u"Kr", u"Krypton", 83.8));
}

TEST_F(FamilyTest, UndoSnapshotRestoresTheRecord)
{
    CGasDocument document(manager, SpecOf("s.SMP"), 4);
    SetFields(*document.analysis, Named(u"Kr", u"Krypton", 83.8));
    // The snapshot is taken while the record holds krypton, so restoring it must undo the change
    // to argon that follows.
    ASSERT_TRUE(document.analysis->PushSnapshot());
    SetFields(*document.analysis, Named(u"Ar", u"Argon"));
    ASSERT_TRUE(document.analysis->RestoreSnapshot());
    EXPECT_EQ(FieldsOf(*document.analysis), Named(u"Kr", u"Krypton", 83.8));
}

TEST_F(FamilyTest, AdsorptiveFileFactoryNeedsTheFileSubsystem)
{
    // The factory reports that it cannot make a section by returning null, so a caller has to test
    // the pointer.
    EXPECT_EQ(CreateAdsorptiveFileSection(SpecOf("x.ADP"), 3), nullptr);
}

// Registration runs twice in a row, and the names are looked up only afterwards, so a repeat must
// leave them intact. The family type has an empty name while its variants take theirs from string
// resources.
TEST(AdsorptiveDescriptionTest, VariantsNestTheFamilyUnderTheirTypeNames)
{
    RegisterAdsorptiveDescriptions();
    RegisterAdsorptiveDescriptions();
    const auto nameOf = [](const std::type_info& type) { return FindTypeDescription(std::type_index(type)).name(); };
    EXPECT_TRUE(nameOf(typeid(CGasAdsAdsorptiveData)).IsEmpty());
    EXPECT_EQ(nameOf(typeid(CAnalysisCondAdsorptiveData)), CStr(3468u));
    EXPECT_EQ(nameOf(typeid(CCollPsatAdsorptiveData)), CStr(3468u));
    EXPECT_EQ(nameOf(typeid(CPrepBackfillAdsorptiveData)), CStr(8683u));
    EXPECT_EQ(nameOf(typeid(CPsatAdsorptiveData)), CStr(8684u));
    EXPECT_EQ(nameOf(typeid(CTermBackfillAdsorptiveData)), CStr(8685u));
    // Guards the comparisons above: if the string resource were missing, both sides could be empty
    // and still match.
    EXPECT_FALSE(CStr(8684u).IsEmpty());

    CPsatAdsorptiveData psat(nullptr);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(psat);
    // The tree follows the inheritance: the variant has one base, the family, which has one base
    // of its own. Both carry empty labels, and the variant adds no members.
    ASSERT_EQ(tree.bases.size(), 1u);
    EXPECT_TRUE(tree.bases[0].label.IsEmpty());
    ASSERT_EQ(tree.bases[0].bases.size(), 1u);
    EXPECT_TRUE(tree.bases[0].bases[0].label.IsEmpty());
    EXPECT_TRUE(tree.members.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_test
