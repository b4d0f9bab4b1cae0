// The file-conversion command (1017) of the started program over its real sample documents
// and imports, driven by command id as the menu does, with the selector answered as a user
// would: nothing on cancel, one report line per converted file, a kept destination when the
// user says No, the window showing a destination closed first, no line and no file for a
// file the import does not support, and the remarks of an import in the report.
#include <QDialog>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/program/mainframe/ConvertFilesCommand.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "core/text/Format.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"
#include "tests/app/entry/WindowedTestSample.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ConvertFilesCommandTest : public StartedProgramTest {
protected:
    ConvertFilesCommandTest()
    {
        windowed_sample::UseWindowedSamples<CGasAdsSample>(savedTypes);
        if (!Start())
            return;
        answerer.shown.clear();
        fs::create_directories(Folder());
        BindConvertFilesCommand(*Frame()).SetFileChooser(
            [this](const CFileSpec& source, const CFileSpec& destination, const CStr& description) {
                proposals = {source.GetFullPath().ToUtf8(), destination.GetFullPath().ToUtf8(), description.ToUtf8()};
                return choice;
            });
    }
    ~ConvertFilesCommandTest() override
    {
        if (started)
            app.ExitInstance();
        started = false;
        windowed_sample::RestoreDocumentTypes(savedTypes);
    }

    fs::path Folder() const { return fixture / "imports"; }
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((Folder() / name).string())); }

    void WriteFile(const std::string& name, const std::string& bytes)
    {
        std::ofstream(Folder() / name, std::ios::binary) << bytes;
    }
    void Choose(std::initializer_list<std::string> names)
    {
        choice.paths.clear();
        for (const std::string& name : names)
            choice.paths.push_back(SpecOf(name).GetFullPath());
    }
    // The report window of the last run; null when none is shown.
    QDialog* Report() const { return Frame()->findChild<QDialog*>("ConvertFilesReport"); }
    std::string ReportText() const
    {
        QDialog* report = Report();
        auto* text = report ? report->findChild<QPlainTextEdit*>() : nullptr;
        return text ? text->toPlainText().toStdString() : std::string("(no report)");
    }
    void CloseReport()
    {
        if (QDialog* report = Report())
            report->reject();
        EXPECT_TRUE(QTest::qWaitFor([this] { return Report() == nullptr; }, 2000));
    }
    std::string Line(unsigned id, const std::string& source, const std::string& destination) const
    {
        const std::string line = CStr(LoadFormat(id) % SpecOf(source).GetCompactPath(54) %
                                      SpecOf(destination).GetCompactPath(54)).ToUtf8();
        // The report's edit shows line breaks as "\n".
        return line.substr(0, line.find('\r'));
    }
    std::string DescriptionOf(const std::string& name)
    {
        auto sample = CreateGasAdsSample(GetFileSubsystem()->GetFileManager(), SpecOf(name), 3);
        return sample && sample->IsOpen() ? sample->GetSampleID().ToUtf8() : "(not open)";
    }

    const std::map<std::uint16_t, SDocumentType> savedTypes = GetDocumentTypes();
    CConvertFilesCommand::SChoice choice;
    std::vector<std::string> proposals;
};

// A ".MGD" record shorter than its layout reads as zeros: an empty sample that converts.
const std::string kShortMgd(64, '\0');

TEST_F(ConvertFilesCommandTest, CancelledSelectionDoesNothing)
{
    ASSERT_TRUE(started);
    WriteFile("a.MGD", kShortMgd);
    EXPECT_EQ(Command(CConvertFilesCommand::kCommand), 1);
    EXPECT_EQ(Report(), nullptr);
    EXPECT_FALSE(fs::exists(Folder() / "a.SMP"));
    // The selector started in the conversion folder with the samples' pattern as destination.
    ASSERT_EQ(proposals.size(), 3u);
    EXPECT_EQ(proposals[2], CStr(CConvertFilesCommand::kDescriptionTemplate).ToUtf8());
    EXPECT_NE(proposals[1].find("*.SMP"), std::string::npos);
}

TEST_F(ConvertFilesCommandTest, EachConvertedFileGetsItsLineAndAnEmptyDescriptionTheTemplate)
{
    ASSERT_TRUE(started);
    WriteFile("a.MGD", kShortMgd);
    WriteFile("b.MGD", kShortMgd);
    WriteFile("c.XYZ", "not a known format");
    Choose({"a.MGD", "c.XYZ", "b.MGD"});
    EXPECT_EQ(Command(CConvertFilesCommand::kCommand), 1);
    ASSERT_NE(Report(), nullptr);
    const std::string text = ReportText();
    EXPECT_NE(text.find(Line(CConvertFilesCommand::kConvertedLine, "a.MGD", "a.SMP")), std::string::npos) << text;
    EXPECT_NE(text.find(Line(CConvertFilesCommand::kConvertedLine, "b.MGD", "b.SMP")), std::string::npos) << text;
    EXPECT_EQ(text.find("c.XYZ"), std::string::npos) << text;
    // The file the import refuses leaves no sample file behind.
    EXPECT_FALSE(fs::exists(Folder() / "c.SMP"));
    std::string expected = CStr(CConvertFilesCommand::kDescriptionTemplate).ToUtf8();
    expected.replace(expected.find('$'), 1, "a");
    EXPECT_EQ(DescriptionOf("a.SMP"), expected);
    // Both folders are remembered as the first chosen file's.
    CFileSubsystem* files = GetFileSubsystem();
    EXPECT_EQ(files->GetSelectorInfo(15).GetLocation(), SpecOf("a.MGD").GetDirectory());
    EXPECT_EQ(files->GetSelectorInfo(1).GetLocation(), SpecOf("a.MGD").GetDirectory());

    // A ".HIsh" file its reader cannot read: the reader's remarks follow its line, the
    // report takes the large form, and no sample file is left for it.
    const int normalWidth = Report()->width();
    CloseReport();
    WriteFile("d.HIsh", "");
    Choose({"d.HIsh"});
    EXPECT_EQ(Command(CConvertFilesCommand::kCommand), 1);
    ASSERT_NE(Report(), nullptr);
    const std::string remarks = ReportText();
    EXPECT_EQ(remarks.find(Line(CConvertFilesCommand::kConvertedWithRemarksLine, "d.HIsh", "d.SMP")), 0u) << remarks;
    EXPECT_GT(remarks.size(), Line(CConvertFilesCommand::kConvertedWithRemarksLine, "d.HIsh", "d.SMP").size() + 2);
    EXPECT_GT(Report()->width(), normalWidth);
    EXPECT_FALSE(fs::exists(Folder() / "d.SMP"));
}

