// What the documents offer around their files: the change record's description, the
// name an untitled sample proposes, the name and running number a new sample takes from
// its method, a section saved alone as its own file type, the adsorptive files' document
// type, and the degassing station's window descriptions.
#include <gtest/gtest.h>

#include <filesystem>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/data/TypeRegistry.h"
#include "isotherm/IsothermLibrary.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSampleDescription.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/document/InstrumentWindowDesc.h"
#include "sample/document/SampleFileProposal.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/tube/SampleTube.h"
#include "storage/attributes/FileAttr.h"
#include "storage/sections/DocumentTypes.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

// Labels are compared as one ordered list, so a section that is added, dropped or moved fails here
// even when each label is still right. Five captions are given by number; the last goes through
// kCollectedDataCaption.
TEST_F(SampleDocumentTest, ChangeRecordDescribesTheSixSectionsInOrder)
{
    // Registration comes before the look-ups, because the type's own name is found through its
    // type_index further down.
    RegisterGasAdsSampleDescriptions();
    auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(*sample);
    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CGasAdsSample))).name(), CStr(3434u));
    std::vector<CStr> labels;
    for (const NMeta::STypeValue& member : tree.members)
        labels.push_back(member.label);
    const std::vector<CStr> expected{CStr(3435u), CStr(8650u), CStr(8651u),
                                     CStr(3436u), CStr(3437u), CStr(kCollectedDataCaption)};
    EXPECT_EQ(labels, expected);
}

TEST_F(SampleDocumentTest, UntitledSampleProposesTheNameOfItsSampleIdInItsOwnDirectory)
{
    // The folder has to exist on disk, since a proposal only moves into a directory that is there;
    // the "gone" case below shows the other outcome.
    std::filesystem::create_directories(program / "own");
    auto sample = CreateGasAdsSample(Manager(), Spec("untitled.SMP"), 4);
    // The identifier holds two characters a file name can't carry. Each becomes one underscore
    // while the space stays, so "Al2O3: run/4" gives "Al2O3_ run_4", and the extension of the
    // incoming spec is kept.
    sample->SetSampleID(CStr(u"Al2O3: run/4"));
    CFileSpec proposal = Spec("untitled.SMP");
    ProposeSampleFile(*sample, proposal);
    EXPECT_EQ(proposal.GetName(), CStr(u"Al2O3_ run_4"));
    EXPECT_EQ(proposal.GetExtension(), CStr(u".SMP"));

    // The settings are a reference into the sample, so the assignments below change what the next
    // ProposeSampleFile call reads.
    NewSampleIDControl& settings = sample->GetSampleIdSettings();
    settings.m_directoryFlag = 1;
    settings.m_directory = CStr::FromUtf8((program / "own").string() + "/");
    ProposeSampleFile(*sample, proposal);
    // Both sides are turned into CFileSpec, so the folders are compared as file specs and not as
    // raw text.
    EXPECT_EQ(CFileSpec(proposal.GetLocation()), CFileSpec(settings.m_directory));
    // A directory that does not exist is not proposed.
    settings.m_directory = CStr::FromUtf8((program / "gone").string() + "/");
    // A fresh spec is needed: proposal already points into "own", so reusing it could not show
    // that the original location is left alone.
    CFileSpec other = Spec("untitled.SMP");
    ProposeSampleFile(*sample, other);
    EXPECT_EQ(CFileSpec(other.GetLocation()), CFileSpec(Spec("untitled.SMP").GetLocation()));
}

namespace {

// A method numbering its samples "run Q-007", "run Q-008", ... in its own folder.
void WriteNumberingMethod(CFileManager& manager, const CFileSpec& file, const std::string& folder)
{
    // The ASSERT macros return from this helper only. After a failure here the calling test goes
    // on running, although it is already marked as failed.
    auto method = CreateGasAdsMethod(manager, file, 4);
    ASSERT_TRUE(method->IsOpen());
    NewSampleIDControl& settings = method->GetSampleIdSettings();
    // The three tildes take the running number padded with zeros, so 7 gives "Q-007". The "$" in
    // the file name template then takes that identifier, giving "run Q-007".
    settings.m_idTemplate = CStr(u"Q-~~~");
    settings.m_fileNameTemplate = CStr(u"run $");
    settings.m_runningNumber = 7;
    settings.m_numberingFlag = 1;
    settings.m_directoryFlag = 1;
    settings.m_directory = CStr::FromUtf8(folder + "/");
    ASSERT_NE(method->Save(CFileSpec::Empty()), 0);
}

}  // namespace

