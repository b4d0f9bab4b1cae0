// The start-up's windows with real widgets: the progress dialog's texts, the board
// dialog following its list, and the address dialog's OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>
#include <cstring>
#include <memory>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/gui/InstConfigDialog.h"
#include "instrument/gui/ConfigBoardID.h"
#include "instrument/gui/StartupDialogs.h"
#include "instrument/startup/InstInitStartup.h"
#include "platform/gui/ControlInfo.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// Gives the start-up a fixed title and counts aborts; the end of the start-up is ignored.
class Reporter : public CCommInstInitBase {
public:
    void GetTitle(CStr& text) override { text = u"Unit 1"; }
    void StartupFinished(bool) override {}
    void Abort() override { ++aborts; }
    int aborts = 0;
};

// Lets a test hand raw bytes straight to the two handlers, with no analyser or link behind them.
class Startup : public CInstInitStartup {
public:
    using CInstInitStartup::CInstInitStartup;
    // A board record as message 16 brings it.
    void Board(const std::uint8_t* record) { OnBoardRecord(record); }
    void Identity(const std::uint8_t* identity) { OnIdentity(identity); }
};

CStr Text(QWidget* dialog, int id) {
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id) return CStr::FromUtf8(child->property("text").toString().toStdString());
    return u"<none>";
}

class StartupDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        GetProgramSettings().ClearSection(u"Unit 1");
        GetProgramSettings().WriteString(u"Unit 1", u"Serial", u"4850-3");
        // Built after the serial is written, so that the configuration finds it in the settings.
        config = std::make_shared<CInstConfigBase>(1, u"StartupDialogs", u"Unit %d", 4000);
        startup = std::make_unique<Startup>(nullptr, &reporter, config, nullptr);
    }
    void TearDown() override {
        // The start-up was given the address of the reporter, so it is destroyed here while the
        // reporter still exists.
        startup.reset();
        GetProgramSettings().ClearSection(u"Unit 1");
    }
    Reporter reporter;
    std::shared_ptr<CInstConfigBase> config;
    std::unique_ptr<Startup> startup;
};

TEST_F(StartupDialogsTest, ProgressDialogShowsTheLastIdentity) {
    InstallStartupDialogs();
    reporter.ShowStartupDialog(OpenStartupProgressDialog(reporter));
    ASSERT_TRUE(reporter.IsDialogShown());
    // The identity is 84 bytes: byte 0 holds the step, the boot text starts at 12, the application
    // text at 44 and two four-byte addresses at 76, which end the block (76 + 8 = 84).
    std::uint8_t identity[84] = {};
    std::strcpy(reinterpret_cast<char*>(identity + 12), "BootBlock 3.10");
    std::strcpy(reinterpret_cast<char*>(identity + 44), "Application 5.02");
    identity[0] = 3; // no further step
    startup->Identity(identity);
    QWidget* window = nullptr;
    // The progress window shown now (one of an earlier test may wait for its deletion).
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && Text(top, CCommInstInitDialog::kBootText) != CStr(u"<none>")) window = top;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window, 1016), CStr(u"BootBlock 3.10"));
    EXPECT_EQ(Text(window, 1032), CStr(u"Application 5.02"));
    reporter.ReleaseProgressDialog();
}

// The progress comes up by itself over a main window the user may be working in: a menu
// open there stays open, and the window does not take the keyboard.
TEST_F(StartupDialogsTest, ProgressDialogLeavesAnOpenMenuOpenAndTheKeyboardWhereItWas) {
    QWidget main;
    main.resize(400, 300);
    main.show();
    // The menu is a child of the main window but lives on the stack. Declared after it, the menu
    // is destroyed first and so leaves its parent's list before the parent deletes its children.
    QMenu menu(&main);
    menu.addAction(QStringLiteral("Method Wizard..."));
    // popup returns at once, unlike exec, so the menu is still open when the progress dialog comes
    // up.
    menu.popup(main.mapToGlobal(QPoint(10, 10)));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);

    reporter.ShowStartupDialog(OpenStartupProgressDialog(reporter));
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && Text(top, CCommInstInitDialog::kStatusText) != CStr(u"<none>")) window = top;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), &menu) << "the progress closed the open menu";
    EXPECT_TRUE(menu.isVisible());
    // A tool window with WA_ShowWithoutActivating is shown by Qt without being made the active
    // window, so the keyboard stays where it was.
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    menu.close();
    reporter.ReleaseProgressDialog();
}

