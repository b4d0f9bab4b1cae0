// File > Sample Reports... of the demo's "Silica demo.SMP" to an XML document: every report
// element names its report (all were written as <reporttype name="">, so a reader told the
// summary from the BET block only by its content).
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/DemoSampleSteps.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

// Places in the "Report Destination" dialog, from its own top left.
constexpr int kFileTypeX = 358, kFileTypeY = 116;  // the file type of the file name
constexpr int kOkX = 309, kOkY = 156;              // OK

class SampleReportsAsXmlNameTheirReports : public AcceptanceTest {};

TEST_F(SampleReportsAsXmlNameTheirReports, EveryReportElementCarriesItsReportsName)
{
    ProgramSession& desktop = Session();
    desktop.StartProgram();
    desktop.WaitForMainWindow();
    // The demo sample the build folder's program finds (tools/run-demo makes it there).
    const auto data = desktop.ProgramFolder() / "data";
    ASSERT_TRUE(std::filesystem::exists(WriteTheDemoSample(desktop)));

    MenuCommandAfterDialogs(desktop, "alt+f", "p", "File > Sample Reports...");
    desktop.WaitForActiveWindow("^Print Sample Reports$", "the sample choice of File > Sample Reports...");
    EnterFileName(desktop, (data / "Silica demo.SMP").string());
    const WindowId destination = desktop.WaitForActiveWindow("^Report Destination$", "the report destination");
    desktop.Key("alt+f");  // File
    desktop.Key("alt+n ctrl+a");
    desktop.Type("Silica demo");
    // "XML Document", chosen by its letter: the list is enabled once File is chosen.
    desktop.ChooseInList(destination, kFileTypeX, kFileTypeY, "x Return", "the report file types");
    desktop.Screenshot("xml-chosen");
    desktop.ClickWhenEnabled(destination, kOkX, kOkY, "OK of the report destination");
    // The file is there once it is not empty and the main window is back in front.
    std::filesystem::path xml;
    desktop.WaitUntil(
        [&] {
            for (const char* extension : {".XML", ".xml"})
                if (const auto file = data / ("Silica demo" + std::string(extension));
                    std::filesystem::exists(file) && std::filesystem::file_size(file) > 0)
                    xml = file;
            return !xml.empty();
        },
        "the reports written as an XML document");
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the reports");

    const std::string text = ReadProgramText(xml);
    std::size_t reports = 0;
    for (std::size_t at = text.find("<reporttype"); at != std::string::npos; at = text.find("<reporttype", at + 1))
        ++reports;
    EXPECT_GE(reports, 10u) << text.substr(0, 400);
    EXPECT_EQ(text.find("<reporttype name=\"\""), std::string::npos) << "a report without its name";
    for (const char* name : {"Summary Report", "BET Surface Area - Tabular Report", "BET Surface Area - BET Plot"})
        EXPECT_NE(text.find("<reporttype name=\"" + std::string(name) + "\""), std::string::npos) << name;
}

}  // namespace VESTRA_TEST_FILE
