// The summary sub-report editor on its real dialog: required names, formula errors that
// keep it open, and Cancel restoring the sub-report.
#include "service/gui/ScrSummarySubRptEdit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "service/summary/ScrSummarySubRpt.h"
#include "tests/service/summary/ScrSummaryFixture.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

using namespace scr_summary;

namespace {

class ScrSummarySubRptEditTest : public SummaryTest {
protected:
    // The base fixture is set up first. Variable A is what the formula "A*2" refers to, so the
    // sub-report starts with a formula that can be resolved.
    void SetUp() override
    {
        SummaryTest::SetUp();
        variables.push_back(Variable(u"A", kScr1DMean));
        sub.formula = CStr(u"A*2");
    }

    // Runs the editor; press runs inside its modal loop and must end it.
    bool Run(const std::function<void(CScrSummarySubRptEdit&)>& press)
    {
        // The editor works on sub itself, so a test can look at or change the sub-report while the
        // editor is open.
        CScrSummarySubRptEdit editor(nullptr, sub, variables, &directory);
        return testgui::RunWhileModal([&] { return editor.RunModal(); }, [&](QWidget*) { press(editor); });
    }
    // The dialog pointer is tested first, as there may be no dialog to ask.
    static bool IsOpen(CScrSummarySubRptEdit& editor) { return editor.GetDialog() && editor.GetDialog()->isVisible(); }

    ScrSummaryVarList variables;
    CScrSummarySubRpt sub{kAnalyserKind};
    selectortest::MessageLog messages;
};

}  // namespace

TEST_F(ScrSummarySubRptEditTest, RequiredNamesAndFormulaErrorsKeepItOpen)
{
    struct SCase {
        const char16_t* title;
        const char16_t* resultName;
        const char16_t* formula;
        unsigned int message;
    };
    // Each case breaks one thing: no title, no result name, a formula that stops after its
    // operator, and one that uses Q, which is not among the variables. Both formula errors bring
    // up the same message, 34803.
    for (const SCase c : {SCase{u"", u"R", u"A", 2678}, SCase{u"T", u"", u"A", 2676}, SCase{u"T", u"R", u"A*", 34803},
                          SCase{u"T", u"R", u"Q+1", 34803}}) {
        sub.title = CStr(c.title);
        sub.resultName = CStr(c.resultName);
        sub.formula = CStr(c.formula);
        // Messages of an earlier case must not count, above all because the last two cases expect
        // the same number.
        messages.Clear();
        const bool ok = Run([&](CScrSummarySubRptEdit& editor) {
            editor.OnOK();
            EXPECT_TRUE(IsOpen(editor)) << c.message;
            EXPECT_TRUE(messages.Showed(c.message)) << c.message;
            // OnOK has left the editor open, so Cancel is needed to end the modal loop; it also
            // makes the run return false.
            editor.OnCancel();
        });
        EXPECT_FALSE(ok);
    }
    // Cancel has given back the faulty values of the last case, so valid ones are set before the
    // run that should succeed.
    sub.title = CStr(u"T");
    sub.resultName = CStr(u"R");
    sub.formula = CStr(u"A*2");
    messages.Clear();
    EXPECT_TRUE(Run([](CScrSummarySubRptEdit& editor) { editor.OnOK(); }));
    EXPECT_TRUE(messages.All().empty());
}

TEST_F(ScrSummarySubRptEditTest, CancelRestoresTheSubReport)
{
    sub.title = CStr(u"Leak");
    // Only bound 2 is ticked, so its field 2320 must be open while 2314, belonging to an unticked
    // bound, stays closed.
    sub.boundOn[2] = 1;
    sub.bounds[2] = 20;
    const std::string before = Written(sub);
    const bool ok = Run([&](CScrSummarySubRptEdit& editor) {
        auto* title = qobject_cast<QLineEdit*>(editor.GetDlgItem(2307));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QString("Leak"));
        // The bound fields follow their check box.
        EXPECT_TRUE(editor.GetDlgItem(2320)->isEnabled());
        EXPECT_FALSE(editor.GetDlgItem(2314)->isEnabled());
        // These changes go straight into the sub-report and not through the controls, so Cancel
        // can undo them only by restoring its saved copy.
        sub.title = CStr(u"Changed");
        sub.bounds[2] = 3;
        editor.OnCancel();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Written(sub), before);
    EXPECT_FALSE(sub.HasSnapshot());
}

}  // namespace VESTRA_TEST_FILE