// Names with dots keep them: only the extension becomes the samples'; a file of the same name
// from another folder gets the next numbered name instead of replacing the first's sample.
TEST_F(ConvertFilesCommandTest, EachFileConvertsToASampleOfItsOwnName)
{
    ASSERT_TRUE(started);
    fs::create_directories(Folder() / "other");
    WriteFile("A 1.5.MGD", kShortMgd);
    WriteFile("A 1.6.MGD", kShortMgd);
    WriteFile("other/A 1.5.MGD", kShortMgd);
    Choose({"A 1.5.MGD", "A 1.6.MGD", "other/A 1.5.MGD"});
    EXPECT_EQ(Command(CConvertFilesCommand::kCommand), 1);
    const std::string text = ReportText();
    EXPECT_NE(text.find(Line(CConvertFilesCommand::kConvertedLine, "A 1.5.MGD", "A 1.5.SMP")), std::string::npos) << text;
    EXPECT_NE(text.find(Line(CConvertFilesCommand::kConvertedLine, "A 1.6.MGD", "A 1.6.SMP")), std::string::npos) << text;
    EXPECT_NE(text.find(Line(CConvertFilesCommand::kConvertedLine, "other/A 1.5.MGD", "A 1.5 (2).SMP")),
              std::string::npos)
        << text;
    for (const char* name : {"A 1.5.SMP", "A 1.6.SMP", "A 1.5 (2).SMP"})
        EXPECT_TRUE(fs::exists(Folder() / name)) << name;
    EXPECT_FALSE(fs::exists(Folder() / "A 1.SMP"));
    CloseReport();
}

TEST_F(ConvertFilesCommandTest, AnExistingSampleTheUserKeepsIsNeitherConvertedNorReported)
{
    ASSERT_TRUE(started);
    WriteFile("a.MGD", kShortMgd);
    WriteFile("a.SMP", "kept as it is");
    Choose({"a.MGD"});
    // The answerer says No to the overwrite question.
    EXPECT_EQ(Command(CConvertFilesCommand::kCommand), 1);
    EXPECT_TRUE(Showed(CConvertFilesCommand::kOverwriteQuestion));
    EXPECT_EQ(Bytes(Folder() / "a.SMP"), "kept as it is");
    EXPECT_EQ(Report(), nullptr);
}

TEST_F(ConvertFilesCommandTest, AWindowShowingTheDestinationClosesFirst)
{
    ASSERT_TRUE(started);
    WriteFile("a.MGD", kShortMgd);
    CDocumentWindowServices& services = BindDocumentWindowServices(*Frame());
    std::unique_ptr<CCoordSubset> shown = CreateDocument(GetFileSubsystem()->GetFileManager(),
                                                         CGasAdsSample::kTypeId, SpecOf("a.SMP"), 4, 1);
    ASSERT_TRUE(shown && shown->IsOpen());
    ASSERT_NE(services.ShowNewDocument(std::move(shown)), nullptr);
    ASSERT_NE(Frame()->FindContainerForFile(SpecOf("a.SMP")), nullptr);
    Choose({"a.MGD"});
    EXPECT_EQ(Command(CConvertFilesCommand::kCommand), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Frame()->FindContainerForFile(SpecOf("a.SMP")) == nullptr; }, 2000));
    EXPECT_NE(ReportText().find(Line(CConvertFilesCommand::kConvertedLine, "a.MGD", "a.SMP")), std::string::npos)
        << ReportText();
}

}  // namespace

namespace {

TEST_F(ConvertFilesCommandTest, RefusedFilesGiveAnEmptyReportAndAnUnwritableSampleFileIsReported)
{
    ASSERT_TRUE(started);
    WriteFile("c.XYZ", "not a known format");
    Choose({"c.XYZ"});
    EXPECT_EQ(Command(CConvertFilesCommand::kCommand), 1);
    ASSERT_NE(Report(), nullptr);
    EXPECT_EQ(ReportText(), "");
    EXPECT_FALSE(fs::exists(Folder() / "c.SMP"));
    CloseReport();

    // The sample file's place leads into a folder that does not exist: the file cannot be
    // made, which the report tells instead of a converted line.
    WriteFile("e.MGD", kShortMgd);
    fs::create_symlink(fixture / "missing" / "e.SMP", Folder() / "e.SMP");
    Choose({"e.MGD"});
    EXPECT_EQ(Command(CConvertFilesCommand::kCommand), 1);
    const std::string text = ReportText();
    EXPECT_EQ(text.find(Line(CConvertFilesCommand::kConvertedWithRemarksLine, "e.MGD", "e.SMP")), 0u) << text;
    EXPECT_NE(text.find(CStr(CConvertFilesCommand::kNotWrittenRemark).ToUtf8()), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(fixture / "missing"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
