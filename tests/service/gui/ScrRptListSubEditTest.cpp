// The report list in an editor's dialog: the check list's entries, the buttons' enabling,
// moving, removing, Remove all's question, Edit with nothing selected, and copies of
// another list's reports.
#include "service/gui/ScrRptListSubEdit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/gui/ControlInfo.h"
#include "service/gui/ScrRptDataEdit.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "tests/service/summary/ScrSummaryFixture.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/ui/fields/lists/ListForm.h"

namespace VESTRA_TEST_FILE {

using namespace scr_summary;

namespace {

using Sub = CScrRptListSubEdit;

// Returns the base type so that Log and Data have one signature, which lets SetUp loop over
// pointers to them.
std::unique_ptr<CScrRpt> Log(const char16_t* name)
{
    auto log = std::make_unique<CScrRptLog>();
    log->name = CStr(name);
    return log;
}

// Presses the button of the dialog's control id.
void PressButton(QWidget* window, int id)
{
    for (auto* button : window->findChildren<QAbstractButton*>())
        if (platform::ControlIdOf(button) == id) {
            // The loop ends with the click, since that may close the dialog to which the remaining
            // pointers belong.
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << id;
}

std::unique_ptr<CScrRpt> Data(const char16_t* name)
{
    auto data = std::make_unique<CScrRptData>(kAnalyserKind);
    data->name = CStr(name);
    return data;
}

// Three reports, a log, a data report and another log, shown by a sub-editor on a bare form that
// has only the buttons and the list.
class ScrRptListSubEditTest : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        testgui::EnsureDialogFonts();
        for (auto* make : {&Log, &Data, &Log}) {
            // The name depends on the maker and on how full the list is: the first Log finds a
            // count of 0 and is named "Log", Data is named "Report", and the last Log finds 2 and
            // is named "Second log".
            std::unique_ptr<CScrRpt> report = make(make == &Data ? u"Report" : list.GetCount() ? u"Second log" : u"Log");
            list.InsertAt(report, list.GetCount());
        }
        // The controls come first, then the sub-editor, then InitFields, so that the fields find
        // their controls when they are set up.
        for (const int id : {Sub::kAddData, Sub::kAddLog, Sub::kEdit, Sub::kRemove, Sub::kRemoveAll, Sub::kMoveUp,
                             Sub::kMoveDown})
            listtest::AddControl(&view.dialog, "Button", id, 0, QRect(10, 10, 40, 14));
        listtest::AddControl(&view.dialog, "ListBox", CScrRptListField::kControlId,
                             res::style::LBS_NOTIFY | res::style::WS_TABSTOP, QRect(60, 10, 120, 80));
        sub = new Sub(&view, list, &directory);
        view.InitFields();
    }

    std::vector<std::u16string> Names() const
    {
        std::vector<std::u16string> names;
        for (std::uint16_t i = 0; i < list.GetCount(); ++i)
            names.push_back(list.GetAt(i)->GetName().Text());
        return names;
    }
    QListWidget* Widget() const { return qobject_cast<QListWidget*>(view.GetDlgItem(CScrRptListField::kControlId)); }
    bool Enabled(int id) const { return view.GetDlgItem(id)->isEnabled(); }
    // Goes through the field, and the buttons are expected to be up to date on return, without an
    // event loop running.
    void Select(int entry) { sub->GetListField()->SetCurSel(entry); }

    // The sub-editor changes this very list. Declared before view, it is destroyed after it.
    CScrRptList list{kAnalyserKind};
    listtest::FormView view;
    Sub* sub = nullptr;
    // Catches the message boxes and answers them, so that Remove all's question does not block the
    // test.
    selectortest::MessageLog messages;
};

}  // namespace

TEST_F(ScrRptListSubEditTest, EntriesEndWithAnEmptyLineAndCarryTheIncludeFlags)
{
    QListWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    // Three reports and the empty line.
    ASSERT_EQ(widget->count(), 4);
    EXPECT_EQ(widget->item(1)->text(), QString("Report"));
    EXPECT_EQ(widget->item(3)->text(), QString());
    // All bits set marks the line that stands for no report.
    EXPECT_EQ(sub->GetListField()->GetItemData(3), 0xFFFFFFFFu);
    EXPECT_TRUE(sub->GetListField()->IsItemChecked(0));
    list.GetAt(2)->SetEnabled(0);
    // The flag was changed in the report behind the field's back, so the list shows it only after
    // a reload.
    sub->GetListField()->Reload();
    EXPECT_FALSE(sub->GetListField()->IsItemChecked(2));
    Select(1);
    // Returns whether there was a check to toggle, and writes the change straight to the report.
    // The empty line gives false.
    EXPECT_TRUE(sub->GetListField()->ToggleCheck());
    EXPECT_FALSE(list.GetAt(1)->IsEnabled());
    Select(3);
    EXPECT_FALSE(sub->GetListField()->ToggleCheck());
}

