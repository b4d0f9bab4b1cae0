// The program's display goes under it (a logout, a lost remote display): the program with its
// demo unit running (its windows, the manual control schematic among them, built) loses its X
// server. It ends by itself with Qt's exit status 1 and nothing else: no crash dump in its
// "Log" folder, no sanitizer report in its output (a build with the address sanitizer reports
// any code run on what the exit already destroyed), and the files it keeps are whole: the
// unit's store still a data file with its diagnostics, the message log whole UTF-16 lines.
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/acceptance/support/AcceptanceTest.h"
#include "tests/acceptance/support/ProgramFiles.h"

namespace VESTRA_TEST_FILE {
using namespace acceptance;

class DisplayLostEndsCleanly : public AcceptanceTest {};

TEST_F(DisplayLostEndsCleanly, TheProgramEndsWithoutRunningOnWhatItsExitDestroyed)
{
    ProgramSession& desktop = Session();
    desktop.StartWithTheStatusWindowMaximized();
    const std::filesystem::path store = desktop.ProgramFolder() / "Hardware" / "DEMO4850.sst";
    desktop.WaitUntil([&] { return FileBytes(store).find("SUBSET1616") != std::string::npos; },
                      "the unit's store holding its diagnostics");

    desktop.EndDisplay();
    EXPECT_EQ(desktop.WaitForProgramExit("the program ending after its display went"), 1);

    const std::string output = FileBytes(desktop.ProgramLog());
    EXPECT_NE(output.find("X11 connection broke"), std::string::npos) << output;
    EXPECT_EQ(output.find("AddressSanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error:"), std::string::npos) << output;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(desktop.ProgramFolder() / "Log", noFolder))
        EXPECT_NE(entry.path().extension(), ".dmp") << entry.path();
    const std::string kept = FileBytes(store);
    EXPECT_EQ(kept.find("SUBSET101"), 32u);
    EXPECT_NE(kept.find("SUBSET1616"), std::string::npos);
    EXPECT_EQ(FileBytes(desktop.ProgramFolder() / "vestra.LOG").size() % 2, 0u);
}

}  // namespace VESTRA_TEST_FILE