TEST_F(SampleDocumentTest, NewSampleFromAMethodTakesItsNextFreeNameAndAdvancesTheMethodShownOrNot)
{
    // Saving a method needs the default sample registered, because its empty analysis data goes
    // into the method file.
    RegisterDefaultSample();
    std::filesystem::create_directories(program / "own");
    // "run Q-007" is taken: the next free name is "run Q-008", and the method keeps 9.
    WriteNewSample("own/run Q-007.SMP");
    const CFileSpec expected = Spec("own/run Q-008.SMP");
    // Each pass writes the method again with running number 7, so the second does not start from
    // the 9 the first one left. Both passes expect "run Q-008", which also requires that making
    // the control does not create that sample file.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "method shown in a window" : "method not open");
        WriteNumberingMethod(Manager(), Spec("m.MTH"), (program / "own").string());
        std::unique_ptr<CGasAdsMethod> window = shown ? OpenGasAdsMethod(Spec("m.MTH"), 4, true) : nullptr;
        SSampleShellHooks hooks;
        // The hook stands in for the shell's list of open windows. It lends the pointer and the
        // test keeps ownership; in the first pass window is null, so the hook reports no shown
        // document.
        hooks.shownDocument = [&window, this](const CFileSpec& file) -> CCoordSubset* {
            return window && file == Spec("m.MTH") ? window.get() : nullptr;
        };
        SetSampleShellHooks(hooks);
        auto sample = CreateGasAdsSample(Manager(), Spec("new.SMP"), 4);
        CFileSpec newSample = Spec("new.SMP");
        const NewSampleIDControl control = sample->MakeNewSampleIdControl(newSample, Spec("m.MTH"));
        // The hook refers to the local window, so it is removed before window is released and
        // before the checks run.
        SetSampleShellHooks({});
        EXPECT_EQ(newSample, expected) << newSample.GetFullPath().ToUtf8();
        // The control carries the number this sample used, 8, while the method moves on to the
        // next one to try, 9.
        EXPECT_EQ(control.m_runningNumber, 8u);
        EXPECT_EQ(control.m_idTemplate, CStr(u"Q-~~~"));
        // A shown method must advance in memory as well as on disk, otherwise the window would
        // still hold the old number.
        if (window) {
            EXPECT_EQ(window->GetSampleIdSettings().m_runningNumber, 9u);
        }
        // The window is released first, so the 9 checked below is read from the stored file and
        // not from the open document.
        window.reset();
        auto stored = OpenGasAdsMethod(Spec("m.MTH"), 3, true);
        EXPECT_EQ(stored->GetSampleIdSettings().m_runningNumber, 9u);
    }
}

TEST_F(SampleDocumentTest, AdsorptiveFilesOpenAsTheSectionTheRegistrationArgumentSelects)
{
    {
        // The enclosing braces end this object's life before the loop opens the same file.
        CGasAdsAdsorptiveData gas(&Manager(), Spec("gas.ADP"), 4, kAdsorptiveFileBlockId, CStr(u"N2"));
        ASSERT_NE(gas.Save(CFileSpec::Empty()), 0);
    }
    for (const bool plain : {false, true}) {
        // The document types are shared by the whole process, so each pass starts from an empty
        // register and the choice of the previous pass cannot leak in.
        ClearDocumentTypes();
        // The gas records' library registers its plain section first, as at start-up.
        RegisterIsothermLibrary();
        // This call must come after the library's. With plain false it has to win over the plain
        // section registered just before; with plain true the file must open as something other
        // than CGasAdsAdsorptiveData.
        RegisterGasAdsDocumentTypes(plain);
        const std::unique_ptr<CCoordSubset> document = CreateDocument(Manager(), kAdsorptiveFileBlockId, Spec("gas.ADP"), 3, 0);
        ASSERT_NE(document, nullptr) << plain;
        EXPECT_TRUE(document->IsOpen()) << plain;
        EXPECT_EQ(dynamic_cast<CGasAdsAdsorptiveData*>(document.get()) != nullptr, !plain) << plain;
    }
    // Leaves no document types behind for tests that run later in the same process.
    ClearDocumentTypes();
}

