// The stored form of sample, method and default-sample files: the blocks in their order
// with their record versions, the header attributes, a round trip of every block, and
// the saving rules by target and open mode.
#include <gtest/gtest.h>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/time/TimeStamp.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "storage/attributes/FileAttr.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

namespace {

// Values in every section, so that a round trip shows each block came back.
void FillSections(CGasAdsSample& sample)
{
    // Description 1 comes back in the saved file as header attribute 4 and the method name below
    // as attribute 9, so the attribute test depends on these exact texts.
    sample.GetSmpInfo()->SetDescription(1, CStr(u"Quartz 12"));
    sample.GetSmpInfo()->m_methodName = CStr(u"BET 5 point");
    sample.GetSampleTube()->SetName(CStr(u"tube 7"));
    sample.GetDegasCond()->SetDescription(CStr(u"degas 300 C"));
    sample.GetAnalysisCond()->SetDescription(CStr(u"conditions A"));
    // A fatal assertion in a void helper returns from the helper only. If the diameter were
    // refused, the serial number and log entry below would be skipped while the calling test ran
    // on.
    ASSERT_TRUE(sample.GetReportOptions()->SetInsideDiameterOfTube(6.5));
    sample.SetSerialNumber(CStr(u"SN-1234"));
    // Exactly one entry is added here; the round trip test counts on finding one after reopening.
    sample.GetSampleLog()->AddEntry(CTimeStamp(), CStr(u"made"));
}

// A report type that follows the analysis gas; it notes each gas it is told of.
class CGasFollowingReport : public CReportTypeBase {
public:
    // The vector is shared, not copied, so the test, the registered prototype and every instance
    // made from it look at the same list of gases.
    CGasFollowingReport(CCoordSubset* owner, std::shared_ptr<std::vector<std::string>> gases)
        : CReportTypeBase(owner, 0), m_gases(std::move(gases))
    {
    }
    std::uint16_t GetReportNumber() const override { return 108; }
    CStr GetReportName() const override { return CStr(u"Follows the gas"); }
    std::uint16_t GetBlockId() const override { return 5108; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CGasFollowingReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Follows the gas"); }
    bool CanEdit() const override { return false; }
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override
    {
        // Handing on m_gases is what lets the test see calls made on the sample's own instance,
        // which it never holds directly.
        return new CGasFollowingReport(owner, m_gases);
    }
    void OnAdsorptiveChanged(const CStr& name) override { m_gases->push_back(name.ToUtf8()); }

private:
    std::shared_ptr<std::vector<std::string>> m_gases;
};

}  // namespace

// The gas is handed over on the change to state 2, not when the adsorptive is named and not on the
// change to state 1.
TEST_F(SampleDocumentTest, AnAnalysisStartHandsTheAnalysisGasToTheReportOptions)
{
    auto gases = std::make_shared<std::vector<std::string>>();
    auto prototypes = std::make_unique<CReportListBase>();
    prototypes->SetOwning(true);
    prototypes->Add(new CGasFollowingReport(nullptr, gases));
    // Registration has to come before the sample is created, because the sample takes its report
    // types from the prototype list under 300. The count of 1 below confirms that it did.
    subsystem->RegisterPrototype(300, std::move(prototypes));
    auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
    ASSERT_EQ(sample->GetReportOptions()->GetReportList().GetCount(), 1);
    sample->GetAnalysisAdsorptive()->SetAdsorptiveName(CStr(u"Kr"));
    sample->SetState(1);
    // Both the new name and state 1 have gone by at this point, so an entry here would mean the
    // report was told too early.
    EXPECT_TRUE(gases->empty());
    sample->SetState(2);
    // Comparing the whole vector also catches a second notification: two calls would give {"Kr",
    // "Kr"} and fail.
    EXPECT_EQ(*gases, std::vector<std::string>{"Kr"});
}

TEST_F(SampleDocumentTest, SampleFileHoldsItsBlocksInOrderWithTheirVersionsAndAttributes)
{
    {
        // The inner scope destroys the sample before the file is examined, so the checks below
        // read what was stored and not what an open document holds.
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        ASSERT_TRUE(sample->IsOpen());
        FillSections(*sample);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    std::vector<std::uint16_t> all = kSampleBlocks;
    // Block 250 belongs to method files. Adding it to the blocks looked for makes the comparison
    // fail if a sample file ever contains it.
    all.push_back(250);
    EXPECT_EQ(BlocksInFileOrder("a.SMP", all), kSampleBlocks);
    // The document's own record: version 1, no body.
    EXPECT_EQ(BlockBytes("a.SMP", 300), std::string("\x01", 1));
    // Each pair is a block id and the record version expected in that block's first byte; 301, for
    // example, must start with 19. A change to a stored record's version has to be matched here.
    const std::pair<std::uint16_t, int> versions[] = {{301, 19}, {1021, 1}, {725, 7}, {302, 11},
                                                      {304, 4},  {303, 13}, {705, 3}};
    for (const auto& [block, version] : versions) {
        const std::string bytes = BlockBytes("a.SMP", block);
        // The emptiness check must stop the test, since bytes[0] on the next line needs at least
        // one byte.
        ASSERT_FALSE(bytes.empty()) << block;
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), version) << block;
    }
    // Attribute 3 is the state as text, here 8 for a sample that was never started. Attributes 4
    // and 9 repeat values from FillSections, and 7 still reads "Dirty" after a successful save.
    const std::pair<std::uint16_t, const char16_t*> attributes[] = {
        {0, u"4850"}, {1, u"V01.00"}, {2, u"Sample"}, {3, u"8"}, {4, u"Quartz 12"}, {7, u"Dirty"}, {9, u"BET 5 point"}};
    for (const auto& [id, text] : attributes)
        EXPECT_EQ(Attribute("a.SMP", id), CStr(text)) << id;
}

