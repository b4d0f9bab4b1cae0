/*
 * Drives the graph defaults dialog with real clicks while it runs modally, first alone and then
 * through the CDefaults command that opens it. The first test compares the values handed back with
 * those put in; the second checks that Cancel changes nothing and that OK changes both the values
 * in use and the settings file.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <fstream>

#include "app/defaults/Defaults.h"
#include "app/defaults/GraphDefaultsDlg.h"
#include "platform/ProgramFolder.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {
// Null when the id is missing or its control is not a button.
QAbstractButton* Button(CGraphDefaultsDlg& dialog, int id) {
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

QAbstractButton* ButtonNamed(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == text) return button;
    return nullptr;
}
}  // namespace

TEST(GraphDefaultsDlg, ShowsTheValuesAndHandsBackTheChangesOnOK) {
    CGraphDefaultsDlg dialog(nullptr, {1, 0, 0, 0, 0, 0, 1, 1}, true, false);
    ASSERT_TRUE(testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        const auto& ids = CGraphDefaultsDlg::GridControlIds();
        EXPECT_TRUE(Button(dialog, ids[0])->isChecked());
        EXPECT_FALSE(Button(dialog, ids[1])->isChecked());
        EXPECT_TRUE(Button(dialog, 1115)->isChecked());  // major lines dotted
        EXPECT_TRUE(Button(dialog, 1116)->isChecked());  // minor lines solid
        // Clearing flag 0 and setting flag 3 turns 1 0 0 0 0 0 1 1 into 0 0 0 1 0 0 1 1, and 1117
        // makes the minor lines dotted. The click on 1 closes the dialog, which lets RunModal
        // return.
        Button(dialog, ids[0])->click();
        Button(dialog, ids[3])->click();
        Button(dialog, 1117)->click();
        Button(dialog, 1)->click();
    }));
    EXPECT_EQ(dialog.GetGrid(), (std::array<bool, 8>{0, 0, 0, 1, 0, 0, 1, 1}));
    EXPECT_TRUE(dialog.GetMajorStyle());
    EXPECT_TRUE(dialog.GetMinorStyle());
}

TEST(GraphDefaultsDlg, TheCommandSavesOnlyWhatTheUserAccepted) {
    TempFolder folder;
    const auto saved = platform::ProgramFolder();
    platform::SetProgramFolder(folder.Path(), "vestra");
    std::ofstream(folder / "vestra.INI") << "[private]\nGridMode=3\n";
    {
        CDefaults defaults;
        const auto command = [&] { return defaults.OnGraphCommand(kEditGraphDefaultsCommand); };
        // The command returns 1 after Cancel as well as OK, so the flags have to show which it
        // was.
        EXPECT_EQ(testgui::RunWhileModal(command, [](QWidget* window) { ButtonNamed(window, "Cancel")->click(); }), 1);
        EXPECT_EQ(defaults.GetGridFlags(), (std::array<bool, 8>{1, 0, 1, 0, 1, 0, 1, 0}));

        EXPECT_EQ(testgui::RunWhileModal(command,
                                         [](QWidget* window) {
                                             // Both axes have a box with this text, so the loop
                                             // does not stop at the first match; flags 3 and 7
                                             // change together.
                                             for (auto* box : window->findChildren<QAbstractButton*>())
                                                 if (box->text() == "Linear: minor lines") box->click();
                                             ButtonNamed(window, "OK")->click();
                                         }),
                  1);
        EXPECT_EQ(defaults.GetGridFlags(), (std::array<bool, 8>{1, 0, 1, 1, 1, 0, 1, 1}));
    }
    // A second object has only the file to read from, which proves that the values were saved.
    CDefaults again;
    EXPECT_EQ(again.GetGridFlags(), (std::array<bool, 8>{1, 0, 1, 1, 1, 0, 1, 1}));
    platform::SetProgramFolder(saved, "vestra");
}

}  // namespace VESTRA_TEST_FILE
