// The summary editor and the variable editor on their real dialogs: duplicate symbol
// names and formula errors keep the summary editor open with a modeless post, duplicate
// labels only warn; the lists' buttons and moves; the variable editor's checks; Cancel
// restoring the edited object.
#include "service/gui/ScrRptSummaryEdit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "platform/gui/ControlInfo.h"
#include "service/gui/NoviceRpt1DStatSubEditor.h"
#include "service/gui/ScrRptSummaryVarEdit.h"
#include "ui/fields/lists/VXFancyListField.h"
#include "tests/service/summary/ScrSummaryFixture.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/VXPostErrorDlg.h"

namespace VESTRA_TEST_FILE {

using namespace scr_summary;

namespace {

// A summary that passes the editor's checks: variables A and B and one sub-report whose formula
// uses both. Each test spoils a single part, so the complaint it sees comes from that part.
class ScrRptSummaryEditTest : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        summary.variables.push_back(Variable(u"A", kScr1DMean));
        summary.variables.push_back(Variable(u"B", kScr1DMaximum));
        summary.subReports.push_back(std::make_unique<CScrSummarySubRpt>(kAnalyserKind));
        summary.subReports[0]->formula = CStr(u"A+B");
    }

    // Serves both editors, which share the constructor's shape. press gets the editor itself and
    // must bring it to close, by an accepted OnOK or by OnCancel, because the modal loop runs
    // until then. The result is RunModal's answer.
    template <class Editor, class Object>
    bool Run(Object& object, const std::function<void(Editor&)>& press)
    {
        Editor editor(nullptr, object, &directory);
        return testgui::RunWhileModal([&] { return editor.RunModal(); }, [&](QWidget*) { press(editor); });
    }
    // An editor without a dialog counts as closed.
    static bool IsOpen(CVXFormDialog& editor) { return editor.GetDialog() && editor.GetDialog()->isVisible(); }
    // The symbols in the summary's own order, so that copies, moves and deletes are checked on the
    // model.
    std::vector<std::u16string> Symbols() const
    {
        std::vector<std::u16string> names;
        for (const auto& variable : summary.variables)
            names.push_back(variable->symbolName.Text());
        return names;
    }

    CScrRptSummary summary{kAnalyserKind};
    selectortest::MessageLog messages;
};

using Names = std::vector<std::u16string>;

}  // namespace

TEST_F(ScrRptSummaryEditTest, DuplicateSymbolsKeepItOpenWithAModelessPost)
{
    summary.variables[1]->symbolName = CStr(u"A");
    const bool ok = Run<CScrRptSummaryEdit>(summary, [&](CScrRptSummaryEdit& editor) {
        // Returns with the dialog still up when a check fails; the error window does not block, so
        // the test can read it right away.
        editor.OnOK();
        EXPECT_TRUE(IsOpen(editor));
        auto* post = dynamic_cast<CVXPostErrorDlg*>(editor.GetErrorPost());
        ASSERT_NE(post, nullptr);
        const std::string text = post->GetText().ToUtf8();
        const std::string heading = CStr(2680u).ToUtf8();
        EXPECT_NE(text.find(CStr(2679u).ToUtf8()), std::string::npos);
        // The heading is followed by one line for each variable concerned, so two variables named
        // A give two lines.
        EXPECT_NE(text.find(heading + "\r\nA\r\nA\r\n"), std::string::npos) << text;
        // OnOK was refused, so this is what ends the modal loop and makes the answer false.
        editor.OnCancel();
    });
    EXPECT_FALSE(ok);
}

TEST_F(ScrRptSummaryEditTest, FormulaErrorsKeepItOpen)
{
    // The multiplication lacks its right operand.
    summary.subReports[0]->formula = CStr(u"A*");
    Run<CScrRptSummaryEdit>(summary, [&](CScrRptSummaryEdit& editor) {
        editor.OnOK();
        EXPECT_TRUE(IsOpen(editor));
        auto* post = dynamic_cast<CVXPostErrorDlg*>(editor.GetErrorPost());
        ASSERT_NE(post, nullptr);
        // Find gives -1 when the text is not there.
        EXPECT_NE(post->GetText().Find(CStr(34803u)), -1);
        editor.OnCancel();
    });
}

