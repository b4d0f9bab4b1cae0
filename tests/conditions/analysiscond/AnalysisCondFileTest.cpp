// The analysis conditions in files: a sample's section saved and reopened, a stand-alone
// "*.ANC" file saved from one sample and loaded into another, its header attributes, the
// adsorptive child blocks of version 10 on, and a Psat gas saved as an adsorptive file.
#include "conditions/analysiscond/GasAdsAnalysisCond.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "conditions/ConditionsLibrary.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "storage/attributes/FileAttr.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/conditions/adsorptive/AdsorptiveTestSupport.h"
#include "tests/conditions/analysiscond/AnalysisCondBytes.h"

namespace adsorptive_test {
namespace VESTRA_TEST_FILE {

namespace {

// Tells the sample's own block from those of its conditions: a saved sample lists it, a
// stand-alone conditions file does not.
constexpr std::uint16_t kSampleId = 1795;

// A sample-like document whose one section is the analysis conditions.
class CSampleStandIn : public CCoordSubset {
public:
    // The conditions pointer is still null while Open runs; the section is made only afterwards,
    // with this sample as its parent. The reopening test does no more than construct the object,
    // so stored values have to be in place once this constructor returns.
    CSampleStandIn(CFileManager& manager, const CFileSpec& spec, int codeMode)
        : CCoordSubset(&manager, spec, codeMode, 0)
    {
        CCoordSubset::Open();
        conditions = std::make_unique<CGasAdsAnalysisCond>(this);
    }
    std::uint16_t GetBlockId() const override { return kSampleId; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    // The sample's own block has no fields to restore: reading consumes nothing and reports
    // success, and writing reports only the state of the stream.
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream& out) const override { return StreamOk(out); }
    int ReadFromFile(CSubsetFile* file) override
    {
        // The sample's own part comes first; if it fails, the && leaves the section unread.
        return CCoordSubset::ReadFromFile(file) && conditions->ReadFromFile(file);
    }
    int WriteToFile(CSubsetFile* file) override
    {
        // Commit comes last and runs only if both parts were written, so a failed section write
        // ends without a commit.
        return CCoordSubset::WriteToFile(file) && conditions->WriteToFile(file) && file->Commit();
    }

