// File > Sample Reports... to text files, after a demo run: a report bound for a file that is
// there already asks first ("... exists already. Do you want to replace it?"), Enter keeps the
// old file byte for byte and Yes replaces it; several samples typed into the file name field
// each get their own report file, named after all of the sample's name but its file's
// extension ("A 1.5.SMP" and "A 1.6.SMP" both went to "A 1.TXT").
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the "Report Destination" dialog, from its own top left.
constexpr int kFileTypeX = 358, kFileTypeY = 116;  // the file type of the file name
constexpr int kOkX = 309, kOkY = 156;              // OK
constexpr int kExportTypeX = 178, kExportTypeY = 249;  // "Export": the file type of the folder

class SampleReportsToFiles : public AcceptanceTest {
protected:
    // File > Sample Reports... of the typed names, destination File, Text; the file name field
    // of the destination gets name when one is given (one sample only).
    void ReportsAsText(const std::string& typedNames, const std::string& name)
    {
        ProgramSession& desktop = Session();
        MenuCommandAfterDialogs(desktop, "alt+f", "p", "File > Sample Reports...");
        desktop.WaitForActiveWindow("^Print Sample Reports$", "the sample choice of File > Sample Reports...");
        EnterFileName(desktop, typedNames);
        const WindowId destination = desktop.WaitForActiveWindow("^Report Destination$", "the report destination");
        desktop.Key("alt+f");  // File
        if (!name.empty()) {
            desktop.Key("alt+n ctrl+a");
            desktop.Type(name);
        }
        // Text, the last file type: the list is enabled once File is chosen.
        desktop.ChooseInList(destination, kFileTypeX, kFileTypeY, "End Return", "the report file types");
        desktop.ClickWhenEnabled(destination, kOkX, kOkY, "OK of the report destination");
    }

    // File > Export... of the sample, every content ticked, to a text file beside it.
    void ExportAsText(const std::filesystem::path& sample)
    {
        ProgramSession& desktop = Session();
        MenuCommandAfterDialogs(desktop, "alt+f", "e", "File > Export...");
        desktop.WaitForActiveWindow("^Export Reports$", "the file choice of File > Export...");
        EnterFileName(desktop, sample.string());
        const WindowId options = desktop.WaitForActiveWindow("^Export$", "the export options");
        desktop.Key("alt+c alt+r");  // Collected data, Reduced data
        desktop.ChooseInList(options, kExportTypeX, kExportTypeY, "End Return", "the export's file types");  // Text
        desktop.Key("Return");
    }
};

TEST_F(SampleReportsToFiles, AnExistingFileIsReplacedOnlyAfterYesAndEverySampleGetsItsReport)
{
    ProgramSession& desktop = Session();
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, "Meso A");
    AnalyseOnPort1ToItsEnd(desktop, main, "Meso A");
    const auto data = desktop.ProgramFolder() / "data";

    // The export's text file, then the sample's reports to the same name: asked first; Enter
    // (No, the default) keeps every byte of the export.
    ExportAsText(data / "Meso A.SMP");
    const auto text = data / "Meso A.TXT";
    desktop.WaitForFile(text, "the export written as text");
    desktop.WaitForNoWindow("^Export$", "the export options closed");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the export");
    const std::string exported = FileBytes(text);
    ReportsAsText((data / "Meso A.SMP").string(), "Meso A");
    WaitForQuestionInFront(desktop, main, "the replace question before the report overwrites Meso A.TXT");
    desktop.Screenshot("replace-question");
    desktop.Key("Return");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after No");
    EXPECT_EQ(FileBytes(text), exported) << "No keeps the export byte for byte";

    // Again, Yes: the report replaces it.
    ReportsAsText((data / "Meso A.SMP").string(), "Meso A");
    WaitForQuestionInFront(desktop, main, "the replace question again");
    desktop.Key("alt+y");
    desktop.WaitUntil([&] { return FileBytes(text) != exported && !FileBytes(text).empty(); },
                      "the report written after Yes");
    EXPECT_NE(ReadProgramText(text).find("BET"), std::string::npos) << "the report text replaced the export";

    // Six analysed samples typed into the file name field: six report files.
    const std::vector<std::string> names{"Meso B", "Meso C", "Meso D", "Meso E", "Meso F", "Meso G"};
    std::string typed;
    for (const std::string& name : names) {
        std::filesystem::copy_file(data / "Meso A.SMP", data / (name + ".SMP"));
        typed += "\"" + name + ".SMP\" ";
    }
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front before the six samples");
    ReportsAsText(typed, "");
    for (const std::string& name : names)
        desktop.WaitForFile(data / (name + ".TXT"), "the report file of " + name);
}

// Samples whose names hold dots, typed together: each report goes to its own file, without a
// question, and each file holds its own sample's report.
TEST_F(SampleReportsToFiles, SamplesWithDotsInTheirNamesEachGetTheirOwnReportFile)
{
    ProgramSession& desktop = Session();
    desktop.StartProgram();
    const WindowId main = desktop.WaitForMainWindow();
    const auto data = desktop.ProgramFolder() / "data";
    ASSERT_TRUE(std::filesystem::exists(WriteTheDemoSample(desktop)));
    const std::vector<std::string> names{"A 1.5", "A 1.6", "B77.3n", "B77.3e"};
    std::string typed;
    for (const std::string& name : names) {
        std::filesystem::copy_file(data / "Silica demo.SMP", data / (name + ".SMP"));
        typed += "\"" + name + ".SMP\" ";
    }
    ReportsAsText(typed, "");
    for (const std::string& name : names)
        desktop.WaitForFile(data / (name + ".TXT"), "the report file of " + name + ".SMP");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the reports, no question asked");
    desktop.Screenshot("dotted-names-written");
    EXPECT_EQ(desktop.ActiveWindow(), std::optional<WindowId>(main));
    for (const char* cut : {"A 1.TXT", "B77.TXT"})
        EXPECT_FALSE(std::filesystem::exists(data / cut)) << cut << ": a name cut at its first dot";
    for (const std::string& name : names) {
        // Each names its own sample's file (its folder shortened in the header when long).
        const std::string text = ReadProgramText(data / (name + ".TXT"));
        EXPECT_NE(text.find("/" + name + ".SMP"), std::string::npos) << name << ".TXT";
    }
}

}  // namespace VESTRA_TEST_FILE
