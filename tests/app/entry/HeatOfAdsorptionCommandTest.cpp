// The started program's "Heat of Adsorption..." command (1178) runs the heat-of-adsorption
// report editor modally: the user adds samples (through the file question's seam), appends
// a volume in the volume editor, saves and loads a settings file and cancels; the state file
// keeps what the editor wrote when its fields were built.
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/mainframe/MenuStates.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/grid/GridCtrl.h"
#include "sample/hoa/gui/HOAEditorIds.h"
#include "sample/hoa/gui/HOAFileChoice.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"
#include "tests/sample/hoa/gui/HOAEditorTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
using namespace hoa_editor;
using hoa_test::ClickIn;

// Read in binary so that line ends compare as they are stored. A file that cannot be opened gives
// an empty string, on which substr(0, n) still works, so the comparison fails without an
// exception.
std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Null if the window has no dialog template controls or no grid under that id; the caller asserts
// before using it.
platform::GridCtrl* Grid(QWidget* window)
{
    const platform::DialogTemplateInstance* controls = platform::DialogTemplateInstance::FromHost(window);
    return controls ? qobject_cast<platform::GridCtrl*>(controls->GetDlgItem(SampleGrid)) : nullptr;
}

class HeatOfAdsorptionCommandTest : public StartedProgramTest {
protected:
    HeatOfAdsorptionCommandTest() { Start(); }
    // The chooser is set through a free function and refers to the test's locals, so it must not
    // outlast the test.
    ~HeatOfAdsorptionCommandTest() override { SetHOAFileChooser(nullptr); }
};

TEST_F(HeatOfAdsorptionCommandTest, TheMenuCommandRunsTheEditorAsAUserDrivesIt)
{
    ASSERT_TRUE(started);
    EXPECT_TRUE(Frame()->GetMainMenu().HasHandler(kEventMenuCommand, menu_states::kHeatOfAdsorptionCommand));
    const std::filesystem::path folder = platform::ProgramFolder();
    const std::filesystem::path settings = folder / "user.HOA";
    // Adding samples is answered with b before a. Any other question gets the same settings file,
    // so the load reads what the save wrote.
    SetHOAFileChooser([&](EHOAFileChoice choice) {
        if (choice == EHOAFileChoice::AddSamples)
            return std::vector<CStr>{CStr::FromUtf8((folder / "b.SMP").string()),
                                     CStr::FromUtf8((folder / "a.SMP").string())};
        return std::vector<CStr>{CStr::FromUtf8(settings.string())};
    });
    bool ran = false;
    // The steps must be in place before the command is given, because the command returns only
    // when the modal editor has closed.
    testgui::ModalSteps editor([&](QWidget* window) {
        ran = true;
        const std::string state = Bytes(folder / "hoastate");
        EXPECT_EQ(state.substr(0, 11), "1\n0.0001\n0\n");
        ClickIn(window, AddSamplesButton);
        platform::GridCtrl* grid = Grid(window);
        ASSERT_NE(grid, nullptr);
        // Two samples make three rows: the grid has one row more than there are samples.
        EXPECT_EQ(grid->GetRowCount(), 3);
        {
            // The volume editor is modal inside the editor, so it needs steps of its own, set
            // before the click that opens it and ended with this block.
            testgui::ModalSteps volumes([&](QWidget* volumeWindow) {
                ClickIn(volumeWindow, AppendButton);
                ClickIn(volumeWindow, 1);
            });
            ClickIn(window, EditVolumesButton);
        }
        // The row numbers, name, temperature and two volumes.
        EXPECT_EQ(grid->GetColumnCount(), 5);
        ClickIn(window, SaveSettingsButton);
        // The state file began with one volume, 0.0001, and 0 samples. The appended volume makes
        // it two, 0.0001 and 0.0002, followed by the 2 samples.
        EXPECT_EQ(Bytes(settings).substr(0, 18), "2\n0.0001\n0.0002\n2\n");
        ClickIn(window, LoadSettingsButton);
        // Loading replaces the samples and does not add to them: otherwise there would be five
        // rows.
        EXPECT_EQ(grid->GetRowCount(), 3);
        EXPECT_EQ(Bytes(folder / "hoastate"), state) << "nothing but the fields' building wrote it";
        ClickIn(window, 2);  // Cancel
    });
    Command(menu_states::kHeatOfAdsorptionCommand);
    // Without this the test would pass if the editor never opened, since the checks above are made
    // inside its steps.
    EXPECT_TRUE(ran);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
