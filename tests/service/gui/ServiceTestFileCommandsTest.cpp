// What the service-test file commands offer in their file selectors, by command and
// instrument kind.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMetaObject>

#include "core/files/FileSpec.h"
#include "reports/model/items/ReportModel.h"
#include "sample/base/SampleShellHooks.h"
#include "scripts/ScriptsLibrary.h"
#include "service/ServiceLibrary.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/gui/ScrSampleEditors.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/ReportDestEditing.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/SectionServices.h"
#include "storage/subset/SubsetFile.h"
#include "tests/sample/tube/gui/SectionEditorFixture.h"
#include "tests/scripts/gui/ScriptGuiTestSupport.h"


#include "service/gui/ServiceTestFileCommands.h"
#include "storage/files/FileTypeData.h"

namespace VESTRA_TEST_FILE {

namespace {

// Checks the service-test file commands at two levels. First a table compares the selector
// settings returned for a command and instrument kind, with no dialog involved. Then a fixture
// saves real files in the service folder and runs the show and open commands, while queued
// handlers answer their modal dialogs. Hooks for report output, the destination dialog and
// document windows record what the commands would have shown, so handlers and hooks must be in
// place before a command is called.
struct SCase {
    EServiceTestCommand command;
    std::int32_t kind;
    std::int32_t category;
    std::u16string pattern;
    std::int32_t selectorKind;
    unsigned title;
    bool secondFilter;
    bool mustExist;
    std::uint32_t stateMask;
    std::int32_t typeFilter;
};

TEST(ServiceTestFileCommands, SelectorsByCommandAndKind)
{
    // Looked up by pattern, so the expected type filters follow the type table instead of
    // repeating its numbers.
    const std::int32_t svt = CFileTypeData().FindType(CStr(u"*.SVT")).typeId;
    const std::int32_t svtQ38 = CFileTypeData().FindType(CStr(u"*.SVT-Q38")).typeId;
    using C = EServiceTestCommand;
    // Between kinds 0 and 1 the list, show and open rows differ in the pattern, and show also in
    // its type filter. A type filter of -1 stands where no single type is expected.
    const SCase cases[] = {
        {C::kList, 0, 3, u"*.SVT", 3, 2093, true, false, 11, -1},
        {C::kList, 1, 3, u"*.SVT-Q38", 3, 2093, true, false, 11, -1},
        {C::kPrint, 0, 3, u"*.SVT", 3, 2092, true, false, 11, -1},
        {C::kShow, 0, 3, u"*.SVT", 3, 2080, false, true, 11, svt},
        {C::kShow, 1, 3, u"*.SVT-Q38", 3, 2080, false, true, 11, svtQ38},
        // The report files are the user-diagnostic folder's whatever the kind.
        {C::kOpenReports, 0, 4, u"*.REP", 1, 1590, false, true, 0, 26},
        {C::kOpenReports, 1, 4, u"*.REP", 1, 1590, false, true, 0, 26},
        // Opening in windows: several files of the kind, no state filter.
        {C::kOpen, 0, 3, u"*.SVT", 3, 2080, false, false, 0, -1},
        {C::kOpen, 1, 3, u"*.SVT-Q38", 3, 2080, false, false, 0, -1},
    };
    for (const SCase& c : cases) {
        const SServiceTestSelection s = GetServiceTestSelection(c.command, c.kind);
        // Names the failing row, for instance ending in "/1" for kind 1, since the loop goes on
        // after a mismatch.
        const std::string what = std::to_string(static_cast<int>(c.command)) + "/" + std::to_string(c.kind);
        EXPECT_EQ(s.category, c.category) << what;
        EXPECT_EQ(s.pattern.Text(), c.pattern) << what;
        EXPECT_EQ(s.selectorKind, c.selectorKind) << what;
        EXPECT_EQ(s.titleId, c.title) << what;
        EXPECT_EQ(s.secondFilter, c.secondFilter) << what;
        EXPECT_EQ(s.mustExist, c.mustExist) << what;
        EXPECT_EQ(s.stateMask, c.stateMask) << what;
        EXPECT_EQ(s.typeFilter, c.typeFilter) << what;
    }
}

}  // namespace

// ---- The show command over real files -------------------------------------------------------------

namespace {

using scriptgui::Button;
using scriptgui::ModalQueue;

constexpr std::int32_t kFamilyFileKind = 2;

// One report output as the hook saw it, copied to plain values so the tests can check it after the
// command has returned.
struct SOutput {
    std::string file;
    std::uint16_t destination;
    std::string destinationPath;
    std::size_t reportTypes;
};

class ServiceTestShowCommandTest : public section_editors::SectionEditorTest {
protected:
    // Runs once, before the first fixture of the suite is constructed.
    static void SetUpTestSuite()
    {
        RegisterScriptsLibrary();
        RegisterServiceLibrary();
    }
    ServiceTestShowCommandTest()
    {
        InstallScrDocumentEditors();
        // The program's own files, which the file selector offers (as the program sets up).
        Manager().SetAttributeList({SFileAttr(0, CStr(u"4850"), kFamilyFileKind)});
        // Stands in for the real output and reports success. A destination of 99 means that none
        // was passed, which keeps it apart from a destination whose value is 0.
        SetSampleReportOutput([this](std::shared_ptr<CReportModel> model, CReportDest* destination, const CFileSpec& file) {
            outputs.push_back(SOutput{file.GetFileName().ToUtf8(), static_cast<std::uint16_t>(destination ? destination->GetDestination() : 99),
                                      destination ? destination->GetFileSpec().GetFullPath().ToUtf8() : "",
                                      model->GetReportTypes().GetCount()});
            return true;
        });
        SetReportDestDialogRunner([this](QWidget*, IReportDestEditing&, bool) {
            ++destinationDialogs;
            return false;  // Cancel: the command goes on all the same
        });
    }
    // Both hooks capture this fixture, so they are removed before it goes; a later call would
    // otherwise write into a destroyed object.
    ~ServiceTestShowCommandTest() override
    {
        SetSampleReportOutput(nullptr);
        SetReportDestDialogRunner(nullptr);
    }