TEST_F(StartupDialogsTest, BoardDialogFollowsTheList) {
    // The record has an 84-byte head followed by slots of 128 bytes. Sixteen slots end at 84 + 16
    // * 128 = 2132, which leaves 8 bytes of the 2140.
    std::uint8_t record[2140] = {};
    std::memcpy(record + 84 + 7, "ABCDEFGHIJKLMNO", 15);
    std::memcpy(record + 84 + 24, "4850", 4);
    std::memcpy(record + 84 + 28, "4850", 4);
    // Slot 15 starts at 84 + 1920 = 2004. The number at offset 24 is stored low byte first, so
    // 0x10 in byte 25 reads as 0x00001000 in control 1312; the 16 at offset 28 appears as 0x10 in
    // control 1314.
    std::uint8_t* slot15 = record + 84 + 128 * 15;
    slot15[25] = 0x10;
    slot15[28] = 16;
    startup->Board(record);
    CConfigBoardID dialog(nullptr, *startup, false);
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    dialog.SetModeless(false);
    QWidget* window = dialog.GetWnd();
    // Nothing has been selected yet, so these are the values of slot 0, whose 15-character text
    // was copied to offset 7.
    EXPECT_EQ(Text(window, 1307), CStr(u"ABCDEFGHIJKLMNO"));
    EXPECT_EQ(Text(window, 1213), CStr(2340u));
    EXPECT_EQ(Text(window, 1315), CStr(2341u));
    QComboBox* list = nullptr;
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        if (platform::ControlIdOf(combo) == CConfigBoardID::kListId) list = combo;
    ASSERT_NE(list, nullptr);
    // The list has an entry for each of the sixteen slots, although only slots 0 and 15 were
    // filled.
    ASSERT_EQ(list->count(), 16);
    // Changing the index in code emits the same signal as a choice by the user, so the dialog
    // refills its texts without a simulated click.
    list->setCurrentIndex(15);
    EXPECT_EQ(Text(window, 1213), CStr(2342u));
    EXPECT_EQ(Text(window, 1312), CStr(u"0x00001000"));
    EXPECT_EQ(Text(window, 1315), CStr(2343u));
    EXPECT_EQ(Text(window, 1314), CStr(u"0x10"));
    dialog.DestroyWindow();
}

TEST_F(StartupDialogsTest, AddressDialogWritesTheAddressAndSendsIt) {
    std::uint8_t identity[84] = {};
    const std::uint8_t addresses[8] = {10, 1, 2, 3, 10, 1, 2, 254};
    std::memcpy(identity + 76, addresses, 8);
    identity[0] = 3;
    identity[4] = 0;
    startup->Identity(identity);
    // Counted after the identity was handled, so that only messages queued by the dialog can raise
    // the number.
    const std::uint32_t queued = startup->GetQueuedCount();
    testgui::RunWhileModal([&] { EditAnalyserAddresses(*startup); return 0; }, [&](QWidget* modal) {
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
            if (platform::ControlIdOf(b) == CVXFormDialog::IDOK) b->click();
    });
    EXPECT_EQ(config->ReadSetting(u"TCPAddr", u""), CStr(u"10.1.2.3"));
    EXPECT_GT(startup->GetQueuedCount(), queued);
}

TEST_F(StartupDialogsTest, ConfigurationDialogGainsTheAddressAndButtons) {
    InstallStartupDialogs();
    // One round with an ordinary serial and one with a demo serial. The two buttons are shown in
    // both, but enabled only when the unit is not a demo. The serial must be written before the
    // unit is built from it.
    for (const char16_t* serial : {u"4850-3", u"DEMO7"}) {
        GetProgramSettings().WriteString(u"Unit 1", u"Serial", serial);
        auto unit = std::make_shared<CInstConfig4810>(1);
        Startup holder(nullptr, &reporter, unit, nullptr);
        // Control 502 takes the address, and 500 and 501 are the two buttons checked below.
        holder.SetControlIds(502, 500, 501);
        CInstConfigDialog dialog(nullptr, *unit);
        ASSERT_TRUE(dialog.CreateModeless(nullptr));
        dialog.SetModeless(false);
        const bool demo = unit->IsDemo();
        // No address has been stored for the unit since SetUp cleared its section, so the default
        // one is expected.
        EXPECT_EQ(Text(dialog.GetWnd(), 502), CStr(CInstInitStartup::kDefaultAddress));
        for (int id : {500, 501}) {
            QWidget* button = dialog.GetDlgItem(id);
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->isHidden());
            EXPECT_EQ(button->isEnabled(), !demo) << id;
        }
        dialog.DestroyWindow();
    }
    // The setting is static and would otherwise carry over into the configuration dialogs of later
    // tests.
    CInstInitStartup::SetConfigDialogParts(nullptr);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
