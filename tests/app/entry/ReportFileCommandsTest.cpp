// The started program's report and reference-file commands over its real sample documents,
// driven by command id as the menu does, with the file choices answered as a user would:
// stored report files in report windows (1030), the sample-report selection (1018) and
// where it starts, save-as of a sample as an alpha-s table or a thickness curve, the export
// command writing one file per sample, and a sample's options report.
#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <algorithm>
#include <typeinfo>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/program/mainframe/DocumentSaveAs.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/ExportCommand.h"
#include "app/program/mainframe/ReferenceFileExport.h"
#include "app/program/mainframe/ReportFileCommands.h"
#include "core/text/Format.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/OptionsReportType.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "reports/output/gui/view/RSPrintDlg.h"
#include "reports/output/gui/view/ReportPrinter.h"
#include "sample/base/SampleReports.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/app/entry/WindowedTestSample.h"
#include "tests/reports/fits/IsothermSampleFile.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Pressures in mmHg (Po 760) and quantities: 0.1, 0.4 and 0.7 of Po with 2, 8 and 12.
const std::vector<std::pair<double, double>> kPoints{{76.0, 2.0}, {304.0, 8.0}, {532.0, 12.0}};

class ReportFileCommandsTest : public StartedProgramTest {
protected:
    ReportFileCommandsTest()
    {
        windowed_sample::UseWindowedSamples<CGasAdsSample>(savedTypes);
        if (!Start())
            return;
        answerer.shown.clear();
        fs::create_directories(Folder());
        Commands().SetReportFileChooser([this] { return chosen; });
        Commands().SetSampleFileChooser([this](const CFileSpec& initial, std::vector<CStr>& files,
                                               CReportDest*& chosenDestination) {
            initials.push_back(initial.GetFullPath().ToUtf8());
            files = chosen;
            chosenDestination = destination;
            return !chosen.empty();
        });
    }
    ~ReportFileCommandsTest() override
    {
        for (CReportFrame* frame : GetReportFrames())
            delete frame;
        if (started)
            app.ExitInstance();
        started = false;
        windowed_sample::RestoreDocumentTypes(savedTypes);
    }

    CReportFileCommands& Commands() const { return *FindReportFileCommands(*Frame()); }
    fs::path Folder() const { return fixture / "reports"; }
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((Folder() / name).string())); }
    CFileManager& Files() const { return GetFileSubsystem()->GetFileManager(); }
    void Choose(std::initializer_list<std::string> names)
    {
        chosen.clear();
        for (const std::string& name : names)
            chosen.push_back(SpecOf(name).GetFullPath());
    }
    // A report file of one report with the title.
    void WriteReportFile(const std::string& name, const char16_t* title)
    {
        CReportModel model;
        model.AddReportType(CStr(title))->AddTextItem()->SetText(CStr(title));
        model.SetTitle(CStr(title));
        std::ofstream out(Folder() / name, std::ios::binary);
        ASSERT_TRUE(model.Write(out));
    }
    std::vector<std::string> OpenReportPaths() const
    {
        std::vector<std::string> paths;
        for (CReportFrame* frame : GetReportFrames())
            paths.push_back(frame->GetReportPath().ToUtf8());
        return paths;
    }
    // A sample file with the points, in state 2 (complete), not shown.
    void WriteSample(const std::string& name)
    {
        WriteSampleOfPoints(Files(), SpecOf(name), kPoints, 0, 0, [](CGasAdsSample& sample) { sample.SetState(2); });
    }
    CContainer* ShowSample(const std::string& name)
    {
        CDocumentWindowServices& services = BindDocumentWindowServices(*Frame());
        std::unique_ptr<CCoordSubset> document = CreateDocument(Files(), CGasAdsSample::kTypeId, SpecOf(name), 4, 1);
        EXPECT_TRUE(document && document->IsOpen());
        return services.ShowNewDocument(std::move(document));
    }
    void SaveActiveAs(const std::string& name)
    {
        const CFileSpec target = SpecOf(name);
        FindDocumentSaveAs(*Frame())->SetFileChooser([target](CCoordSubset&) { return target; });
        EXPECT_EQ(Command(CDocumentSaveAs::kSaveAsCommand), 1);
    }

    const std::map<std::uint16_t, SDocumentType> savedTypes = GetDocumentTypes();
    std::vector<CStr> chosen;
    std::vector<std::string> initials;
    CReportDest* destination = nullptr;  // the chooser's destination; null: its own
};

