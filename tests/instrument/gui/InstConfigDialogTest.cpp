// The analyser's configuration dialog with real widgets: the service-mode port
// controls, the identity and transducer texts, and OK and Cancel reaching the holders.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/IniFile.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/config/InstConfigData.h"
#include "instrument/gui/InstConfigDialog.h"
#include "platform/gui/ControlInfo.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// Sets or clears one option flag for the length of a scope. The destructor always leaves the flag
// clear; it does not bring back the state found at construction.
class OptionGuard {
public:
    OptionGuard(int index, bool on) : m_index(index) { on ? SetOption(index) : ClearOption(index); }
    ~OptionGuard() { ClearOption(m_index); }

private:
    int m_index;
};

// Writes down each call the dialog makes as a word, so that a test can compare both the calls and
// their order. A null dialog is recorded as "add-null" and would therefore fail the comparison.
class Holder : public CInstConfigData {
public:
    using CInstConfigData::CInstConfigData;
    void AddToConfigDialog(CMessageFormDlg* dialog) override { calls.push_back(dialog ? "add" : "add-null"); }
    void CancelConfigDialog() override { calls.push_back("cancel"); }
    void ApplyConfigDialog() override { calls.push_back("apply"); }
    std::vector<std::string> calls;
};

class InstConfigDialogTest : public ::testing::Test {
protected:
    // Has to run before a test builds its configuration for unit 1: the identity test expects
    // serial 4850-3 in control 503. Clearing the section first removes whatever an earlier test
    // stored there.
    void SetUp() override
    {
        testgui::EnsureDialogFonts();
        GetProgramSettings().ClearSection(u"Unit 1");
        GetProgramSettings().WriteString(CStr(u"Unit 1"), CStr(u"Serial"), CStr(u"4850-3"));
    }
    void TearDown() override { GetProgramSettings().ClearSection(u"Unit 1"); }

    // Creates the window without entering a modal loop, so the test can go on to read the
    // controls. A test that gets true back closes the window with DestroyWindow before its local
    // dialog object goes out of scope.
    static bool Open(CInstConfigDialog& dialog)
    {
        if (!dialog.CreateModeless(nullptr))
            return false;
        dialog.SetModeless(false);  // the test owns the object
        return true;
    }
    static CStr Text(CInstConfigDialog& dialog, int id)
    {
        QWidget* widget = dialog.GetDlgItem(id);
        if (!widget)
            return u"<none>";
        const QVariant text = widget->property("text");
        return CStr::FromUtf8(text.toString().toStdString());
    }
};

}  // namespace

TEST_F(InstConfigDialogTest, PortControlsInServiceModeFollowThePortCount)
{
    // The enabled array follows the order of kPortControls. Where shown is false the test never
    // reads it, so the values of the last case have no effect.
    struct Case { bool service; int ports; bool shown; bool enabled[4]; };
    const Case cases[] = {
        {true, 4, true, {true, true, false, false}},  // 630 and 632 enabled, 631 and 633 disabled
        {true, 6, true, {true, true, true, true}},
        {true, 2, true, {false, false, false, false}},
        {false, 6, false, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        // The guards are declared before the configuration and the dialog, so both are built with
        // the flags already set and are destroyed before the flags are cleared.
        OptionGuard service(kServiceModeOption, c.service);
        OptionGuard ports(CInstConfig4810::kPortCountOption, true);
        CInstConfig4810 config(1);
        config.SetNumPorts(static_cast<std::uint8_t>(c.ports));
        CInstConfigDialog dialog(nullptr, config);
        ASSERT_TRUE(Open(dialog));
        // With flag 17 the 1 Torr transducer's text and label are hidden.
        EXPECT_TRUE(dialog.GetDlgItem(515)->isHidden());
        EXPECT_TRUE(dialog.GetDlgItem(15259)->isHidden());
        for (int position = 0; position < 4; ++position) {
            QWidget* control = dialog.GetDlgItem(CInstConfigDialog::kPortControls[position]);
            ASSERT_NE(control, nullptr);
            // isHidden reports the control's own state, whereas isVisible would also depend on its
            // parent windows being shown.
            EXPECT_EQ(!control->isHidden(), c.shown) << c.ports << " " << position;
            if (c.shown) {
                EXPECT_EQ(control->isEnabled(), c.enabled[position]) << c.ports << " " << position;
            }
        }
        dialog.DestroyWindow();
    }
}

TEST_F(InstConfigDialogTest, IdentityTransducersAndTheLowRangeText)
{
    OptionGuard ports(CInstConfig4810::kPortCountOption, false);
    CInstConfig4810 config(1);
    // The versions and the transducer are set before the dialog opens, because the texts are read
    // straight after opening.
    config.SetVersions(u"B1.2", u"F3.4");
    config.SetHas10Torr(true);
    CInstConfigDialog dialog(nullptr, config);
    ASSERT_TRUE(Open(dialog));
    EXPECT_EQ(Text(dialog, 503), CStr(u"4850-3"));
    EXPECT_EQ(Text(dialog, 505), CStr(u"B1.2"));
    EXPECT_EQ(Text(dialog, 506), CStr(u"F3.4"));
    EXPECT_EQ(Text(dialog, 513), CStr(1480u));
    EXPECT_EQ(Text(dialog, 514), CStr(1481u));
    // Controls 514 and 515 carry the same text here. With the port count option off, 515 and its
    // label 15259 stay shown, the opposite of the port test.
    EXPECT_EQ(Text(dialog, 515), CStr(1481u));
    EXPECT_FALSE(dialog.GetDlgItem(515)->isHidden());
    EXPECT_FALSE(dialog.GetDlgItem(15259)->isHidden());
    // Six ports without a low-pressure transducer.
    EXPECT_EQ(Text(dialog, 634), CStr(30082u));
    EXPECT_EQ(CStr::FromUtf8(dialog.GetWnd()->windowTitle().toStdString()),
              CStr(LoadFormat(30002) % config.GetTitle()));
    dialog.DestroyWindow();
}

TEST_F(InstConfigDialogTest, ConfigureAppliesOrRevertsTheHoldersEdits)
{
    auto config = std::make_shared<CInstConfig4810>(1);
    Holder holder(config);
    holder.Attach();
    // One holder serves both rounds and its list is not emptied in between: OK adds "add" and
    // "apply", then Cancel adds "add" and "cancel".
    for (const int button : {CVXFormDialog::IDOK, CVXFormDialog::IDCANCEL}) {
        // EditAnalyserConfiguration blocks until its dialog closes, so the click has to come from
        // the second function, which runs while the dialog is open.
        testgui::RunWhileModal([&] { EditAnalyserConfiguration(*config); return 0; }, [&](QWidget*) {
            auto* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (platform::ControlIdOf(b) == button) b->click();
        });
    }
    EXPECT_EQ(holder.calls, (std::vector<std::string>{"add", "apply", "add", "cancel"}));
}

}  // namespace VESTRA_TEST_FILE
