// The model set-up of the analyser program as the started program shows it: the default
// sample opened beside the program, the SPC manager and the report types of the samples
// (one that cannot be set up ends the start with message 1559), the document types by the
// user's rights, the family's files classified for export, the DFT models folder, the
// units page and the degassing-station chain.
#include <memory>

#include "app/application/DravelChain.h"
#include "app/program/mainframe/ExportCommand.h"
#include "core/options/OptionFlags.h"
#include "core/units/BaseUnits.h"
#include "reports/model/options/ReportPrototypes.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "sample/tube/SampleTubeData.h"
#include "storage/manager/FileManager.h"
#include "scripting/ScriptingLibrary.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"


namespace {

using namespace started_program;

class ProgramModelSetUpTest : public StartedProgramTest {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((fixture / name).string())); }
    std::uint16_t TypeOf(const std::string& name) const
    {
        const auto [type, found] = Frame()->FindDocumentType(SpecOf(name).GetFullPath(), nullptr);
        return found ? type : 0;
    }
};

TEST_F(ProgramModelSetUpTest, StartUpOpensTheModelsDefaultSampleBesideTheProgram)
{
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    const CCoordSubset* defaults = GetFileSubsystem()->FindRegisteredSubset(0);
    ASSERT_NE(dynamic_cast<const CGasAdsDefaultSample*>(defaults), nullptr);
    EXPECT_TRUE(defaults->IsOpen());
    EXPECT_EQ(defaults->GetFileSpec().GetFullPath().ToUtf8(), (fixture / "vestra.SMP").string());
    EXPECT_EQ(CSampleTubeData::GetDefaultSampleTubeType(), 1);
}

// The summary's catalogue row is filled by the started program, its report type comes
// back open, and the default sample's report list holds it.
TEST_F(ProgramModelSetUpTest, TheSummaryReportStandsInEverySamplesReportList)
{
    ASSERT_TRUE(Start()) << fixture.ReadLog();
    EXPECT_TRUE(HasGasAdsReportTypeFactory(EGasAdsReportType::Summary));
    IReportTypeList* prototypes = GetFileSubsystem()->GetPrototype(kSampleDocumentType);
    ASSERT_NE(prototypes, nullptr);
    const CReportTypeBase* prototype = nullptr;
    for (int i = 0; i < prototypes->GetCount(); ++i) {
        auto* type = dynamic_cast<CReportTypeBase*>(prototypes->GetAt(i));
        if (type != nullptr && type->GetReportNumber() == 100)
            prototype = type;
    }
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->IsOpen());
    const auto* defaults = dynamic_cast<const CGasAdsDefaultSample*>(GetFileSubsystem()->FindRegisteredSubset(0));
    ASSERT_NE(defaults, nullptr);
    ASSERT_NE(defaults->GetReportOptions(), nullptr);
    const CReportTypeBase* own = defaults->GetReportOptions()->GetReportList().GetById(100);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, prototype);
}

TEST_F(ProgramModelSetUpTest, AReportTypeThatCannotBeSetUpEndsTheStartWithMessage1559)
{
    // The user-defined report's row stands for a report type that comes back closed; the
    // scripting library's registration fills it again afterwards.
    const EGasAdsReportType row = EGasAdsReportType::UserDefined;
    SetGasAdsReportTypeFactory(row, [](Hub*, const CFileSpec&, int) { return std::unique_ptr<CReportTypeBase>(); });
    EXPECT_FALSE(Start());
    RegisterScriptingLibrary();
    app.ExitInstance();
    EXPECT_TRUE(Showed(1560)) << testing::PrintToString(answerer.shown);
    ASSERT_EQ(fixture.boxes.size(), 1u);
    EXPECT_EQ(fixture.boxes.front(), CStr(LoadFormat(kFileSubsystemUnusable)).ToUtf8());
}

TEST_F(ProgramModelSetUpTest, AnUnrestrictedUserIsOfferedEveryDocumentType)
{
    ASSERT_TRUE(Start());
    const std::pair<const char*, std::uint16_t> kTypes[] = {
        {"a.SMP", 300}, {"a.MTH", 338}, {"a.STB", 1021}, {"a.DEG", 725},
        {"a.ANC", 302}, {"a.ADP", 320}, {"a.RPO", 304},
    };
    for (const auto& [name, type] : kTypes)
        EXPECT_EQ(TypeOf(name), type) << name;
    EXPECT_EQ(Frame()->GetDocTypeFlags(300), 7u);
}

TEST_F(ProgramModelSetUpTest, ARestrictedUserIsOfferedOnlySampleFiles)
{
    SetOption(kUserAccountsOption);
    const bool ran = Start();
    ClearOption(kUserAccountsOption);
    ASSERT_TRUE(ran);
    EXPECT_EQ(TypeOf("a.SMP"), 300);
    EXPECT_EQ(TypeOf("a.MTH"), 0);
    EXPECT_EQ(TypeOf("a.STB"), 0);
}

TEST_F(ProgramModelSetUpTest, FilesOfTheFamilyAreOfTheKindTheExportCommandExports)
{
    ASSERT_TRUE(Start());
    const std::pair<const char16_t*, std::int32_t> kCases[] = {
        {u"4810", 2}, {u"4815", 2}, {u"4850", 2}, {u"4850 ", 0}, {u"V740", 0},
    };
    int n = 0;
    for (const auto& [identity, kind] : kCases) {
        const CFileSpec file = SpecOf("family" + std::to_string(++n) + ".MTH");
        {
            CSubsetFile stored(nullptr, file, SHubCode(), CSubsetFile::kModeCreate);
            ASSERT_TRUE(stored.OpenForWriting());
            stored.SetAttribute(0, CStr(identity));
            ASSERT_TRUE(stored.Commit());
        }
        // As the export command's file listing records it.
        GetFileSubsystem()->GetFileManager().SetCachedAttribute(file, 0, CStr(identity));
        EXPECT_EQ(GetFileKind(file), kind) << CStr(identity).ToUtf8();
    }

    // A sample the program writes is one of them.
    const CFileSpec sampleFile = SpecOf("own.SMP");
    std::unique_ptr<CGasAdsSample> sample =
        CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), sampleFile, 4);
    ASSERT_TRUE(sample && sample->IsOpen());
    ASSERT_TRUE(sample->Save(sampleFile));
    sample.reset();
    EXPECT_EQ(GetFileKind(sampleFile), 2);
}

TEST_F(ProgramModelSetUpTest, AMissingModelsFolderIsToldAndTheStartGoesOn)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Showed(3351));
}

TEST_F(ProgramModelSetUpTest, TheUnitsPageAndTheDegassingStationChainStandAfterTheStart)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(GetBaseUnits().GetDialogId(), 5375);
    EXPECT_EQ(GetBaseUnits().GetDialogRows().size(), 7u);
    CDravelChain* chain = CDravelChain::Find();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetUnitCount(), 0u);
    EXPECT_EQ(&CDravelChain::Ensure(), chain);
}

}  // namespace
