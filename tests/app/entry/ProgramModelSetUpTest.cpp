// The model set-up of the analyser program as the started program shows it: the default
// sample opened beside the program, the SPC manager and the report types of the samples
// (one that cannot be set up ends the start with message 1559), the document types by the
// user's rights, the family's files classified for export, the DFT models folder, the
// units page and the degassing-station chain; the frame's icon by option flag 17, the
// units dialog on command 1100 and the analyser's deferred start-up with its exit step.
#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <memory>
#include <set>

#include "app/accounts/AccountInfo.h"
#include "app/application/DravelChain.h"
#include "app/program/mainframe/ExportCommand.h"
#include "core/options/OptionFlags.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "instrument/system/AnalyserStartup.h"
#include "instrument/system/InitStartupType.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/ResourceIcon.h"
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
#include "storage/selection/FileStatusTable.h"
#include "tests/app/entry/StartedProgram.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/VXFormDialog.h"


namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;

// Starts the whole program in a temporary program folder and checks what its model set-up leaves
// behind in global registries: the file subsystem, the frame's document types, the base units, the
// file states and the analyser's start-up entry. A test first sets whatever the start reads
// (option flags, report factories, the signed-in account), then calls Start(), and only then asks
// Frame() or GetFileSubsystem(). Option flags, report factories and the account are process-wide,
// so a test that changes one puts it back itself, where possible before the first assertion that
// could leave the test early. Two parameterized fixtures build on the plain one and repeat a start
// per user role and per state of flag 17.
class ProgramModelSetUpTest : public StartedProgramTest {
protected:
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((fixture / name).string())); }
    // Asks the frame by path alone, so the file need not exist. 0 stands for "no type offered for
    // this name", which the restricted-user test relies on.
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
    // The cast gives null both when nothing is registered under 0 and when the subset is of
    // another class, so this one assertion guards the dereferences below.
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
        // Entries that are not a CReportTypeBase cast to null and are passed over, so the report
        // number is read only from a valid object.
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
    // Same report number, different objects: the default sample holds a report type of its own and
    // does not share the prototype kept by the file subsystem.
    EXPECT_NE(own, prototype);
}

TEST_F(ProgramModelSetUpTest, AReportTypeThatCannotBeSetUpEndsTheStartWithMessage1559)
{
    // The user-defined report's row stands for a report type that comes back closed; the
    // scripting library's registration fills it again afterwards.
    const EGasAdsReportType row = EGasAdsReportType::UserDefined;
    // The factory gives back an empty pointer. It has to be in place before Start(), because the
    // set-up during the start is what calls on the row.
    SetGasAdsReportTypeFactory(row, [](Hub*, const CFileSpec&, int) { return std::unique_ptr<CReportTypeBase>(); });
    EXPECT_FALSE(Start());
    RegisterScriptingLibrary();
    app.ExitInstance();
    EXPECT_TRUE(Showed(1560)) << testing::PrintToString(answerer.shown);
    // Exactly one box, and asserted rather than expected, since front() on an empty list would be
    // undefined.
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
    // A lookup by name has one answer: a.ADP gives 320, although type 336 carries the pattern
    // *.ADP too.
    for (const auto& [name, type] : kTypes)
        EXPECT_EQ(TypeOf(name), type) << name;
    // 135 = 128 + 4 + 2 + 1.
    EXPECT_EQ(Frame()->GetDocTypeFlags(300), 135u);
}