TEST_F(ScrRptListSubEditTest, ButtonsFollowTheSelection)
{
    struct SCase {
        int entry;
        bool edit;
        bool remove;
    };
    // A log report has no editor; the empty line is no report.
    for (const SCase c : {SCase{0, false, true}, SCase{1, true, true}, SCase{3, false, false}}) {
        Select(c.entry);
        EXPECT_EQ(Enabled(Sub::kEdit), c.edit) << c.entry;
        EXPECT_EQ(Enabled(Sub::kRemove), c.remove) << c.entry;
    }
}

TEST_F(ScrRptListSubEditTest, MovingAndRemoving)
{
    Select(0);
    sub->OnMoveUp(nullptr);
    Select(2);
    sub->OnMoveDown(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Log", u"Report", u"Second log"}));
    sub->OnMoveUp(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Log", u"Second log", u"Report"}));
    EXPECT_EQ(sub->GetListField()->GetSelectedIndex(), 1);
    sub->OnMoveDown(nullptr);
    EXPECT_EQ(sub->GetListField()->GetSelectedIndex(), 2);
    sub->OnRemove(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Log", u"Report"}));
    EXPECT_TRUE(view.IsModified());

    // Answer 1 keeps the two reports, answer 0 removes them.
    messages.Answer([](const std::string&) { return 1; });
    sub->OnRemoveAll(nullptr);
    EXPECT_TRUE(messages.Showed(2388));
    // Yes throws the reports away: Enter keeps them.
    EXPECT_EQ(messages.All().back().style, CLogUIInterface::kNoDefault);
    EXPECT_EQ(list.GetCount(), 2u);
    messages.Answer([](const std::string&) { return 0; });
    sub->OnRemoveAll(nullptr);
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(Widget()->count(), 1);
}

TEST_F(ScrRptListSubEditTest, AddingAndCopies)
{
    // Edit on the empty line opens a new data report's dialog; its Cancel adds nothing.
    Select(3);
    {
        // Set up before OnEdit, which blocks until the dialog closes. The block ends its life
        // before the next steps.
        testgui::ModalSteps cancel([](QWidget* window) { PressButton(window, 2); });
        sub->OnEdit(nullptr);
    }
    EXPECT_EQ(list.GetCount(), 3u);
    // A log report needs no editor: added at the selected report's place.
    Select(1);
    sub->OnAddLog(nullptr);
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Log", u"Sample Log", u"Report", u"Second log"}));

    CScrRptList other(kAnalyserKind);
    for (const char16_t* name : {u"A", u"B"}) {
        std::unique_ptr<CScrRpt> report = Log(name);
        other.InsertAt(report, other.GetCount());
    }
    // Copies go in at the selected line; on the empty one they land at the end, in their own
    // order.
    Select(4);
    sub->InsertCopiesOf(other);
    EXPECT_EQ(Names(),
              (std::vector<std::u16string>{u"Log", u"Sample Log", u"Report", u"Second log", u"A", u"B"}));
    // The source still has both reports, so they were copied and not moved.
    EXPECT_EQ(other.GetCount(), 2u);
}

// The data report's dialog confirmed: the new report is added on the empty line's place,
// the end; editing a report keeps what its dialog confirmed.
TEST_F(ScrRptListSubEditTest, EditAddsAndEditsThroughTheReportsDialog)
{
    Select(3);
    {
        testgui::ModalSteps ok([](QWidget* window) { PressButton(window, 1); });
        sub->OnEdit(nullptr);
    }
    ASSERT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(list.GetAt(3)->GetKind(), CScrRpt::kData);
    EXPECT_EQ(list.GetAt(3)->GetName(), CStr(u"Report"));
    EXPECT_TRUE(view.IsModified());

    // A rename the dialog's Cancel drops, then one its OK keeps.
    const auto rename = [&](int button) {
        Select(1);
        // The add above set the flag. Cleared here, it tells whether this one edit changed
        // anything.
        view.SetModified(false);
        testgui::ModalSteps steps([button](QWidget* window) {
            QLineEdit* name = nullptr;
            for (auto* edit : window->findChildren<QLineEdit*>())
                if (platform::ControlIdOf(edit) == CScrRptDataEdit::kName)
                    name = edit;
            ASSERT_NE(name, nullptr);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, "Renamed");
            PressButton(window, button);
        });
        sub->OnEdit(nullptr);
    };
    // Cancel goes first, since its check needs the name "Report" that the OK run replaces.
    rename(2);
    EXPECT_EQ(list.GetAt(1)->GetName(), CStr(u"Report"));
    EXPECT_FALSE(view.IsModified());
    // The snapshot made for Cancel is dropped on both ways out.
    EXPECT_FALSE(list.GetAt(1)->HasSnapshot());
    rename(1);
    EXPECT_EQ(list.GetAt(1)->GetName(), CStr(u"Renamed"));
    EXPECT_TRUE(view.IsModified());
    EXPECT_FALSE(list.GetAt(1)->HasSnapshot());
}

}  // namespace VESTRA_TEST_FILE