TEST_F(SampleDocumentTest, EveryBlockComesBackAfterClosingAndReopening)
{
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        FillSections(*sample);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    // Mode 3 is used in these tests where a document is only read back, mode 4 where it is created
    // or saved.
    auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 3);
    ASSERT_TRUE(sample->IsOpen());
    EXPECT_EQ(sample->GetSmpInfo()->GetDescription(1), CStr(u"Quartz 12"));
    EXPECT_EQ(sample->GetSampleTube()->GetName(), CStr(u"tube 7"));
    EXPECT_EQ(sample->GetDegasCond()->GetDescription(), CStr(u"degas 300 C"));
    EXPECT_EQ(sample->GetAnalysisCond()->GetDescription(), CStr(u"conditions A"));
    EXPECT_EQ(sample->GetReportOptions()->GetInsideDiameterOfTube(), 6.5);
    EXPECT_EQ(sample->GetSerialNumber(), CStr(u"SN-1234"));
    EXPECT_EQ(sample->GetSampleLog()->GetCount(), 1u);
    EXPECT_TRUE(sample->GetFallenBackSections().empty());
    // Written again unchanged, every block keeps its bytes.
    std::vector<std::string> before;
    // The bytes are collected before the file is opened for writing again; taken later, they would
    // be compared with themselves.
    for (std::uint16_t block : kSampleBlocks)
        before.push_back(BlockBytes("a.SMP", block));
    // The reading document is released first, so the same file is not held by two documents when
    // it is opened in mode 4.
    sample.reset();
    {
        auto again = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
        ASSERT_NE(again->Save(CFileSpec::Empty()), 0);
    }
    // Comparing bytes also covers stored fields that the getters above don't ask for. Both lists
    // follow the order of kSampleBlocks, so one index serves for both.
    for (std::size_t index = 0; index < kSampleBlocks.size(); ++index)
        EXPECT_EQ(BlockBytes("a.SMP", kSampleBlocks[index]), before[index]) << kSampleBlocks[index];
}