    // Owned by the derived class, so the section is destroyed before the CCoordSubset part of the
    // sample it has as parent.
    std::unique_ptr<CGasAdsAnalysisCond> conditions;
};

// Values unlike the reset ones in every part of the record.
void FillConditions(CGasAdsAnalysisCond& record)
{
    anlcond_test::FillSourceBlocks(record);
    record.Description = CStr(u"Kr at 77 K");
    record.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    record.AbsolutePressure = 1;
    record.ModelOptionFlag = 1;
    // The four gases differ in all their fields, so a gas that lands in the wrong child block
    // shows up in ExpectFilled.
    SetFields(record.AnalysisAdsorptive, Named(u"Kr", u"Krypton", 83.8));
    SetFields(record.PrepBackfillAdsorptive, Named(u"He", u"Helium", 4.0));
    SetFields(record.PsatAdsorptive, Named(u"N2", u"Nitrogen Psat", 28.0));
    SetFields(record.TermBackfillAdsorptive, Named(u"Ar", u"Argon", 39.9));
}

// Counterpart of FillConditions: the block values, such as 7.75, 33.0 and 612.0, come from
// FillSourceBlocks, the rest from the assignments made after it. A value added to one of the two
// functions needs its match in the other.
void ExpectFilled(const CGasAdsAnalysisCond& record)
{
    EXPECT_EQ(record.Description, CStr(u"Kr at 77 K"));
    EXPECT_EQ(record.IsoCollectType, CGasAdsAnalysisCond::EIsoCollectType::Dosing);
    EXPECT_EQ(record.AbsolutePressure, 1);
    EXPECT_EQ(record.ModelOptionFlag, 1);
    EXPECT_EQ(record.Preparation.EvacTime, 7.75);
    EXPECT_EQ(record.FreeSpace.ColdFreeSpace, 33.0);
    EXPECT_EQ(record.Equilibration.GetEntryCount(), 2);
    EXPECT_EQ(record.Backfill.BackfillGasName, CStr(u"Ar"));
    EXPECT_EQ(record.PressureTable.GetCount(), 2);
    EXPECT_EQ(record.PressureTable.GetPressureMode(), CPressureTableBase::kRelativeMode);
    EXPECT_EQ(record.PressureOptions.SecondDose, 0.5);
    EXPECT_EQ(record.DoseOptions.GetRowCount(), 1);
    EXPECT_EQ(record.PoAndT.enteredPo, 612.0);
    EXPECT_EQ(FieldsOf(record.AnalysisAdsorptive), Named(u"Kr", u"Krypton", 83.8));
    EXPECT_EQ(FieldsOf(record.PrepBackfillAdsorptive), Named(u"He", u"Helium", 4.0));
    EXPECT_EQ(FieldsOf(record.PsatAdsorptive), Named(u"N2", u"Nitrogen Psat", 28.0));
    EXPECT_EQ(FieldsOf(record.TermBackfillAdsorptive), Named(u"Ar", u"Argon", 39.9));
}

// Adsorptive files as the isotherm library registers them, and the conditions' files.
void RegisterDocumentTypes()
{
    // With both kinds registered, OpenDocument has a real choice to make for a file that holds a
    // conditions block and an adsorptive block together. The factory only forwards to
    // OpenAdsorptiveFile.
    RegisterDocumentType(
        kAdsorptiveFileBlockId,
        [](CFileManager& files, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return OpenAdsorptiveFile(&files, spec, mode);
        },
        1);
    RegisterConditionsLibrary();
}

using AnalysisCondFileTest = AdsorptiveTest;

TEST_F(AnalysisCondFileTest, SampleKeepsEveryMemberAcrossSaveAndReopen)
{
    {
        // The inner scope destroys the first sample before the same path is opened again, so the
        // second one can get its values only from the disk.
        CSampleStandIn sample(manager, SpecOf("a.SMP"), 4);
        FillConditions(*sample.conditions);
        // An empty file specification saves to the sample's own file, as the block list read from
        // a.SMP confirms.
        ASSERT_TRUE(sample.Save(CFileSpec()));
    }
    // 302 is the conditions record; 320, 334, 335 and 336 are the analysis, preparation backfill,
    // termination backfill and Psat gases.
    EXPECT_EQ(DataBlockIds(PathOf("a.SMP")), (std::vector<std::uint16_t>{302, 320, 334, 335, 336, kSampleId}));
    CSampleStandIn reopened(manager, SpecOf("a.SMP"), 4);
    ExpectFilled(*reopened.conditions);
}

TEST_F(AnalysisCondFileTest, ConditionsFileFromOneSampleLoadsIntoAnother)
{
    CSampleStandIn first(manager, SpecOf("a.SMP"), 4);
    FillConditions(*first.conditions);
    ASSERT_TRUE(first.conditions->SaveAs(SpecOf("lib1/kr.ANC"), 1));
    // The same blocks as in a saved sample but without kSampleId: SaveAs on the section writes the
    // record and its children, not the document around them.
    EXPECT_EQ(DataBlockIds(PathOf("lib1/kr.ANC")), (std::vector<std::uint16_t>{302, 320, 334, 335, 336}));
    EXPECT_EQ(first.conditions->GetParent(), &first) << "the section stays in its sample";

    // A fresh sample on another file, so the filled values can reach it only through kr.ANC.
    CSampleStandIn second(manager, SpecOf("b.SMP"), 4);
    ASSERT_TRUE(second.conditions->Load(SpecOf("lib1/kr.ANC"), 3));
    ExpectFilled(*second.conditions);
}

TEST_F(AnalysisCondFileTest, StandAloneFileNamesItselfInTheHeader)
{
    CSampleStandIn sample(manager, SpecOf("a.SMP"), 4);
    FillConditions(*sample.conditions);
    ASSERT_TRUE(sample.conditions->SaveAs(SpecOf("kr.ANC"), 1));
    // Opened read-only as a plain subset file, without a conditions object, so the attributes
    // checked are the ones SaveAs stored.
    CSubsetFile file(nullptr, SpecOf("kr.ANC"), SHubCode(), CSubsetFile::kModeReadOnly);
    // The identity is the manager's text for 302, the block id of the conditions record.
    EXPECT_EQ(file.GetAttribute(FileAttrId::Identity), manager.GetAttributeText(302));
    EXPECT_EQ(file.GetAttribute(FileAttrId::FormatVersion), CStr(u"V01.00"));
    EXPECT_EQ(file.GetAttribute(FileAttrId::ContentTag), CStr(u"AnlCond"));
    EXPECT_EQ(file.GetAttribute(FileAttrId::Description), CStr(u"Kr at 77 K"));
}

TEST_F(AnalysisCondFileTest, ResetOfStandAloneRecordKeepsItsIdentityAndRewritesTheTags)
{
    CGasAdsAnalysisCond record(&manager, SpecOf("new.ANC"), 4);
    ASSERT_TRUE(record.IsOpen());
    CSubsetFile& file = *record.GetFile();
    EXPECT_EQ(file.GetAttribute(FileAttrId::ContentTag), CStr(u"AnlCond")) << "set at construction";
    // All three attributes get foreign values first, to tell the two behaviours of Reset apart:
    // the identity "Mine" survives, while the format version and content tag are written anew.
    file.SetAttribute(FileAttrId::Identity, CStr(u"Mine"));
    file.SetAttribute(FileAttrId::FormatVersion, CStr(u"x"));
    file.SetAttribute(FileAttrId::ContentTag, CStr(u"y"));
    record.Reset();
    EXPECT_EQ(file.GetAttribute(FileAttrId::Identity), CStr(u"Mine"));
    EXPECT_EQ(file.GetAttribute(FileAttrId::FormatVersion), CStr(u"V01.00"));
    EXPECT_EQ(file.GetAttribute(FileAttrId::ContentTag), CStr(u"AnlCond"));
}

TEST_F(AnalysisCondFileTest, OpensAsItsOwnDocumentType)
{
    RegisterDocumentTypes();
    {
        CSampleStandIn sample(manager, SpecOf("a.SMP"), 4);
        FillConditions(*sample.conditions);
        ASSERT_TRUE(sample.conditions->SaveAs(SpecOf("kr.ANC"), 1));
    }
    // The file also holds an adsorptive block (320); the conditions win.
    std::unique_ptr<CCoordSubset> document = OpenDocument(manager, SpecOf("kr.ANC"), 3, 0);
    // The cast gives null if the document was created as another type, and the assertion then ends
    // the test before the pointer is used.
    auto* record = dynamic_cast<CGasAdsAnalysisCond*>(document.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetParent(), nullptr);
    ExpectFilled(*record);
}

TEST_F(AnalysisCondFileTest, PsatGasSavedAsAdsorptiveFileUsesTheAdsorptiveBlock)
{
    CSampleStandIn sample(manager, SpecOf("a.SMP"), 4);
    FillConditions(*sample.conditions);
    ASSERT_TRUE(sample.Save(CFileSpec()));
    // Saving a child on its own changes the block id in the new file only: psat.ADP holds 320, the
    // id an adsorptive file is recognized by, while the object in the sample still reports
    // kPsatBlockId.
    ASSERT_TRUE(sample.conditions->PsatAdsorptive.SaveAs(SpecOf("psat.ADP"), 1));
    EXPECT_EQ(DataBlockIds(PathOf("psat.ADP")), std::vector<std::uint16_t>{320});
    EXPECT_EQ(sample.conditions->PsatAdsorptive.GetBlockId(), kPsatBlockId);

    // The adsorptive file opens as one, with the Psat gas's record.
    RegisterDocumentTypes();
    std::unique_ptr<CCoordSubset> document = OpenDocument(manager, SpecOf("psat.ADP"), 3, 0);
    auto* gas = dynamic_cast<CAdsorptiveDataSubset*>(document.get());
    ASSERT_NE(gas, nullptr);
    EXPECT_EQ(FieldsOf(*gas), Named(u"N2", u"Nitrogen Psat", 28.0));
    // Inside the sample the Psat gas stays in its own block, the analysis gas in 320.
    EXPECT_EQ(BlockBytes(PathOf("a.SMP"), kPsatBlockId), RecordBytes(Named(u"N2", u"Nitrogen Psat", 28.0)));
    // Both gases exist side by side in the sample. If the Psat gas were stored under 320 there
    // too, it would collide with the analysis gas.
    EXPECT_EQ(BlockBytes(PathOf("a.SMP"), 320), RecordBytes(Named(u"Kr", u"Krypton", 83.8)));
}

TEST_F(AnalysisCondFileTest, FilesBeforeVersion10LeaveTheAdsorptivesAlone)
{
    CAdsorptiveLibraryGuard noLookup;
    CGasAdsAnalysisCond source(nullptr);
    anlcond_test::FillSourceBlocks(source);
    // A version 9 record with no child blocks beside it. Loading succeeds all the same, which
    // shows that for this version the children are not looked for.
    WriteBlocks("old.ANC", {{302, anlcond_test::Record(9, source)}});
    CSampleStandIn sample(manager, SpecOf("a.SMP"), 4);
    // Set before loading, so that a load that reset or overwrote the gas would be noticed.
    SetFields(sample.conditions->AnalysisAdsorptive, Named(u"Kr", u"Krypton", 83.8));
    ASSERT_TRUE(sample.conditions->Load(SpecOf("old.ANC"), 3));
    // The description comes from the stored body and proves that the record was really read;
    // otherwise an unchanged krypton gas would say nothing.
    EXPECT_EQ(sample.conditions->Description, CStr(u"Micropore Ar 87 K"));
    EXPECT_EQ(FieldsOf(sample.conditions->AnalysisAdsorptive), Named(u"Kr", u"Krypton", 83.8));
}

TEST_F(AnalysisCondFileTest, MissingChildBlockFailsTheReadAfterTheChildrenBeforeIt)
{
    CAdsorptiveLibraryGuard noLookup;
    CGasAdsAnalysisCond source(nullptr);
    // Version 10 on, the children follow in the order 334, 336, 335, 320; 335 is missing.
    WriteBlocks("cut.ANC", {{302, anlcond_test::Record(10, source)},
                            {334, RecordBytes(Named(u"He", u"Helium", 4.0))},
                            {336, RecordBytes(Named(u"O2", u"Oxygen", 32.0))},
                            {320, RecordBytes(Named(u"CO2", u"Carbon dioxide", 44.0))}});
    CSampleStandIn sample(manager, SpecOf("a.SMP"), 4);
    SetFields(sample.conditions->AnalysisAdsorptive, Named(u"Kr", u"Krypton", 83.8));
    // A failed load is not rolled back. Helium from 334 and oxygen from 336 are already in the
    // record when the search for 335 fails; the carbon dioxide in 320 is present in the file but
    // is never reached, so krypton stays. Callers cannot take a false result to mean an unchanged
    // record.
    EXPECT_FALSE(sample.conditions->Load(SpecOf("cut.ANC"), 3));
    EXPECT_EQ(FieldsOf(sample.conditions->PrepBackfillAdsorptive), Named(u"He", u"Helium", 4.0));
    EXPECT_EQ(FieldsOf(sample.conditions->PsatAdsorptive), Named(u"O2", u"Oxygen", 32.0));
    EXPECT_EQ(FieldsOf(sample.conditions->AnalysisAdsorptive), Named(u"Kr", u"Krypton", 83.8))
        << "the read stops at the missing block";
}

// The program's default document: a sample on the given file.
class CDefaultSample final : public IRegisteredDocumentSource {
public:
    explicit CDefaultSample(CFileSpec file) : m_file(std::move(file)) {}
    CFileSpec GetDefaultDocumentFile() const override { return m_file; }
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& files, const CFileSpec& file,
                                                                 int mode) override
    {
        return std::make_unique<CSampleStandIn>(files, file, mode);
    }
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager&, const CFileSpec&, int) override
    {
        // There is no second document; the default sample is the one the test finds at index 0.
        return nullptr;
    }

private:
    CFileSpec m_file;
};

TEST_F(AnalysisCondFileTest, PoAndTPageIsRefusedOnlyBetweenSiblingModels)
{
    CSampleStandIn sample(manager, SpecOf("a.SMP"), 4);
    // Checked before a subsystem is set: with no program document to compare with, the page is not
    // refused.
    EXPECT_FALSE(sample.conditions->IsPoAndTEditorRefused()) << "no program document";

    CFileSubsystem subsystem(CStr(u"Vestra"));
    CDefaultSample source(SpecOf("default.SMP"));
    ASSERT_TRUE(subsystem.CreateRegisteredSubsets(source));
    // The check takes the program's side from the subsystem set here and the document's side from
    // the sample's own file, so both have to exist before the cases run.
    SetFileSubsystem(&subsystem);
    CSubsetFile* programFile = subsystem.FindRegisteredSubset(0)->GetFile();
    ASSERT_NE(programFile, nullptr);
    struct SCase {
        const char16_t* program;
        const char16_t* document;
        bool refused;
    };
    // The relation has a direction: program 2330 with document 2310 is refused, but the same pair
    // swapped is not. Equal models and the unrelated pair 4850 and 2310 are accepted, as is 2330
    // with 2335.
    const SCase cases[] = {{u"2330", u"2310", true},  {u"2335", u"2315", true},  {u"2330", u"2335", false},
                           {u"4850", u"2310", false}, {u"2310", u"2330", false}, {u"4850", u"4850", false}};
    for (const SCase& c : cases) {
        // Both identities are rewritten for each case while the objects stay the same, so
        // IsPoAndTEditorRefused has to read the current attributes at each call; an answer kept
        // from an earlier case would fail here.
        programFile->SetAttribute(FileAttrId::Identity, CStr(c.program));
        sample.GetFile()->SetAttribute(FileAttrId::Identity, CStr(c.document));
        EXPECT_EQ(sample.conditions->IsPoAndTEditorRefused(), c.refused)
            << CStr(c.program).ToUtf8() << " / " << CStr(c.document).ToUtf8();
    }
    // The subsystem is a local of this test. The pointer is cleared before it goes out of scope,
    // because later tests would otherwise reach a destroyed object.
    SetFileSubsystem(nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_test
