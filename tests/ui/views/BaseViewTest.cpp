/*
 * Checks how a view manages its fields: the order of the list, attaching and loading, the search
 * for the focus, mnemonics, sub-editors and the log of controls too narrow for their text.
 * TestBaseView owns a real dialog whose widgets are either made by hand and given an id, or built
 * from a template. A test adds fields by control id and then calls InitFields, which pairs them
 * with the widgets of the same id; focus and values can be checked only after that. The size tests
 * also use process-wide settings and a log file, which their fixture resets before and after.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/ui/support/TestFields.h"
#include "ui/views/FieldSizeLog.h"
#include "ui/views/SubEditor.h"
#include "ui/views/VXBaseView.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using testui::ButtonField;
using testui::NumberField;

// A view over a dialog; a template may be built into it.
class TestBaseView : public CVXBaseView {
public:
    // The template id is the number that the size log prints, as in "Dialog 77"; Build takes its
    // template separately.
    explicit TestBaseView(int templateId = 77) : CVXBaseView(templateId) { dialog.resize(300, 200); }
    // Has to happen in this destructor: the dialog member is destroyed before the base class
    // destructor runs, and the fields would by then be tied to widgets that are gone.
    ~TestBaseView() override { UnsubclassFields(); }

    bool Build(const testgui::TestTemplate& t) {
        instance = platform::BuildDialogTemplate(t.dialog, &dialog);
        return instance != nullptr;
    }
    // A null result plays a view whose window does not exist yet or no longer, while the dialog
    // itself stays alive.
    QWidget* GetWnd() const override { return hasWindow ? const_cast<QDialog*>(&dialog) : nullptr; }
    // Counts calls with true only. The base call must stay, or IsModified would not follow.
    void SetModified(bool value) override {
        CVXBaseView::SetModified(value);
        if (value) ++modifiedCalls;
    }

    QDialog dialog;
    // Declared after the dialog, so it is destroyed before the dialog that its controls were built
    // into.
    std::unique_ptr<platform::DialogTemplateInstance> instance;
    bool hasWindow = true;
    int modifiedCalls = 0;
};

// A field of a given id that never has a control: for the list's order.
class PlainField : public CVXField {
public:
    using CVXField::CVXField;
};

// Gives the control ids in list order, so that one comparison checks both the content and the
// order.
std::vector<int> Ids(const CVXBaseView& view) {
    std::vector<int> ids;
    for (int i = 0; i < view.GetFieldCount(); ++i) ids.push_back(view.GetField(i)->GetControlId());
    return ids;
}

class BaseViewTest : public ::testing::Test {
protected:
    void SetUp() override { testgui::EnsureDialogFonts(); }
};

TEST_F(BaseViewTest, AddFieldRefusesDuplicateIdsAndKeepsTheLastTabStopLast) {
    TestBaseView view;
    // When the result is true the view has taken over the raw pointer, so the test does not delete
    // it.
    EXPECT_TRUE(view.AddField(new PlainField(CVXBaseView::kFirstTabStopId)));
    EXPECT_TRUE(view.AddField(new PlainField(10)));
    EXPECT_TRUE(view.AddField(new PlainField(CVXBaseView::kLastTabStopId)));
    EXPECT_TRUE(view.AddField(new PlainField(11)));  // before 2141

    // Held by a unique_ptr because the view will refuse it; the same object is offered a second
    // time to InsertField below.
    auto duplicate = std::make_unique<PlainField>(10);
    EXPECT_FALSE(view.AddField(duplicate.get()));  // stays the caller's
    // This overload returns the field instead of a bool, so a refusal shows as null.
    EXPECT_EQ(view.AddField(std::make_unique<PlainField>(11)), nullptr);

    // Both -1 and the current count mean the end of the list, which is still in front of 2141.
    EXPECT_TRUE(view.InsertField(new PlainField(12), -1));
    EXPECT_TRUE(view.InsertField(new PlainField(13), view.GetFieldCount()));
    EXPECT_TRUE(view.InsertField(new PlainField(14), 1));
    EXPECT_FALSE(view.InsertField(duplicate.get(), 0));
    // Before the inserts the list is 2140, 10, 11, 2141. Then 12 and 13 go in ahead of 2141, and
    // 14 at index 1 pushes 10 and those after it back by one, which leaves 12 at index 4.
    EXPECT_EQ(Ids(view), (std::vector<int>{2140, 14, 10, 11, 12, 13, 2141}));
    EXPECT_EQ(view.FindField(12), view.GetField(4));
    EXPECT_EQ(view.FindField(99), nullptr);
}

TEST_F(BaseViewTest, InitFieldsLoadsQuietlyAndSkipsFieldsWithoutControls) {
    TestBaseView view;
    int value = 42, other = 7;
    auto* edit = new QLineEdit(&view.dialog);
    platform::SetControlInfo(edit, 101, platform::ControlClass::Edit, WS_TABSTOP);
    auto* field = view.AddField(std::make_unique<NumberField>(101, &value));
    auto* missing = view.AddField(std::make_unique<NumberField>(102, &other));  // no control 102
    int events = 0;
    struct Counter {
        int* count;
        int Count(zEvent*) { return ++*count; }
    } counter{&events};
    // Both events are watched because loading puts text into the edit, and a NumberField with its
    // events on would answer that with a text change event.
    field->AddTextChangedHandler(&counter, &Counter::Count, 0);
    field->AddCommitHandler(&counter, &Counter::Count, 0);

    // Without a window the call fails and attaches nothing, and it can be repeated once the window
    // is there.
    view.hasWindow = false;
    EXPECT_FALSE(view.InitFields());
    EXPECT_EQ(field->GetWindow(), nullptr);

    view.hasWindow = true;
    // True although field 102 finds no control: a missing control is passed over and does not fail
    // the call.
    EXPECT_TRUE(view.InitFields());
    EXPECT_EQ(field->GetWindow(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
    EXPECT_EQ(missing->GetWindow(), nullptr);
    EXPECT_TRUE(field->AreEventsEnabled());  // switched back on after loading
    EXPECT_FALSE(view.IsModified());
    // Stricter than the check above, as it would also notice a flag that was set during loading
    // and cleared again.
    EXPECT_EQ(view.modifiedCalls, 0);
    EXPECT_EQ(events, 0);

    // A second pass loads nothing again; LoadFields reloads everything.
    value = 5;
    // The edit keeps 42 although the value is now 5, so a repeated call does not overwrite text
    // already on the screen.
    view.InitFields();
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
    view.LoadFields();
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
}

TEST_F(BaseViewTest, ActiveErrorsCountOnlyEnabledFields) {
    TestBaseView view;
    auto* a = view.AddField(std::make_unique<PlainField>(1));
    // The field has no control, so the view's answer here rests on the state kept in the field
    // itself.
    a->Enable(true);
    EXPECT_FALSE(view.HasActiveError());
    a->SetErrorState(false, CVXField::kErrorRange, false);
    EXPECT_TRUE(view.HasActiveError());
    // Nothing corrects the error; disabling the field is enough to take it out of the view's
    // answer.
    a->Disable();
    EXPECT_FALSE(view.HasActiveError());
}

TEST_F(BaseViewTest, FocusWithoutTabStopsUsesTheFieldOrder) {
    TestBaseView view;
    auto* first = new QLineEdit(&view.dialog);
    auto* second = new QLineEdit(&view.dialog);
    platform::SetControlInfo(first, 1, platform::ControlClass::Edit, WS_TABSTOP);
    platform::SetControlInfo(second, 2, platform::ControlClass::Edit, WS_TABSTOP);
    // The fields keep pointers to these numbers and read them when they load.
    int a = 1, b = 2;
    auto* fa = view.AddField(std::make_unique<NumberField>(1, &a));
    auto* fb = view.AddField(std::make_unique<NumberField>(2, &b));
    view.InitFields();
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // checks below depend on this.
    ASSERT_TRUE(testgui::ShowActive(&view.dialog));

    // One or two fields: no first focusable field, the window takes the focus.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    EXPECT_EQ(view.GetCurrentField(), nullptr);
    EXPECT_EQ(view.FirstFocusField(), nullptr);
    // The two searches differ with so few fields: the last one still finds the second field while
    // the first one finds none.
    EXPECT_EQ(view.LastFocusField(), fb);
    view.FocusCurrentField();
    EXPECT_EQ(view.GetCurrentField(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &view.dialog);

    // A set first field is taken; a current field with the focus keeps it.
    view.SetFirstField(fa);
    view.FocusCurrentField();
    EXPECT_EQ(view.GetCurrentField(), fa);
    EXPECT_EQ(QApplication::focusWidget(), first);
    view.FocusCurrentField();
    EXPECT_EQ(QApplication::focusWidget(), first);

    // With a third field the first active one in list order is found.
    fa->Disable();
    auto* third = new QLineEdit(&view.dialog);
    platform::SetControlInfo(third, 3, platform::ControlClass::Edit, WS_TABSTOP);
    int c = 3;
    view.AddField(std::make_unique<NumberField>(3, &c));
    // Needed again to give the third field its edit; the two attached earlier are not loaded anew.
    view.InitFields();
    EXPECT_EQ(view.FirstFocusField(), fb);
}

TEST_F(BaseViewTest, TabStopFieldsAreSkippedByTheFocusSearch) {
    testgui::TestTemplate t(200, 100);
    // The one-unit buttons 2140 and 2141 stand at the two ends of the tab order, around the three
    // edits.
    t.Add("Button", 2140, u"", {0, 0, 1, 1}, WS_TABSTOP)
        .Add("Edit", 20, u"", {10, 10, 60, 14}, WS_TABSTOP | WS_BORDER)
        .Add("Edit", 21, u"", {10, 30, 60, 14}, WS_TABSTOP | WS_BORDER)
        .Add("Edit", 22, u"", {10, 50, 60, 14}, WS_TABSTOP | WS_BORDER)
        .Add("Button", 2141, u"", {0, 0, 1, 1}, WS_TABSTOP);
    TestBaseView view;
    ASSERT_TRUE(view.Build(t));
    int v20 = 0, v21 = 0, v22 = 0;
    view.AddField(std::make_unique<ButtonField>(2140));
    view.AddField(std::make_unique<ButtonField>(2141));
    // Listed in another order than the tab order: the tab order decides.
    view.AddField(std::make_unique<NumberField>(21, &v21));
    auto* f20 = view.AddField(std::make_unique<NumberField>(20, &v20));
    auto* f22 = view.AddField(std::make_unique<NumberField>(22, &v22));
    // The number fields were added after 2141 and still stand before it.
    EXPECT_EQ(Ids(view), (std::vector<int>{2140, 21, 20, 22, 2141}));
    view.InitFields();
    ASSERT_TRUE(testgui::ShowActive(&view.dialog));

    // The list would give 21 as the first edit, the tab order 20, 21, 22 gives 20. The buttons at
    // both ends are tab stops too, but neither is returned.
    EXPECT_EQ(view.FirstFocusField(), f20);
    EXPECT_EQ(view.LastFocusField(), f22);
}

TEST_F(BaseViewTest, MnemonicsMatchWithoutRegardToCase) {
    testgui::TestTemplate t(200, 100);
    t.Add("Static", 30, u"&Name", {5, 5, 40, 8}, SS_LEFT)
        .Add("Edit", 31, u"", {50, 5, 60, 14}, WS_TABSTOP | WS_BORDER)
        .Add("Button", 32, u"&File", {5, 30, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
    TestBaseView view;
    ASSERT_TRUE(view.Build(t));
    ASSERT_TRUE(testgui::ShowActive(&view.dialog));

    // A static text takes no focus itself, so its mnemonic goes on to the control after it, the
    // edit 31.
    EXPECT_TRUE(view.ProcessMnemonic(QLatin1Char('n')));
    EXPECT_EQ(platform::ControlIdOf(QApplication::focusWidget()), 31);
    EXPECT_TRUE(view.ProcessMnemonic(QLatin1Char('f')));
    EXPECT_EQ(platform::ControlIdOf(QApplication::focusWidget()), 32);
    EXPECT_FALSE(view.ProcessMnemonic(QLatin1Char('x')));
    view.instance->GetDlgItem(32)->setEnabled(false);
    // The letter would match "&File" in either case, so the refusal comes from the disabled
    // button.
    EXPECT_FALSE(view.ProcessMnemonic(QLatin1Char('F')));
    // The letter n worked above; only the missing window makes it fail now.
    view.hasWindow = false;
    EXPECT_FALSE(view.ProcessMnemonic(QLatin1Char('n')));
}

// Sub-editors: registered once, their fields go to the view, they leave the view
// when deleted first and are deleted by the view otherwise.
class CountingSubEditor : public CSubEditor {
public:
    // The counter lives outside the object, because it is read after the editor has been
    // destroyed.
    CountingSubEditor(CVXBaseView* owner, int* deleted) : CSubEditor(owner), m_deleted(deleted) {}
    ~CountingSubEditor() override { ++*m_deleted; }
    void Reload() override { ++reloads; }
    int reloads = 0;

private:
    int* m_deleted;
};

TEST_F(BaseViewTest, SubEditorsGroupFieldsOfTheView) {
    int deleted = 0;
    {
        TestBaseView view;
        // The constructor already registers the editor with the view, which is why the explicit
        // AddSubEditor below is a repeat and the count stays at two.
        auto* kept = new CountingSubEditor(&view, &deleted);
        auto* gone = new CountingSubEditor(&view, &deleted);
        view.AddSubEditor(kept);  // once only
        EXPECT_EQ(view.GetSubEditors().size(), 2u);

        auto* a = new PlainField(1);
        // A field added through an editor is entered in the view as well, so both can find it by
        // its id and both refuse a second one with that id.
        EXPECT_TRUE(kept->AddField(a));
        auto duplicate = std::make_unique<PlainField>(1);
        EXPECT_FALSE(kept->AddField(duplicate.get()));
        EXPECT_EQ(kept->GetFields().size(), 1u);
        EXPECT_EQ(view.FindField(1), a);
        EXPECT_EQ(kept->FindField(1), a);

        a->Enable(true);
        kept->DisableAll();
        EXPECT_FALSE(a->IsEnabled());
        // The field is disabled at this point and the editor still reports its error, unlike the
        // view's HasActiveError, which leaves disabled fields out.
        a->SetErrorState(false, CVXField::kErrorEmpty, false);
        EXPECT_TRUE(kept->HasError());
        EXPECT_FALSE(gone->HasError());

        view.LoadFields();
        EXPECT_EQ(kept->reloads, 1);

        // Deleting it takes it off the view's list, so the view does not delete it a second time.
        // The counter goes to 1 here and to 2 when the view is destroyed at the end of the block.
        delete gone;
        EXPECT_EQ(view.GetSubEditors().size(), 1u);
        EXPECT_EQ(deleted, 1);
    }
    EXPECT_EQ(deleted, 2);
}

// The field-size check and its log.
class FieldSizeCheckTest : public BaseViewTest {
protected:
    void SetUp() override {
        BaseViewTest::SetUp();
        GetProgramSettings().WriteInt(CIniFile::Private, CStr(u"LogDlgSizeError"), 1);
        // The log is one object for the whole process, so it is reset once the setting is written
        // and starts afresh under the new value.
        CFieldSizeLog::Instance().Reset();
        logFile = std::filesystem::path(GetProgramSettings().GetDirectory().ToUtf8()) / "FieldSizes.txt";
        // A file left from an earlier run would break the checks that no log exists. Removing a
        // missing file is not an error.
        std::filesystem::remove(logFile);
    }
    void TearDown() override {
        GetProgramSettings().WriteInt(CIniFile::Private, CStr(u"LogDlgSizeError"), 0);
        CFieldSizeLog::Instance().Reset();
        std::filesystem::remove(logFile);
    }
    // Gives an empty string when the file does not exist, so it can be used in failure messages
    // without a check.
    std::string Log() const {
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path logFile;
};

TEST_F(FieldSizeCheckTest, AControlExactlyWideEnoughIsNotLoggedOnePixelLessIs) {
    testgui::TestTemplate t(200, 100);
    t.Add("Static", 5, u"&Sample weight", {5, 5, 100, 8}, SS_LEFT)
        .Add("Button", 6, u"Apply", {5, 20, 100, 14}, BS_PUSHBUTTON | WS_TABSTOP);
    TestBaseView view(77);
    ASSERT_TRUE(view.Build(t));
    QWidget* label = view.instance->GetDlgItem(5);
    QWidget* button = view.instance->GetDlgItem(6);

    // The static needs its text (without "&") and 2 pixels, the button 18.
    auto fit = [](QWidget* control, const QString& text, int extra) {
        const int need = QFontMetrics(control->font()).horizontalAdvance(text) + extra;
        // The text has only the contents area, so the frame is added back on: with a need of 80
        // and a frame of 2 the control becomes 82 wide.
        const int frame = control->width() - control->contentsRect().width();
        control->resize(need + frame, control->height());
        return need;
    };
    const int labelNeed = fit(label, QStringLiteral("Sample weight"), 2);
    const int buttonNeed = fit(button, QStringLiteral("Apply"), 18);
    view.CheckAllControlSizes();
    EXPECT_FALSE(std::filesystem::exists(logFile)) << Log();

    // Taking one pixel from the exact fit leaves need minus 1 available, which is the number
    // expected in the log.
    label->resize(label->width() - 1, label->height());
    button->resize(button->width() - 1, button->height());
    view.CheckAllControlSizes();
    const std::string log = Log();
    // A search backwards from position 0 can match only at the very start, so this checks that the
    // log opens with the ruled line and the start mark.
    EXPECT_EQ(log.rfind("---------------------------------------------------------------------\nStart:", 0), 0u) << log;
    // The two blanks before "avail" and the one before the line end belong to the log's format and
    // must match exactly.
    EXPECT_NE(log.find("Dialog 77: Control 5: need " + std::to_string(labelNeed) + "  avail " +
                       std::to_string(labelNeed - 1) + " \n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Dialog 77: Control 6: need " + std::to_string(buttonNeed) + "  avail " +
                       std::to_string(buttonNeed - 1) + " \n"),
              std::string::npos)
        << log;
}

TEST_F(FieldSizeCheckTest, NothingIsLoggedWhileTheSettingIsOff) {
    // Turns off what SetUp turned on, and resets the log afterwards in the same order as there.
    GetProgramSettings().WriteInt(CIniFile::Private, CStr(u"LogDlgSizeError"), 0);
    CFieldSizeLog::Instance().Reset();
    testgui::TestTemplate t(200, 100);
    // The room of 10 dialog units is far too narrow for this text, so only the setting can keep
    // the file from appearing.
    t.Add("Static", 5, u"A much longer text than the room", {5, 5, 10, 8}, SS_LEFT);
    TestBaseView view;
    ASSERT_TRUE(view.Build(t));
    view.CheckAllControlSizes();
    EXPECT_FALSE(std::filesystem::exists(logFile));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