TEST_F(ProgramModelSetUpTest, ARestrictedUserIsOfferedOnlySampleFiles)
{
    // The document types are settled during the start, so the option must be set before it. It is
    // cleared again before ran is asserted, so that a failed start does not leave it set for later
    // tests.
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
    // The identity has to match exactly: "4850" gives kind 2, while "4850 " with a trailing blank
    // gives 0, as a foreign identity does.
    const std::pair<const char16_t*, std::int32_t> kCases[] = {
        {u"4810", 2}, {u"4815", 2}, {u"4850", 2}, {u"4850 ", 0}, {u"V740", 0},
    };
    int n = 0;
    for (const auto& [identity, kind] : kCases) {
        // A new name for each case, family1.MTH to family5.MTH, keeps an attribute cached for one
        // file from answering for the next.
        const CFileSpec file = SpecOf("family" + std::to_string(++n) + ".MTH");
        {
            // The block ends the life of the stored file object before the kind of the file is
            // asked for.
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
    // The document is released first, so the kind is asked of a saved file that no open sample
    // stands behind.
    sample.reset();
    EXPECT_EQ(GetFileKind(sampleFile), 2);
}

TEST_F(ProgramModelSetUpTest, AMissingModelsFolderIsToldAndTheStartGoesOn)
{
    ASSERT_TRUE(Start());
    // The message is a notice only: Start() has already returned true above.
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
    // Ensure() hands back the chain the start made instead of making a second one.
    EXPECT_EQ(&CDravelChain::Ensure(), chain);
}

// ---- The signed-in user's document types ----------------------------------------------

struct SUserCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Whether the user accounts option is set during the start. Without it the role does not
    // matter: even an analyst is offered the full list.
    bool accountsInForce;
    int userType;  // the role the group membership gives
    // The expected outcome: true for the list of fourteen types, false for type 300 alone.
    bool everyType;
};

// Runs one start per user case. SignIn() must come before Start(), and the destructor takes the
// account back before the base fixture's destructor runs.
class DocumentTypesByUserTest : public ProgramModelSetUpTest, public testing::WithParamInterface<SUserCase> {
protected:
    // Signs the user in with the role: member of the developer group (1), of the analyst
    // group (0) or of neither.
    static void SignIn(int userType)
    {
        SAccountServices services;
        // The role is captured by value because the function outlives this call. For kNoRoleUser
        // neither comparison holds, so the user belongs to no group.
        services.isMember = [userType](const CStr&, const CStr& group) {
            return (group == CStr(u"dev") && userType == kDeveloperUser) ||
                   (group == CStr(u"ana") && userType == kAnalystUser);
        };
        CAccountInfo::Instance().SetServices(std::move(services));
        CStr texts[kAccountTextCount];
        texts[kSignedInUser] = CStr(u"lab");
        // The group names must be the ones the membership function above compares with, or no role
        // would be found.
        texts[kDeveloperGroup] = CStr(u"dev");
        texts[kAnalystGroup] = CStr(u"ana");
        CAccountInfo::Instance().SetAccount(texts);
    }
    ~DocumentTypesByUserTest() override
    {
        // Nobody signed in, with the system's services again.
        CAccountInfo::Instance().SetServices({});
        const CStr none[kAccountTextCount];
        CAccountInfo::Instance().SetAccount(none);
    }
};

TEST_P(DocumentTypesByUserTest, OnlyAnUnrestrictedUserIsOfferedMoreThanSampleFiles)
{
    const SUserCase& c = GetParam();
    SignIn(c.userType);
    // Checks the arrangement itself: with a wrong role the list compared below would say nothing
    // about the case.
    ASSERT_EQ(CAccountInfo::Instance().GetUserType(), c.userType);
    if (c.accountsInForce)
        SetOption(kUserAccountsOption);
    const bool ran = Start();
    ClearOption(kUserAccountsOption);
    ASSERT_TRUE(ran) << fixture.ReadLog();

    const std::vector<std::uint16_t> every = {300, 302, 304, 320, 336, 338, 725, 1021, 1050, 1052, 1053, 1620, 1621, 1622};
    // Whole lists are compared, so a missing type, an extra one or a changed order fails.
    EXPECT_EQ(Frame()->GetDocTypeIds(), c.everyType ? every : std::vector<std::uint16_t>{300});
    EXPECT_EQ(Frame()->GetDocTypeWildcard(300).ToUtf8(), "*.SMP");
    // A type that is not offered has an empty pattern.
    EXPECT_EQ(Frame()->GetDocTypeWildcard(336).ToUtf8(), c.everyType ? "*.ADP" : "");
    // Type 336 is known by its pattern alone: no type group offers it for new documents.
    std::set<std::uint32_t> grouped;
    for (const auto& [group, wildcards] : Frame()->GetTypeGroups())
        for (const auto& [wildcard, type] : wildcards) {
            EXPECT_EQ(group, 300);
            grouped.insert(type);
        }
    EXPECT_EQ(grouped.count(336), 0u);
    // A set, so a type listed under several patterns counts once. Of the fourteen types an
    // unrestricted user has, seven can be made new.
    EXPECT_EQ(grouped.size(), c.everyType ? 7u : 1u);
    // The sample report offers sample files in the states 1, 2 and 4 whoever signs in.
    EXPECT_EQ(Frame()->GetDocTypeFlags(300), 135u);
}

// The two cases without accounts and the developer get the full list. With accounts in force, the
// analyst and the user without a role get sample files only.
INSTANTIATE_TEST_SUITE_P(Users, DocumentTypesByUserTest,
                         testing::Values(SUserCase{"NoAccountsAnalyst", false, kAnalystUser, true},
                                         SUserCase{"NoAccountsNoRole", false, kNoRoleUser, true},
                                         SUserCase{"AccountsDeveloper", true, kDeveloperUser, true},
                                         SUserCase{"AccountsAnalyst", true, kAnalystUser, false},
                                         SUserCase{"AccountsNoRole", true, kNoRoleUser, false}),
                         [](const testing::TestParamInfo<SUserCase>& info) { return info.param.name; });

// ---- The frame's icon --------------------------------------------------------------------

QImage IconImage(const QIcon& icon)
{
    // One fixed size for each icon makes the images comparable pixel by pixel.
    return icon.pixmap(QSize(32, 32)).toImage();
}

class FrameIconTest : public ProgramModelSetUpTest, public testing::WithParamInterface<bool> {};

TEST_P(FrameIconTest, TheFramesLargeIconIs208WithOptionFlag17Else207)
{
    const bool flag17 = GetParam();
    // The model's set-up sets flag 17; the case without it clears it again before the
    // frame is made.
    app.afterModelSetUp = [flag17] {
        EXPECT_TRUE(IsOptionSet(17));
        if (!flag17)
            ClearOption(17);
    };
    const bool ran = Start();
    // Sets the flag again for later tests, whichever case ran, and before the assertion that could
    // end this one.
    SetOption(17);
    ASSERT_TRUE(ran) << fixture.ReadLog();

    const QImage shown = IconImage(Frame()->windowIcon());
    const QImage variant = IconImage(platform::LoadResourceIcon(208));
    const QImage plain = IconImage(platform::LoadResourceIcon(207));
    ASSERT_FALSE(variant.isNull());
    ASSERT_FALSE(plain.isNull());
    // If the two icons looked alike, the comparison below would pass whichever one the frame had
    // taken.
    ASSERT_NE(variant, plain);
    EXPECT_EQ(shown, flag17 ? variant : plain);
    EXPECT_NE(shown, IconImage(platform::LoadResourceIcon(201)));
}

INSTANTIATE_TEST_SUITE_P(Flag17, FrameIconTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Set" : "Cleared"; });

// ---- After the start ----------------------------------------------------------------------

TEST_F(ProgramModelSetUpTest, Command1100OpensTheUnitsDialogWithTheModelsSevenRows)
{
    ASSERT_TRUE(Start());
    const std::uint16_t before = GetBaseUnits().GetActiveChoice(GasAmountAdsorbed_T::Instance());
    std::set<int> firstButtons;
    QWidget* parent = nullptr;
    // The command does not return while the dialog is open, so the second function does the
    // looking and must close the dialog for the test to go on.
    testgui::RunWhileModal([&] { return Command(CBaseUnits::kUnitsMenuCommand); }, [&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        parent = dialog->parentWidget();
        QAbstractButton* cancel = nullptr;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            const int id = platform::ControlIdOf(button);
            if (id == CVXFormDialog::IDCANCEL)
                cancel = button;
            // The first button of each row (the first choice of its unit).
            for (int first : {600, 610, 620, 630, 640, 650, 661})
                if (id == first)
                    firstButtons.insert(id);
        }
        ASSERT_NE(cancel, nullptr);
        cancel->click();
    });
    EXPECT_EQ(parent, Frame());
    EXPECT_EQ(firstButtons, (std::set<int>{600, 610, 620, 630, 640, 650, 661}));
    // Cancel must leave the choice in force as it was before the dialog opened.
    EXPECT_EQ(GetBaseUnits().GetActiveChoice(GasAmountAdsorbed_T::Instance()), before);
}

TEST_F(ProgramModelSetUpTest, TheFileSelectorOffersTheModelsFileStatesInItsOrder)
{
    ASSERT_TRUE(Start());
    std::vector<std::pair<std::int32_t, std::int32_t>> states;
    for (const SFileStatusEntry& entry : GetFileStatusTable()) {
        states.emplace_back(entry.textId, entry.value);
        EXPECT_EQ(entry.text, CStr(static_cast<unsigned>(entry.textId)));
    }
    // The order is part of the check and follows neither the text ids nor the values: 1509 with
    // value 8 stands after 1511 with value 64.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {1505, 0}, {1506, 1}, {1507, 2}, {1508, 4}, {1510, 32}, {1511, 64}, {1509, 8}, {36104, 128}};
    EXPECT_EQ(states, expected);
}

TEST_F(ProgramModelSetUpTest, TheAnalysersStartUpWaitsForTheLoopAndItsShutDownComesFirstAtExit)
{
    ASSERT_TRUE(Start());
    CInitStartupType& analyser = GetInitStartupType(0);
    // The start has only recorded the function to call. No unit exists yet, because the test never
    // lets the message loop run.
    EXPECT_EQ(analyser.GetStartFunction(), &StartAnalyzerUnits);
    EXPECT_EQ(analyser.GetMenuBase(), 1020u);
    EXPECT_TRUE(analyser.IsEmpty());
    app.ExitInstance();
    // Records that the program has already been ended here, ahead of the fixture's own clean-up.
    started = false;
    // The exit step has taken the start function back, so nothing is left that could still start a
    // unit.
    EXPECT_EQ(analyser.GetStartFunction(), nullptr);
    EXPECT_TRUE(analyser.IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