    // Saves a document holding one log report and returns its full path. The caller picks a suffix
    // that fits the kind, as with "C.SVT-Q38" for the degassing station.
    std::string MakeFile(const std::string& name, CScrServiceTestKind kind = CScrServiceTestKind::kAnalyser)
    {
        const std::filesystem::path path = program / "service" / name;
        std::filesystem::create_directories(path.parent_path());
        CScrSample document(kind, &Manager(), CFileSpec(CStr::FromUtf8(path.string())), 10,
                            true);
        std::unique_ptr<CScrRpt> report = std::make_unique<CScrRptLog>();
        document.GetScrReportOpt()->GetList().InsertAt(report, 0);
        document.Save(CFileSpec());
        return path.string();
    }

    // The file selector takes the files; the report choice, when it comes, is accepted.
    static std::function<void(QWidget*)> Choose(const std::vector<std::string>& paths)
    {
        // The paths are captured by value because the handler runs later, when the caller's
        // temporary list is gone.
        return [paths](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            // The folder comes from the first path, so the list must not be empty and its files
            // must share one folder.
            files->setDirectory(QString::fromStdString(std::filesystem::path(paths.front()).parent_path().string()));
            QString names;
            // Several files are passed as quoted names in one string, for example "A.SVT" "B.SVT",
            // the form the dialog's name field uses for a multiple selection.
            for (const std::string& path : paths)
                names += "\"" + QString::fromStdString(std::filesystem::path(path).filename().string()) + "\" ";
            files->selectFile(paths.size() == 1 ? QString::fromStdString(paths.front()) : names.trimmed());
            // Called by name because QFileDialog keeps its accept protected; the direct connection
            // closes the dialog before the handler returns.
            QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
        };
    }
    static void Accept(QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); }

    std::vector<SOutput> outputs;
    int destinationDialogs = 0;
};

TEST_F(ServiceTestShowCommandTest, OneFileAsksForItsReportsAndNoDestination)
{
    const std::string a = MakeFile("A.SVT");
    // The handlers follow the order of the dialogs: the file selector, then the report choice,
    // confirmed through its button 1.
    ModalQueue modals({Choose({a}), [](QWidget* dialog) {
                           if (QAbstractButton* ok = Button(dialog, 1))
                               ok->click();
                       }});
    ShowServiceTestReports(0, false);
    EXPECT_TRUE(modals.AllRan());
    EXPECT_EQ(destinationDialogs, 0);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].file, "A.SVT");
    // The value 0 rather than 99 shows that a destination object was passed although nobody was
    // asked for one.
    EXPECT_EQ(outputs[0].destination, 0);
    EXPECT_EQ(outputs[0].reportTypes, 1u);
}