TEST_F(SampleDocumentTest, MethodFileStartsWithItsIdControlAndNamesItselfSampleInAttributeTwo)
{
    // A method can't be saved without a registered default sample; the next test shows that save
    // returning 0.
    RegisterDefaultSample();
    {
        auto method = CreateGasAdsMethod(Manager(), Spec("m.MTH"), 4);
        ASSERT_TRUE(method->IsOpen());
        method->GetSampleIdSettings().m_idTemplate = CStr(u"Q-~~~");
        ASSERT_NE(method->Save(CFileSpec::Empty()), 0);
        EXPECT_EQ(method->GetState(), 8);
    }
    // A method has 250 and 338 at its head and no 300, the sample's own record. For that reason
    // 300 is added to the search list below but not to the expected one.
    const std::vector<std::uint16_t> expected{250, 338, 301, 1021, 725, 302, 304, 303, 705};
    std::vector<std::uint16_t> all = expected;
    all.push_back(300);
    EXPECT_EQ(BlocksInFileOrder("m.MTH", all), expected);
    EXPECT_EQ(static_cast<std::uint8_t>(BlockBytes("m.MTH", 250).at(0)), 4);
    EXPECT_EQ(BlockBytes("m.MTH", 338), std::string("\x01", 1));
    // The tag is the same "Sample" that a sample file carries, so attribute 2 can't be used to
    // tell the two kinds of file apart.
    EXPECT_EQ(Attribute("m.MTH", FileAttrId::ContentTag), CStr(u"Sample"));
    EXPECT_EQ(Attribute("m.MTH", FileAttrId::Status), CStr(u"8"));

    auto method = OpenGasAdsMethod(Spec("m.MTH"), 3, true);
    ASSERT_TRUE(method->IsOpen());
    EXPECT_EQ(method->GetSampleIdSettings().m_idTemplate, CStr(u"Q-~~~"));
}

TEST_F(SampleDocumentTest, MethodSaveWithoutADefaultSampleFailsWithAMessageAndWritesNothing)
{
    // The catcher has to exist before the save, as it is what records the message shown by the
    // failure.
    CMessageCatcher messages;
    auto method = CreateGasAdsMethod(Manager(), Spec("m.MTH"), 4);
    ASSERT_TRUE(method->IsOpen());
    EXPECT_EQ(method->Save(CFileSpec::Empty()), 0);
    // The failure text prints the first message caught, and checks for an empty list first because
    // front() on an empty vector is undefined.
    EXPECT_TRUE(messages.Saw("no default sample")) << (messages.shown->empty() ? "" : messages.shown->front());
    CSubsetFile file(nullptr, Spec("m.MTH"), SHubCode(), CSubsetFile::kModeReadOnly);
    // The file is looked at through the plain block file class, below the document layer: a
    // missing 338 shows that the failed save left no method record behind.
    EXPECT_EQ(file.GetBlockIds().count(338), 0u);
}

TEST_F(SampleDocumentTest, SavingToAMethodNameInAnyCaseTakesTheDefaultSamplesDataAndState8)
{
    RegisterDefaultSample();
    const std::string emptyData = BlockBytes("default.SMP", 303);
    // An empty reference could equal an empty result and prove nothing, so the default sample must
    // really have a collected data block.
    ASSERT_FALSE(emptyData.empty());
    for (const char* name : {"copy.MTH", "copy2.mth", "copy3.Mth"}) {
        // The source keeps a .SMP ending, as in "s-copy.MTH.SMP", so only the target name given to
        // Save asks for a method. Each pass also gets a source file of its own.
        auto sample = CreateGasAdsSample(Manager(), Spec(std::string("s-") + name + ".SMP"), 4);
        // A point and state 2 make the source differ from the default sample. Block 303 can then
        // match the default's bytes only if the save replaced the sample's own data.
        sample->GetGasAdsCollectedData()->SetPoint(0, 100.0, 2.0, 1, true);
        sample->SetState(2);
        ASSERT_NE(sample->Save(Spec(name)), 0) << name;
        // The state is asked of the document in memory: saving to a method name changes it from 2
        // to 8 there as well.
        EXPECT_EQ(sample->GetState(), 8) << name;
        EXPECT_EQ(BlockBytes(name, 303), emptyData) << name;
    }
}

// A copy under a new name must not claim to be running: state 2 becomes 1 when points were
// collected and 8 when there are none, while a save to the sample's own file keeps 2.
TEST_F(SampleDocumentTest, RunningSampleSavedUnderANewNameCarriesOneWithPointsAndEightWithout)
{
    struct SCase {
        bool points;
        const char* expected;
    };
    for (const SCase& c : {SCase{true, "1"}, SCase{false, "8"}}) {
        const std::string name = c.points ? "run-points.SMP" : "run-empty.SMP";
        const std::string copy = std::string("copy-") + name;
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        if (c.points)
            sample->GetGasAdsCollectedData()->SetPoint(0, 100.0, 2.0, 1, true);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
        sample->SetState(2);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
        // This checks the unchanged case first. Without it, a save that rewrote state 2 for every
        // target could pass the check on the copy.
        EXPECT_EQ(Attribute(name, FileAttrId::Status), CStr(u"2")) << name;
        ASSERT_NE(sample->Save(Spec(copy)), 0);
        EXPECT_EQ(Attribute(copy, FileAttrId::Status), CStr::FromUtf8(c.expected)) << name;
    }
}