TEST_F(ReportFileCommandsTest, ReportFilesOpenInTheirOrderAndThoseWithoutAReportAreNamed)
{
    ASSERT_TRUE(started);
    WriteReportFile("b.REP", u"second");
    WriteReportFile("a.REP", u"first");
    std::ofstream(Folder() / "empty.REP").flush();
    std::ofstream(Folder() / "junk.REP") << "not a report";
    Choose({"b.REP", "empty.REP", "a.REP", "junk.REP", "gone.REP"});
    EXPECT_EQ(Command(CReportFileCommands::kOpenReportFilesCommand), 1);
    EXPECT_EQ(OpenReportPaths(), (std::vector<std::string>{SpecOf("b.REP").GetFullPath().ToUtf8(),
                                                           SpecOf("a.REP").GetFullPath().ToUtf8()}));
    ASSERT_EQ(answerer.shown.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(answerer.shown[i].find((Folder() / std::vector<std::string>{"empty.REP", "junk.REP", "gone.REP"}[i])
                                             .string()),
                  std::string::npos)
            << answerer.shown[i];
    EXPECT_TRUE(Showed(CReportFileCommands::kNoReport));
}

TEST_F(ReportFileCommandsTest, ACancelledChoiceOpensAndShowsNothing)
{
    ASSERT_TRUE(started);
    Choose({});
    EXPECT_EQ(Command(CReportFileCommands::kOpenReportFilesCommand), 1);
    EXPECT_EQ(Command(CReportFileCommands::kSampleReportsCommand), 1);
    EXPECT_TRUE(GetReportFrames().empty());
    EXPECT_TRUE(answerer.shown.empty());
}

// The type's flags (7: states 1, 2 and 4) decide whether the active sample is where the
// selection starts.
TEST_F(ReportFileCommandsTest, SampleReportsStartAtTheActiveSampleOnlyInAReportableState)
{
    ASSERT_TRUE(started);
    CFileSpec folder = GetFileSubsystem()->GetSelectorInfo(1).GetLocationSpec();
    folder.SetFileName(CStr(u"*.SMP"));
    const std::string inFolder = folder.GetFullPath().ToUtf8();
    Choose({});
    EXPECT_EQ(Command(CReportFileCommands::kSampleReportsCommand), 1);

    WriteSample("done.SMP");
    WriteSampleOfPoints(Files(), SpecOf("new.SMP"), {}, 0);  // state 8
    ASSERT_NE(ShowSample("new.SMP"), nullptr);
    EXPECT_EQ(Command(CReportFileCommands::kSampleReportsCommand), 1);
    ASSERT_NE(ShowSample("done.SMP"), nullptr);
    EXPECT_EQ(Command(CReportFileCommands::kSampleReportsCommand), 1);
    EXPECT_EQ(initials, (std::vector<std::string>{inFolder, inFolder, SpecOf("done.SMP").GetFullPath().ToUtf8()}));
}

// Each chosen file goes to the sample report services in order: one that is no sample is
// named (2203), a sample without a selected report too (2201).
TEST_F(ReportFileCommandsTest, SampleReportsRunForEachChosenFileInOrder)
{
    ASSERT_TRUE(started);
    WriteSample("one.SMP");
    std::ofstream(Folder() / "other.SMP") << "no sample";
    Choose({"other.SMP", "one.SMP"});
    sample_document_test::CMessageCatcher messages;
    EXPECT_EQ(Command(CReportFileCommands::kSampleReportsCommand), 1);
    ASSERT_EQ(messages.shown->size(), 2u);
    EXPECT_EQ((*messages.shown)[0], CStr(LoadFormat(2203) % L"other.SMP").ToUtf8());
    EXPECT_EQ((*messages.shown)[1], CStr(LoadFormat(2201) % L"one.SMP").ToUtf8());
}

// Several samples to text files through the destination of several files ("*"): each
// sample's report goes to a file of its own named after all but its file's last extension;
// a sample of the same name from another folder gets the next numbered name, so no report
// of the run replaces another's, and each file holds its own sample's report.
TEST_F(ReportFileCommandsTest, SeveralSamplesToFilesEachWriteTheirOwnFile)
{
    ASSERT_TRUE(started);
    fs::create_directories(Folder() / "other");
    fs::create_directories(Folder() / "out");
    const std::vector<std::string> names{"A 1.5.SMP", "A 1.6.SMP", "B77.3n.SMP", "B77.3e.SMP", "other/A 1.5.SMP"};
    for (const std::string& name : names)
        WriteSampleOfPoints(Files(), SpecOf(name), kPoints, 0, 0, [](CGasAdsSample& sample) {
            sample.SetState(2);
            sample.GetReportOptions()->AddSelectedReport(103);  // BET
        });
    chosen.clear();
    for (const std::string& name : names)
        chosen.push_back(SpecOf(name).GetFullPath());
    CReportDest toFiles(CReportFrame::kToFile, SpecOf("out/*.rep"), 1, 1, kFileTypeText, 0);
    destination = &toFiles;
    sample_document_test::CMessageCatcher messages;
    EXPECT_EQ(Command(CReportFileCommands::kSampleReportsCommand), 1);
    EXPECT_TRUE(messages.shown->empty()) << messages.shown->front();
    const std::vector<std::pair<std::string, std::string>> written{{"A 1.5.TXT", "A 1.5.SMP"},
                                                                   {"A 1.6.TXT", "A 1.6.SMP"},
                                                                   {"B77.3n.TXT", "B77.3n.SMP"},
                                                                   {"B77.3e.TXT", "B77.3e.SMP"},
                                                                   {"A 1.5 (2).TXT", "other/A 1.5.SMP"}};
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(Folder() / "out"))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected;
    for (const auto& [file, sample] : written)
        expected.push_back(file);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);
    // Each report names its own sample's file (a text report is UTF-16, little-endian).
    for (const auto& [file, sample] : written) {
        const std::string bytes = Bytes(Folder() / "out" / file);
        std::u16string units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                  static_cast<unsigned char>(bytes[i + 1]) << 8));
        const std::string text = CStr(units).ToUtf8();
        EXPECT_NE(text.find((Folder() / sample).string()), std::string::npos)
            << file << " holds " << sample << ":\n" << text.substr(0, 800);
    }
    destination = nullptr;
}