TEST_F(SampleDocumentTest, TubeAndDegasConditionsSaveAloneAsTheirOwnFiles)
{
    auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
    sample->GetSampleTube()->SetName(CStr(u"abc"));
    sample->GetDegasCond()->SetDescription(CStr(u"three steps"));
    ASSERT_NE(sample->GetSampleTube()->Save(Spec("t.STB")), 0);
    ASSERT_NE(sample->GetDegasCond()->Save(Spec("d.DEG")), 0);
    EXPECT_FALSE(BlockBytes("t.STB", 1021).empty());
    EXPECT_FALSE(BlockBytes("d.DEG", 725).empty());
    EXPECT_EQ(Attribute("t.STB", FileAttrId::ContentTag), CStr(u"SampTube"));
    EXPECT_EQ(Attribute("d.DEG", FileAttrId::ContentTag), CStr(u"DgCond"));
    // Opening the tube file as a bare subset file gives access to its block ids, which shows that
    // a section saved alone does not bring block 300 with it.
    CSubsetFile tube(nullptr, Spec("t.STB"), SHubCode(), CSubsetFile::kModeReadOnly);
    EXPECT_EQ(tube.GetBlockIds().count(300), 0u);
}

TEST(InstrumentWindowDescTest, TheDegasStationAndCalibrationWindowsKeepTheirNamesTitlesAndIcons)
{
    struct SCase {
        const SInstrumentWindowDesc& desc;
        const char16_t* name;
        std::uint32_t caption;
        std::uint32_t icon;
        std::uint32_t minimisedCaption;
        // Rows that leave out the last value expect a command offset of 0, as the first four do.
        std::uint16_t offset = 0;
    };
    const SCase cases[] = {
        {kDegasInstrumentWindowDesc, u"KTVInstrumentWindow", 2569, 2013, 2569},
        {kDegasDiagViewWindowDesc, u"KTVDiagViewWindow", 2573, 2013, 2573},
        {kDegasLogWindowDesc, u"LogWindow", 2230, 2010, 2265},
        {kDegasStatusWindowDesc, u"KTVStatusWindow", 2571, 2014, 2571},
        {kCalAnalZeroWindowDesc, u"CalAnalZeroWindow", 30070, 4071, 30071, 45},
        {kCalAnalMatchWindowDesc, u"CalAnalMatchWindow", 30072, 4071, 30073, 49},
        {kCalAnalServoWindowDesc, u"CalAnalServoWindow", 30074, 4071, 30075, 50},
        {kCalDegZeroWindowDesc, u"CalDegZeroWindow", 8423, 4071, 8424, 54},
        {kCalDegServoWindowDesc, u"CalDegServoWindow", 8425, 4071, 8426, 56},
    };
    // GetCaptionId(true) gives the minimised caption. It may equal the normal one, as with 2569,
    // or differ, as with 2230 and 2265 for the log window.
    for (const SCase& c : cases) {
        EXPECT_EQ(c.desc.windowName, CStr(c.name));
        EXPECT_EQ(c.desc.GetCaptionId(false), c.caption);
        EXPECT_EQ(c.desc.GetCaptionId(true), c.minimisedCaption);
        EXPECT_EQ(c.desc.iconId, c.icon);
        EXPECT_EQ(c.desc.commandOffset, c.offset);
        EXPECT_EQ(c.desc.defaultOpen, 0);
    }
}

TEST_F(SampleDocumentTest, SelectingReportsRunsTheSelectionDialogOnTheSamplesReportOptions)
{
    auto sample = CreateGasAdsSample(Manager(), Spec("a.SMP"), 4);
    for (const bool answer : {true, false}) {
        // Declared inside the loop, so it is null again for each answer and a runner that was not
        // called in the second pass would be noticed.
        const CReportOptionsBase* given = nullptr;
        SetReportSelectDialogRunner([&given, answer](CReportOptionsBase& options) {
            given = &options;
            return answer;
        });
        EXPECT_EQ(sample->SelectReports(), answer);
        EXPECT_EQ(given, sample->GetReportOptions());
    }
    // The runner refers to a local of the loop body, so it is taken out once the loop is done.
    SetReportSelectDialogRunner({});
}

}  // namespace VESTRA_TEST_FILE