TEST_F(SampleDocumentTest, AnalysisModeSaveWritesOnlyCollectedDataLogAndReportOptions)
{
    // The file must already exist as a complete sample, because a save in mode 5 leaves most of
    // its blocks as they were.
    WriteNewSample("run.SMP");
    {
        auto sample = CreateGasAdsSample(Manager(), Spec("run.SMP"), 5);
        ASSERT_TRUE(sample->IsOpen());
        // This edit is the one that must be lost: the save below succeeds, yet the sample
        // information is not among the parts written in this mode.
        sample->GetSmpInfo()->SetDescription(1, CStr(u"not written"));
        sample->SetSerialNumber(CStr(u"SN-run"));
        ASSERT_TRUE(sample->GetReportOptions()->SetInsideDiameterOfTube(7.0));
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }
    auto sample = CreateGasAdsSample(Manager(), Spec("run.SMP"), 3);
    EXPECT_NE(sample->GetSmpInfo()->GetDescription(1), CStr(u"not written"));
    EXPECT_EQ(sample->GetSerialNumber(), CStr(u"SN-run"));
    EXPECT_EQ(sample->GetReportOptions()->GetInsideDiameterOfTube(), 7.0);
}

TEST_F(SampleDocumentTest, DefaultSampleReadLeavesTubeDegasCollectedDataAndLogAlone)
{
    RegisterDefaultSample();
    auto* defaultSample = dynamic_cast<CGasAdsSample*>(subsystem->FindRegisteredSubset(300));
    ASSERT_NE(defaultSample, nullptr);
    // These values are set in memory and never saved, so they can only survive if the read passes
    // over their sections.
    defaultSample->GetSampleTube()->SetName(CStr(u"kept tube"));
    defaultSample->GetDegasCond()->SetDescription(CStr(u"kept degas"));
    defaultSample->SetSerialNumber(CStr(u"kept serial"));
    // The description is the counter-check: it must be overwritten by the file's value, which
    // proves that the read took place.
    defaultSample->GetSmpInfo()->SetDescription(1, CStr(u"read again"));
    ASSERT_NE(defaultSample->ReadFromFile(defaultSample->GetFile()), 0);
    EXPECT_NE(defaultSample->GetSmpInfo()->GetDescription(1), CStr(u"read again"));
    EXPECT_EQ(defaultSample->GetSampleTube()->GetName(), CStr(u"kept tube"));
    EXPECT_EQ(defaultSample->GetDegasCond()->GetDescription(), CStr(u"kept degas"));
    EXPECT_EQ(defaultSample->GetSerialNumber(), CStr(u"kept serial"));
}

TEST_F(SampleDocumentTest, ResetLeavesTubeAndDegasConditionsAndMarksTheFileDirty)
{
    auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
    FillSections(*sample);
    // The reset works on the filled document without a save. Sample information and analysis
    // conditions lose their values, while the tube and degas texts must stay.
    sample->SetDefaults();
    EXPECT_EQ(sample->GetState(), 8);
    EXPECT_NE(sample->GetSmpInfo()->GetDescription(1), CStr(u"Quartz 12"));
    EXPECT_NE(sample->GetAnalysisCond()->GetDescription(), CStr(u"conditions A"));
    EXPECT_EQ(sample->GetSampleTube()->GetName(), CStr(u"tube 7"));
    EXPECT_EQ(sample->GetDegasCond()->GetDescription(), CStr(u"degas 300 C"));
    // Nothing was saved in this test, so both attributes come from the open file object and not
    // from a finished write.
    EXPECT_EQ(sample->GetFile()->GetAttribute(FileAttrId::Dirty), CStr(u"Dirty"));
    EXPECT_EQ(sample->GetFile()->GetAttribute(FileAttrId::Identity), CStr(u"4850"));
}

}  // namespace VESTRA_TEST_FILE