TEST_F(ServiceTestShowCommandTest, TwoFilesOfferTheDestinationOnceAndCancelStillShowsBoth)
{
    const std::string a = MakeFile("A.SVT");
    const std::string b = MakeFile("B.SVT");
    // One handler is enough: the destination dialog is answered by the fixture's runner, and no
    // report choice is expected for two files.
    ModalQueue modals({Choose({a, b})});
    ShowServiceTestReports(0, false);
    EXPECT_TRUE(modals.AllRan());
    // Asked once for the whole selection, not once per file.
    EXPECT_EQ(destinationDialogs, 1);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].file, "A.SVT");
    EXPECT_EQ(outputs[1].file, "B.SVT");
    const std::string folder = (program / "service").string() + "/*.*";
    EXPECT_EQ(outputs[0].destinationPath, folder);
}

// Each chosen file opens in its own window (mode 4); a degassing station's file is marked
// as the station's; a document without a window is let go.
TEST_F(ServiceTestShowCommandTest, OpenFilesOpensEachChosenFileInItsWindow)
{
    const std::string a = MakeFile("A.SVT");
    const std::string b = MakeFile("B.SVT");
    // The factory is shared by the whole program, so the earlier one is kept and put back after
    // the call.
    const DocumentWindowFactory saved = GetDocumentWindowFactory();
    std::vector<std::string> opened;
    SetDocumentWindowFactory([&opened](CCoordSubset& document) -> CContainer* {
        opened.push_back(document.GetFileSpec().GetFileName().ToUtf8() + "/" + std::to_string(document.GetFileMode()));
        const CSubsetFile* file = document.GetFile();
        // A file opened for kind 0 must not carry the identity that the degassing station's files
        // get.
        EXPECT_TRUE(file && file->GetAttribute(FileAttrId::Identity).Text() != u"Dravel");
        return nullptr;
    });
    ModalQueue modals({Choose({a, b})});
    CScrSample::OpenFiles(0);
    // Restored before the checks, because the test's factory refers to a local list that ends with
    // this test.
    SetDocumentWindowFactory(saved);
    EXPECT_TRUE(modals.AllRan());
    EXPECT_EQ(opened, (std::vector<std::string>{"A.SVT/4", "B.SVT/4"}));
}

TEST_F(ServiceTestShowCommandTest, OpenFilesMarksADegasStationFileAsTheStations)
{
    const std::string c = MakeFile("C.SVT-Q38", CScrServiceTestKind::kDegasStation);
    const DocumentWindowFactory saved = GetDocumentWindowFactory();
    std::vector<std::u16string> identities;
    SetDocumentWindowFactory([&identities](CCoordSubset& document) -> CContainer* {
        // A document without a file adds nothing, so the comparison at the end would fail on the
        // missing entry.
        if (const CSubsetFile* file = document.GetFile())
            identities.push_back(file->GetAttribute(FileAttrId::Identity).Text());
        return nullptr;
    });
    ModalQueue modals({Choose({c})});
    // Kind 1 selects the station's pattern, matching the file made above.
    CScrSample::OpenFiles(1);
    SetDocumentWindowFactory(saved);
    EXPECT_TRUE(modals.AllRan());
    EXPECT_EQ(identities, (std::vector<std::u16string>{u"Dravel"}));
}

TEST_F(ServiceTestShowCommandTest, OpenFilesCancelledOpensNothing)
{
    const DocumentWindowFactory saved = GetDocumentWindowFactory();
    int windows = 0;
    SetDocumentWindowFactory([&windows](CCoordSubset&) -> CContainer* {
        ++windows;
        return nullptr;
    });
    ModalQueue modals({[](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "reject", Qt::DirectConnection); }});
    CScrSample::OpenFiles(0);
    SetDocumentWindowFactory(saved);
    // Shows that the selector really came up and was rejected, so the zero windows below result
    // from the cancel.
    EXPECT_TRUE(modals.AllRan());
    EXPECT_EQ(windows, 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