TEST_F(ScrRptSummaryEditTest, DuplicateLabelsOnlyWarn)
{
    summary.variables[1]->label = CStr(u"A");
    bool warned = false;
    const bool ok = Run<CScrRptSummaryEdit>(summary, [&](CScrRptSummaryEdit& editor) {
        // Unlike the errors above, the warning is modal: OnOK waits inside it until these steps
        // close it, then goes on and closes the editor. They must therefore exist before the call.
        testgui::ModalSteps post([&](QWidget* modal) {
            warned = true;
            modal->close();
        });
        editor.OnOK();
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(warned);
}

TEST_F(ScrRptSummaryEditTest, ButtonsCopiesMovesAndCancel)
{
    // The summary's written form, so that the comparison after Cancel covers all that is stored
    // and not just the symbols.
    const std::string before = Written(summary);
    Run<CScrRptSummaryEdit>(summary, [&](CScrRptSummaryEdit& editor) {
        CScrSummaryListBox& variables = editor.List(0);
        EXPECT_EQ(variables.GetListField()->GetItemText(2), CStr());
        // Line 0 of two entries: down only.
        EXPECT_FALSE(editor.GetDlgItem(1528)->isEnabled());
        EXPECT_TRUE(editor.GetDlgItem(1530)->isEnabled());
        variables.GetListField()->SetCurSel(2);
        EXPECT_FALSE(editor.GetDlgItem(2278)->isEnabled());
        EXPECT_FALSE(editor.GetDlgItem(1530)->isEnabled());
        variables.GetListField()->SetCurSel(0);
        editor.OnCopy(nullptr);
        // The copy goes right after its original under a name of its own, as symbols must be
        // unique, and becomes the selected line.
        EXPECT_EQ(Symbols(), (Names{u"A", u"A-Copy1", u"B"}));
        EXPECT_EQ(variables.Selection(), 1);
        // List 0, one line down: the copy trades places with B and stays selected at 2.
        editor.Move(0, 1);
        EXPECT_EQ(Symbols(), (Names{u"A", u"B", u"A-Copy1"}));
        EXPECT_EQ(variables.Selection(), 2);
        // Already the last variable, so nothing moves; the empty line is not a place to move to.
        editor.Move(0, 1);
        EXPECT_EQ(Symbols(), (Names{u"A", u"B", u"A-Copy1"}));
        variables.GetListField()->SetCurSel(0);
        editor.Move(0, -1);
        editor.OnDelete(nullptr);
        EXPECT_EQ(Symbols(), (Names{u"B", u"A-Copy1"}));
        EXPECT_EQ(variables.Selection(), 0);
        editor.OnCancel();
    });
    // The copy, the moves and the delete were made on the summary itself, and Cancel undid them
    // all.
    EXPECT_EQ(Written(summary), before);
}

TEST_F(ScrRptSummaryEditTest, VariableEditorChecks)
{
    CScrRptSummaryVar& variable = *summary.variables[0];
    struct SCase {
        const char16_t* symbol;
        unsigned int message;
    };
    for (const SCase c : {SCase{u"", 34801}, SCase{u"a b", 34802}}) {
        variable.symbolName = CStr(c.symbol);
        // Forgets the earlier case's messages, so that Showed speaks for this one.
        messages.Clear();
        const bool ok = Run<CScrRptSummaryVarEdit>(variable, [&](CScrRptSummaryVarEdit& editor) {
            editor.OnOK();
            EXPECT_TRUE(IsOpen(editor));
            EXPECT_TRUE(messages.Showed(c.message)) << c.message;
            // Changed while the editor is open, so that Cancel has something to restore.
            variable.tableName = CStr(u"Changed");
            editor.OnCancel();
        });
        EXPECT_FALSE(ok);
        // The bad symbol was there before the editor opened, so Cancel brings it back as it was,
        // while the table name returns to "Continuous".
        EXPECT_EQ(variable.symbolName, CStr(c.symbol));
        EXPECT_EQ(variable.tableName, CStr(u"Continuous"));
    }
    variable.symbolName = CStr(u"Mean");
    variable.label.Empty();
    variable.tableName = CStr(u"Old");
    EXPECT_TRUE(Run<CScrRptSummaryVarEdit>(variable, [&](CScrRptSummaryVarEdit& editor) {
        // A table the directory lacks comes first and is selected.
        auto* tables = editor.GetDlgItem(1550);
        ASSERT_NE(tables, nullptr);
        editor.OnOK();
    }));
    // An empty label is filled from the symbol name on OK.
    EXPECT_EQ(variable.label, CStr(u"Mean"));
    // OK keeps a table name the directory lacks.
    EXPECT_EQ(variable.tableName, CStr(u"Old"));
}

namespace {

// Looks at every depth below the window, since the column fields sit in sub-editors; null when no
// control has the id.
QWidget* ControlOf(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id)
            return child;
    return nullptr;
}

}  // namespace

// The variable editor's column sub-editors: only the chosen family's fields are enabled,
// the window only for the largest change; OK stores the column and statistic chosen; a
// new table refills the columns.
TEST_F(ScrRptSummaryEditTest, VariableEditorColumnSubEditors)
{
    directory.Add(CStr(u"Other")).channels = {0};
    CScrRptSummaryVar& variable = *summary.variables[0];  // column 0 of "Continuous" {5, 0}
    CScrRptSummaryVarEdit editor(nullptr, variable, &directory);
    // The position in the table's list, not the channel number: channel 0 comes second in {5, 0}.
    // It is known before the dialog is shown.
    EXPECT_EQ(editor.GetEditor1D().GetColumnPosition(), 1);
    EXPECT_TRUE(testgui::RunWhileModal([&] { return editor.RunModal(); }, [&](QWidget* window) {
        auto* column = qobject_cast<QComboBox*>(ControlOf(window, 1570));
        auto* statistic = qobject_cast<QComboBox*>(ControlOf(window, 2297));
        QWidget* windowField = ControlOf(window, 1577);
        QWidget* x = ControlOf(window, 1571);
        ASSERT_TRUE(column && statistic && windowField && x);
        EXPECT_EQ(column->count(), 2);
        EXPECT_EQ(column->currentIndex(), 1);
        EXPECT_TRUE(column->isEnabled());
        EXPECT_FALSE(windowField->isEnabled());
        EXPECT_FALSE(x->isEnabled());
        // Chooses another family: its field x comes on and the one-dimensional column goes off.
        // The next click turns this round.
        qobject_cast<QAbstractButton*>(ControlOf(window, 2294))->click();
        EXPECT_TRUE(x->isEnabled());
        EXPECT_FALSE(column->isEnabled());
        qobject_cast<QAbstractButton*>(ControlOf(window, 2293))->click();
        EXPECT_TRUE(column->isEnabled());
        EXPECT_FALSE(x->isEnabled());
        // This statistic is the one that takes a window, so its field comes on.
        statistic->setCurrentIndex(6);
        EXPECT_TRUE(windowField->isEnabled());
        // Position 0 is channel 5, and it is the 5 that is stored below. The statistic is stored
        // as its index, 6.
        column->setCurrentIndex(0);
        qobject_cast<QAbstractButton*>(ControlOf(window, 1))->click();
    }));
    EXPECT_EQ(variable.choice1D.column, 5);
    EXPECT_EQ(variable.stat1D, 6);
    EXPECT_EQ(variable.family, CScrRptSummaryVar::kOneDimensional);

    // A new editor on the same variable, which now has column 5 of "Continuous".
    CScrRptSummaryVarEdit again(nullptr, variable, &directory);
    EXPECT_TRUE(testgui::RunWhileModal([&] { return again.RunModal(); }, [&](QWidget* window) {
        auto* tables = qobject_cast<QComboBox*>(ControlOf(window, 1550));
        ASSERT_NE(tables, nullptr);
        tables->setCurrentIndex(1);
        // "Other" has the single channel 0, so the old column 5 has no place there and OK stores
        // 0.
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(window, 1570))->count(), 1);
        qobject_cast<QAbstractButton*>(ControlOf(window, 1))->click();
    }));
    EXPECT_EQ(variable.tableName, CStr(u"Other"));
    EXPECT_EQ(variable.choice1D.column, 0);
}

}  // namespace VESTRA_TEST_FILE
