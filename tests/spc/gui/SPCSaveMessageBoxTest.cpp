// The write-back question of recalculating SPC reports, offscreen: OK writes, Cancel
// does not, and the ticked check 1023 stops the question whichever button closed the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "spc/gui/InstallSPCEditors.h"
#include "spc/report/SPCControl.h"
#include "tests/spc/report/SPCChartFixture.h"
#include "tests/spc/gui/SPCDialogSteps.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

using spc_gui_test::ClickIn;

// The settings file is opened afresh for each reading, so the text comes from the file and not
// from the report's own fields.
CStr Stored(const char16_t* key)
{
    CStr text;
    CIniFile(GetProgramSettingsFile()).GetString(CIniFile::Public, CStr(key), text, 16);
    return text;
}

// One answer to the question: whether check 1023 is ticked, the button that closes the box, the
// write-back flag the report must then have, and the texts the two settings must then hold.
struct SCase {
    bool tick;
    int button;
    std::uint16_t written;
    const char16_t* ask;
    const char16_t* write;
};

class SPCSaveMessageBoxTest : public ::testing::TestWithParam<SCase> {
protected:
    SPCSaveMessageBoxTest() { InstallSPCSaveQuestion(); }
    // The question handler and the setting outlive the test, so both are put back; otherwise a
    // ticked check would keep the question from appearing in a later test.
    ~SPCSaveMessageBoxTest() override
    {
        CSPCReport::SetWriteQuestion(nullptr);
        CIniFile(GetProgramSettingsFile()).WriteInt(CIniFile::Public, CStr(u"AskAboutSPCWrite"), 1);
    }
};

TEST_P(SPCSaveMessageBoxTest, TheAnswerAndTheCheckAreStored)
{
    const SCase& c = GetParam();
    CIniFile(GetProgramSettingsFile()).WriteInt(CIniFile::Public, CStr(u"AskAboutSPCWrite"), 1);
    CSPCControl control(nullptr, spc_chart_test::ListOf({spc_chart_test::kC}));
    // The report is set to recalculate, the case in which DecideWriteBack has something to ask.
    control.recalculate = 1;
    // DecideWriteBack returns nothing, so the lambda adds a 0 as the value for RunWhileModal; the
    // answer is read from the report instead.
    testgui::RunWhileModal([&] { control.DecideWriteBack(); return 0; }, [&](QWidget* window) {
        if (c.tick)
            ClickIn(window, 1023);
        ClickIn(window, c.button);
    });
    EXPECT_EQ(control.writeRecalculated, c.written);
    EXPECT_EQ(Stored(u"AskAboutSPCWrite"), CStr(c.ask));
    EXPECT_EQ(Stored(u"WriteSPCRecalc"), CStr(c.write));
}

// The two settings are independent. Ticking the check and pressing Cancel stores 0 for asking and
// 0 for writing, while the tick with OK stores 0 for asking but 1 for writing.
INSTANTIATE_TEST_SUITE_P(Answers, SPCSaveMessageBoxTest,
                         ::testing::Values(SCase{false, 1, 1, u"1", u"1"}, SCase{true, 1, 1, u"0", u"1"},
                                           SCase{false, 2, 0, u"1", u"0"}, SCase{true, 2, 0, u"0", u"0"}));

// Write replaces the values the sample files hold: Enter answers Don't Write.
TEST(SPCSaveMessageBoxEnterTest, EnterLeavesTheSampleFilesAsTheyAre)
{
    InstallSPCSaveQuestion();
    CIniFile(GetProgramSettingsFile()).WriteInt(CIniFile::Public, CStr(u"AskAboutSPCWrite"), 1);
    CSPCControl control(nullptr, spc_chart_test::ListOf({spc_chart_test::kC}));
    control.recalculate = 1;
    testgui::RunWhileModal([&] { control.DecideWriteBack(); return 0; }, [&](QWidget* window) {
        // The key goes to the widget that has the focus, as it would for a user, and to the box
        // itself if none has it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window, Qt::Key_Return);
    });
    EXPECT_EQ(control.writeRecalculated, 0);
    EXPECT_EQ(Stored(u"WriteSPCRecalc"), CStr(u"0"));
    // This test has no fixture to clean up after it, so it takes the question handler away itself.
    CSPCReport::SetWriteQuestion(nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