// File > Print prints what the user looks at: the active report window through its own
// print dialog, the active saved sample through the choice of its reports; with neither the
// item is grey and the command is not taken.
TEST_F(ReportFileCommandsTest, PrintTakesTheActiveReportWindowOrTheActiveSamplesReports)
{
    ASSERT_TRUE(started);
    // The printer is a PDF file, so that no system dialog comes up.
    PrinterSetUpSeam() = PrintToPdfFile(QString::fromStdString((Folder() / "printed.pdf").string()));
    EXPECT_FALSE(Commands().CanPrint());
    EXPECT_EQ(Command(CReportFileCommands::kPrintCommand), 0);

    // A saved sample: the user picks its reports first; Cancel prints and shows nothing.
    WriteSample("print.SMP");
    ASSERT_NE(ShowSample("print.SMP"), nullptr);
    EXPECT_TRUE(Commands().CanPrint());
    QString asked;
    testgui::RunWhileModal([&] { return Command(CReportFileCommands::kPrintCommand); },
                           [&](QWidget* modal) {
                               asked = modal->windowTitle();
                               if (auto* dialog = qobject_cast<QDialog*>(modal))
                                   dialog->reject();
                               else
                                   modal->close();
                           });
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Select Reports"))) << asked.toStdString();
    EXPECT_TRUE(GetReportFrames().empty());

    // A report window: its own choice of the reports to print.
    WriteReportFile("shown.REP", u"shown");
    Choose({"shown.REP"});
    EXPECT_EQ(Command(CReportFileCommands::kOpenReportFilesCommand), 1);
    ASSERT_EQ(GetReportFrames().size(), 1u);
    EXPECT_TRUE(Commands().CanPrint());
    CRSPrintDlg* printDialog = nullptr;
    {
        testgui::ModalSteps steps([&](QWidget* modal) {
            printDialog = dynamic_cast<CRSPrintDlg*>(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        EXPECT_EQ(Command(CReportFileCommands::kPrintCommand), 1);
        // The report window asks once the command has returned.
        (void)QTest::qWaitFor([&] { return printDialog != nullptr; }, 5000);  // checked just below
    }
    EXPECT_NE(printDialog, nullptr);
    PrinterSetUpSeam() = {};
}

TEST_F(ReportFileCommandsTest, SaveAsAlphaSWritesTheTableOfTheActiveSample)
{
    ASSERT_TRUE(started);
    WriteSample("s.SMP");
    ASSERT_NE(ShowSample("s.SMP"), nullptr);
    SaveActiveAs("s.ALS");
    EXPECT_EQ(Bytes(Folder() / "s.ALS"), "0.1\t0.25\r\n0.4\t1\r\n0.7\t1.5\r\n");
    EXPECT_TRUE(answerer.shown.empty());
}

TEST_F(ReportFileCommandsTest, AReferenceFileWithoutAnActiveSampleWritesNothing)
{
    ASSERT_TRUE(started);
    WriteSample("s.SMP");
    std::unique_ptr<CGasAdsSample> sample = OpenGasAdsSample(SpecOf("s.SMP"), 3);
    ASSERT_TRUE(sample && sample->IsOpen());
    EXPECT_EQ(ExportReferenceFileOf(*Frame(), *sample, SpecOf("s.ALS")), 0);
    EXPECT_FALSE(fs::exists(Folder() / "s.ALS"));
    EXPECT_EQ(ExportReferenceFileOf(*Frame(), *sample, SpecOf("s.SMP")), -1);  // no reference file
}

TEST_F(ReportFileCommandsTest, SaveAsThicknessCurveRunsTheSurfaceAreaSelector)
{
    ASSERT_TRUE(started);
    // The selector takes only data of the types 1, 2 and 4.
    WriteSampleOfPoints(Files(), SpecOf("s.SMP"), kPoints, 0, 1, [](CGasAdsSample& sample) { sample.SetState(2); });
    ASSERT_NE(ShowSample("s.SMP"), nullptr);
    testgui::RunWhileModal([this] { SaveActiveAs("s.THK"); return 0; },
                           [](QWidget* modal) {
                               const platform::DialogTemplateInstance* instance =
                                   platform::DialogTemplateInstance::FromHost(modal);
                               ASSERT_NE(instance, nullptr);
                               auto* ok = qobject_cast<QAbstractButton*>(instance->GetDlgItem(1));
                               ASSERT_NE(ok, nullptr);
                               ok->click();
                           });
    const std::string curve = Bytes(Folder() / "s.THK");
    EXPECT_FALSE(curve.empty());
    EXPECT_NE(curve.find("0.4"), std::string::npos) << curve;
}

// The export command with the handler the program makes for its family: one report file
// per chosen sample (the stored destination: report files beside the program), each the
// sample's export page.
TEST_F(ReportFileCommandsTest, ExportWritesOneFilePerChosenSample)
{
    ASSERT_TRUE(started);
    WriteSample("x.SMP");
    WriteSample("y.SMP");
    CExportCommand* exportCommand = FindExportCommand(*Frame());
    ASSERT_NE(exportCommand, nullptr);
    exportCommand->SetFileChooser([this](const CFileSpec&) {
        return std::vector<CStr>{SpecOf("x.SMP").GetFullPath(), SpecOf("y.SMP").GetFullPath()};
    });
    testgui::RunWhileModal([this] { return Command(CExportCommand::kExportCommand); }, [](QWidget* modal) {
        const platform::DialogTemplateInstance* instance = platform::DialogTemplateInstance::FromHost(modal);
        ASSERT_NE(instance, nullptr);
        qobject_cast<QAbstractButton*>(instance->GetDlgItem(2124))->click();
    });
    for (const char* name : {"x.REP", "y.REP"}) {
        SCOPED_TRACE(name);
        std::ifstream in(fixture / name, std::ios::binary);
        CReportModel model;
        ASSERT_TRUE(model.Read(in));
        ASSERT_EQ(model.GetReportTypes().GetCount(), 1u);
        std::vector<std::string> texts;
        for (const auto& node : model.GetReportTypes().begin()->GetObject()->GetItems())
            if (auto* text = dynamic_cast<CReportTextData*>(node.GetObject()))
                texts.push_back(text->GetText().ToUtf8());
        // The command's switches: headings and the settings sections.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), CStr(1821u).ToUtf8());
    }
}

// The options report (101) of a sample: its sections, then its report options with every
// report type's line.
TEST_F(ReportFileCommandsTest, TheOptionsReportListsTheSamplesSettings)
{
    ASSERT_TRUE(started);
    WriteSample("s.SMP");
    std::unique_ptr<CGasAdsSample> sample = OpenGasAdsSample(SpecOf("s.SMP"), 3);
    ASSERT_TRUE(sample && sample->IsOpen());
    auto* report = dynamic_cast<COptionsReportType*>(
        sample->GetReportOptions()->GetReportList().GetById(COptionsReportType::kReportNumber));
    ASSERT_NE(report, nullptr);
    GADList isotherms;
    isotherms.Insert(0, std::make_unique<GAD>(sample.get(), SampleTableReportList()));
    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"options"));
    EXPECT_NE(report->WritePage(OptionsPage, model, page, isotherms, nullptr), nullptr);
    std::vector<std::string> texts;
    for (const auto& node : page->GetItems())
        if (auto* text = dynamic_cast<CReportTextData*>(node.GetObject()))
            texts.push_back(text->GetText().ToUtf8());
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[0], CStr(1821u).ToUtf8());
    EXPECT_NE(std::find(texts.begin(), texts.end(), CStr(1898u).ToUtf8()), texts.end());
    // One line per report type of the sample's list, after the options' heading.
    const auto listed = std::count_if(texts.begin(), texts.end(),
                                      [](const std::string& text) { return text.rfind("        ", 0) == 0; });
    EXPECT_EQ(listed, sample->GetReportOptions()->GetReportList().GetCount());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
