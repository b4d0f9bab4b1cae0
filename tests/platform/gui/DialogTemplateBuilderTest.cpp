/*
 * Checks how a dialog template, given as class names, ids, styles and rectangles in dialog units,
 * turns into live Qt widgets that behave like a Windows dialog. The tests fill a TestTemplate,
 * build it onto a host widget and then query the returned instance by control id, for geometry,
 * settings, tab order, mnemonics, radio groups and the size limits of a shown window. Tests that
 * send Tab or Alt keys first show and activate the window, because those keys go to the focused
 * widget. The host has to outlive the instance built on it, so it is declared first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>

#include "platform/gui/ControlFactory.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/UpDownControl.h"
#include "platform/gui/WindowText.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;
using platform::BuildDialogTemplate;
using platform::DialogTemplateInstance;
using testgui::TestTemplate;

// Class-specific styles share the same low bits, so a value has meaning only together with its
// control class: 0x0004 is LVS_SINGLESEL on a list view and UDS_ALIGNRIGHT on an up-down control.
constexpr std::uint32_t LVS_REPORT = 0x0001;
constexpr std::uint32_t LVS_SINGLESEL = 0x0004;
constexpr std::uint32_t UDS_SETBUDDYINT = 0x0002;
constexpr std::uint32_t UDS_ALIGNRIGHT = 0x0004;
constexpr std::uint32_t UDS_AUTOBUDDY = 0x0010;
constexpr std::uint32_t UDS_ARROWKEYS = 0x0020;

// Gives each test a fresh host dialog and makes sure the dialog fonts are there before anything is
// measured. The host is a fixture member while the instance is a local of the test body, so the
// instance is destroyed first.
class DialogTemplateBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { testgui::EnsureDialogFonts(); }

    // Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed build
    // therefore returns null with its message logged, and callers must assert on the result before
    // using it.
    std::unique_ptr<DialogTemplateInstance> Build(const TestTemplate& t) {
        QString error;
        auto instance = BuildDialogTemplate(t.dialog, &dialog, &error);
        EXPECT_TRUE(instance) << error.toStdString();
        return instance;
    }

    // Reads the application-wide focus, which Qt reports only for an active window, so a test
    // calls testgui::ShowActive before relying on it.
    int FocusedId() const { return platform::ControlIdOf(QApplication::focusWidget()); }

    QDialog dialog;
};

TEST_F(DialogTemplateBuilderTest, BuildsEachStandardClassAtItsPixelRectangle) {
    // One control per class or button kind, with ids 10 to 22. The two Edit entries differ in
    // ES_MULTILINE, which decides between a QLineEdit and a QPlainTextEdit, and the four Button
    // entries differ only in their type bits and flags.
    TestTemplate t(230, 160, u"All controls");
    t.Add("Static", 10, u"Label", {7, 7, 50, 8}, SS_LEFT)
        .Add("Edit", 11, u"", {60, 5, 60, 14}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL)
        .Add("Edit", 12, u"", {7, 24, 113, 30}, WS_BORDER | WS_TABSTOP | ES_MULTILINE | WS_VSCROLL)
        .Add("Button", 13, u"Push", {7, 58, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP)
        .Add("Button", 14, u"Check", {60, 58, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP)
        .Add("Button", 15, u"Radio", {60, 70, 60, 10}, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP)
        .Add("Button", 16, u"Group", {125, 5, 98, 40}, BS_GROUPBOX)
        .Add("ComboBox", 17, u"", {125, 50, 98, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
        .Add("ListBox", 18, u"", {7, 85, 60, 40}, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP)
        .Add("ScrollBar", 19, u"", {215, 70, 8, 50}, SBS_VERT)
        .Add("SysListView32", 20, u"", {70, 85, 80, 40}, LVS_REPORT | WS_BORDER | WS_TABSTOP)
        .Add("msctls_updown32", 21, u"", {155, 85, 10, 14}, 0)
        .Add("SysTabControl32", 22, u"", {155, 102, 60, 40}, WS_TABSTOP);
    auto instance = Build(t);
    ASSERT_TRUE(instance);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("All controls"));
    EXPECT_EQ(dialog.size(), QSize(instance->BaseUnits().ToPixelsX(230), instance->BaseUnits().ToPixelsY(160)));
    // QFontInfo reports the font Qt really resolved, not the one requested, so a missing or
    // substituted font size shows up here.
    EXPECT_EQ(QFontInfo(dialog.font()).pixelSize(), 11);
    // The instance can be found again from its host widget alone.
    EXPECT_EQ(DialogTemplateInstance::FromHost(&dialog), instance.get());

    const struct {
        int id;
        const char* qtClass;
    } expected[] = {{10, "QLabel"},      {11, "QLineEdit"},   {12, "QPlainTextEdit"}, {13, "QPushButton"},
                    {14, "QCheckBox"},   {15, "QRadioButton"}, {16, "QGroupBox"},     {17, "QComboBox"},
                    {18, "QListWidget"}, {19, "QScrollBar"},  {20, "QTreeWidget"},   {21, "platform::UpDownControl"},
                    {22, "QTabWidget"}};
    for (const auto& [id, qtClass] : expected) {
        QWidget* widget = instance->GetDlgItem(id);
        ASSERT_NE(widget, nullptr) << id;
        // inherits() also accepts subclasses, so the builder may use its own types derived from
        // these Qt classes.
        EXPECT_TRUE(widget->inherits(qtClass)) << id << " is a " << widget->metaObject()->className();
        EXPECT_EQ(platform::ControlIdOf(widget), id);
        // The template's rectangle is in dialog units; mapping it through the instance uses the
        // same base units as the build and gives the pixel rectangle to compare with.
        const QRect rect = instance->MapDialogRect(t.dialog.FindControl(id)->rect);
        if (id == 17) {
            // The closed combo box takes its own height; the template's height is its list's.
            EXPECT_EQ(widget->geometry().topLeft(), rect.topLeft());
            EXPECT_EQ(widget->width(), rect.width());
            EXPECT_EQ(widget->height(), widget->sizeHint().height());
            EXPECT_GE(static_cast<QComboBox*>(widget)->maxVisibleItems(), 1);
        } else {
            EXPECT_EQ(widget->geometry(), rect) << id;
        }
    }
    // Ids 10 to 22 make 13 controls, so none was dropped and no helper widget is counted as a
    // control.
    EXPECT_EQ(instance->Controls().size(), 13u);
    EXPECT_EQ(instance->GetDlgItem(999), nullptr);
}

TEST_F(DialogTemplateBuilderTest, StylesBecomeWidgetSettings) {
    TestTemplate t(200, 120);
    t.Add("Static", 30, u"Right", {7, 7, 50, 8}, SS_RIGHT)
        .Add("Static", 31, u"Centre", {7, 17, 50, 8}, SS_CENTER)
        .Add("Static", 32, u"", {7, 27, 50, 2}, SS_ETCHEDHORZ)
        .Add("Edit", 33, u"secret", {60, 5, 60, 14}, WS_BORDER | ES_PASSWORD | ES_RIGHT | WS_TABSTOP)
        .Add("Edit", 34, u"fixed", {60, 22, 60, 14}, ES_READONLY | WS_TABSTOP)
        .Add("Edit", 35, u"a\r\nb", {60, 40, 60, 30}, WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL)
        .Add("Button", 1, u"OK", {7, 90, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP)
        .Add("Button", 36, u"Off", {60, 90, 50, 14}, BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP)
        .Add("ListBox", 37, u"", {125, 5, 60, 40}, LBS_NOTIFY | LBS_EXTENDEDSEL | WS_TABSTOP)
        .Add("SysListView32", 38, u"", {125, 50, 60, 30}, LVS_REPORT | LVS_SINGLESEL)
        .Add("ComboBox", 39, u"typed", {125, 85, 60, 40}, CBS_DROPDOWN | WS_TABSTOP)
        .Add("Button", 40, u"Hidden", {7, 105, 50, 10}, BS_PUSHBUTTON);
    // Control 40 was added last, so back() is the one that loses WS_VISIBLE. The list is then
    // assigned to the template again, and both steps must come before the build, which reads the
    // styles.
    t.controls.back().style.value &= ~WS_VISIBLE;
    t.dialog.controls = t.controls;
    auto instance = Build(t);
    ASSERT_TRUE(instance);

    EXPECT_TRUE(static_cast<QLabel*>(instance->GetDlgItem(30))->alignment() & Qt::AlignRight);
    EXPECT_TRUE(static_cast<QLabel*>(instance->GetDlgItem(31))->alignment() & Qt::AlignHCenter);
    // Centred text also wraps at words, which the alignment check alone would not show.
    EXPECT_TRUE(static_cast<QLabel*>(instance->GetDlgItem(31))->wordWrap());
    EXPECT_EQ(static_cast<QFrame*>(instance->GetDlgItem(32))->frameShape(), QFrame::HLine);
    auto* password = static_cast<QLineEdit*>(instance->GetDlgItem(33));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(password->alignment() & Qt::AlignRight);
    EXPECT_EQ(password->text(), QStringLiteral("secret"));
    auto* fixed = static_cast<QLineEdit*>(instance->GetDlgItem(34));
    EXPECT_TRUE(fixed->isReadOnly());
    EXPECT_FALSE(fixed->hasFrame()) << "no WS_BORDER, no frame";
    auto* multi = static_cast<QPlainTextEdit*>(instance->GetDlgItem(35));
    // Qt keeps a bare \n between lines, so the template's "a\r\nb" is held as "a\nb";
    // GetWindowText puts the \r back for callers that expect Windows text.
    EXPECT_EQ(multi->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(platform::GetWindowText(multi), QStringLiteral("a\r\nb")) << "Windows line ends back out";
    // ES_AUTOHSCROLL on a multi-line edit means long lines scroll sideways instead of wrapping.
    EXPECT_EQ(multi->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(static_cast<QPushButton*>(instance->GetDlgItem(1))->isDefault());
    EXPECT_FALSE(instance->GetDlgItem(36)->isEnabled());
    EXPECT_EQ(static_cast<QListWidget*>(instance->GetDlgItem(37))->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(static_cast<QTreeWidget*>(instance->GetDlgItem(38))->selectionMode(), QAbstractItemView::SingleSelection);
    // Without WS_TABSTOP the list can still be focused with the mouse, but Tab passes it by.
    EXPECT_EQ(instance->GetDlgItem(38)->focusPolicy(), Qt::ClickFocus) << "no WS_TABSTOP";
    auto* combo = static_cast<QComboBox*>(instance->GetDlgItem(39));
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), QStringLiteral("typed"));
    // The dialog is not shown in this test, so isVisible() would be false for every control;
    // isHidden() is true only for a widget hidden explicitly.
    EXPECT_TRUE(instance->GetDlgItem(40)->isHidden());
    EXPECT_EQ(instance->GetDlgItem(30)->focusPolicy(), Qt::NoFocus);
}

// A dialog for the keyboard: a labelled edit, a group of radio buttons, boxes and buttons.
struct KeyboardTemplate : TestTemplate {
    // The order of the entries matters as much as their styles. WS_GROUP on 110, 112 and 120
    // splits the radio buttons into 110 with 111 and 112 with 113. The label and the group box
    // stand right before the control their mnemonic leads to. 123 is disabled so that Tab has
    // something to skip, and "&Check" and "&Cancel" share a letter on purpose.
    KeyboardTemplate() : TestTemplate(200, 140) {
        Add("Static", -1, u"&Name:", {7, 9, 40, 8}, SS_LEFT | WS_GROUP)
            .Add("Edit", 100, u"", {50, 7, 80, 14}, WS_BORDER | WS_TABSTOP)
            .Add("Static", 99, u"&Literal", {7, 27, 40, 8}, SS_LEFT | SS_NOPREFIX | WS_GROUP)
            .Add("Button", -1, u"&Units", {7, 40, 90, 40}, BS_GROUPBOX)
            .Add("Button", 110, u"mmol", {14, 52, 60, 10}, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP)
            .Add("Button", 111, u"cm3", {14, 64, 60, 10}, BS_AUTORADIOBUTTON | WS_TABSTOP)
            .Add("Button", 112, u"K", {110, 52, 40, 10}, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP)
            .Add("Button", 113, u"C", {110, 64, 40, 10}, BS_AUTORADIOBUTTON | WS_TABSTOP)
            .Add("Button", 120, u"&Check", {7, 85, 60, 10}, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP)
            .Add("Button", 121, u"Three", {7, 97, 60, 10}, BS_AUTO3STATE | WS_TABSTOP)
            .Add("Button", 122, u"Manual", {70, 97, 60, 10}, BS_CHECKBOX | WS_TABSTOP)
            .Add("Button", 123, u"Off", {70, 85, 60, 10}, BS_AUTOCHECKBOX | WS_DISABLED | WS_TABSTOP)
            .Add("Button", 1, u"&OK", {40, 118, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP)
            .Add("Button", 2, u"&Cancel", {95, 118, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP);
    }
};

TEST_F(DialogTemplateBuilderTest, TabWalksTheTemplatesTabStopsAndEntersARadioGroupAtItsCheckedButton) {
    KeyboardTemplate t;
    auto instance = Build(t);
    ASSERT_TRUE(instance);
    ASSERT_TRUE(testgui::ShowActive(&dialog));

    // This list is the plain template order of everything with WS_TABSTOP. It still holds the
    // disabled 123 and unchecked radio buttons; leaving those out is done while moving, as the key
    // walk below shows.
    std::vector<int> templateStops;
    for (QWidget* widget : instance->TemplateTabStops()) templateStops.push_back(platform::ControlIdOf(widget));
    EXPECT_EQ(templateStops, (std::vector<int>{100, 110, 111, 112, 113, 120, 121, 122, 123, 1, 2}));

    // 111 is the second button of its group and 112 the first of the other, so the walk shows that
    // the checked button decides where Tab enters, not the position in the group.
    static_cast<QAbstractButton*>(instance->GetDlgItem(111))->click();
    static_cast<QAbstractButton*>(instance->GetDlgItem(112))->click();
    instance->GetDlgItem(100)->setFocus();
    std::vector<int> visited{FocusedId()};
    // Seven Tabs from 100 give eight entries with the start: 100, 111, 112, 120, 121, 122, 1 and
    // 2.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(FocusedId());
    }
    // The disabled box is skipped; each radio group is entered at its checked button.
    EXPECT_EQ(visited, (std::vector<int>{100, 111, 112, 120, 121, 122, 1, 2}));

    EXPECT_EQ(platform::ControlIdOf(instance->GetNextTabItem(instance->GetDlgItem(2))), 100) << "wraps round";
    // With true as the second argument the search runs backwards, so the first stop leads round to
    // the last.
    EXPECT_EQ(platform::ControlIdOf(instance->GetNextTabItem(instance->GetDlgItem(100), true)), 2);
    // Null as the starting control means the search begins at the first stop.
    EXPECT_EQ(platform::ControlIdOf(instance->GetNextTabItem(nullptr)), 100);
}

TEST_F(DialogTemplateBuilderTest, RadioGroupsFollowWsGroupAndBoxesTheirButtonType) {
    KeyboardTemplate t;
    auto instance = Build(t);
    ASSERT_TRUE(instance);
    auto button = [&](int id) { return static_cast<QAbstractButton*>(instance->GetDlgItem(id)); };

    // Checks a button in each group; if all four buttons formed one exclusive set, the click on
    // 112 would clear 110.
    button(110)->click();
    button(112)->click();
    EXPECT_TRUE(button(110)->isChecked()) << "another group leaves this one alone";
    button(111)->click();
    EXPECT_FALSE(button(110)->isChecked());
    EXPECT_TRUE(button(111)->isChecked());
    button(111)->click();
    EXPECT_TRUE(button(111)->isChecked()) << "clicking the checked radio button keeps it";

    button(120)->click();
    EXPECT_TRUE(button(120)->isChecked());
    // Qt's own tristate box steps from unchecked to partially checked to checked. The Windows
    // order expected below is checked, partially checked, unchecked, so a plain QCheckBox with
    // tristate switched on would fail.
    auto* three = static_cast<QCheckBox*>(button(121));
    std::vector<Qt::CheckState> states;
    for (int i = 0; i < 3; ++i) {
        three->click();
        states.push_back(three->checkState());
    }
    EXPECT_EQ(states, (std::vector<Qt::CheckState>{Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked}));
    // The click still has to be reported once, since the program reacts to it by setting the state
    // itself.
    QSignalSpy manualClicks(button(122), &QAbstractButton::clicked);
    button(122)->click();
    EXPECT_EQ(manualClicks.count(), 1);
    EXPECT_FALSE(button(122)->isChecked()) << "a plain check box leaves its state to the program";

    // The arguments are the first id, the last id and the one to check; the others in the range
    // are cleared.
    instance->CheckRadioButton(110, 111, 110);
    EXPECT_TRUE(button(110)->isChecked());
    EXPECT_FALSE(button(111)->isChecked());
    // Id 0 lies outside 110 to 111, so nothing in the range ends up checked. A Qt exclusive group
    // normally holds on to its checked button, so clearing the last one takes more than an
    // ordinary uncheck.
    instance->CheckRadioButton(110, 111, 0);
    EXPECT_FALSE(button(110)->isChecked()) << "the program may uncheck the whole group";
}

TEST_F(DialogTemplateBuilderTest, MnemonicsMoveTheFocusOrClickAsWindowsDoes) {
    KeyboardTemplate t;
    auto instance = Build(t);
    ASSERT_TRUE(instance);
    ASSERT_TRUE(testgui::ShowActive(&dialog));
    // The focus starts at 121, beyond both targets of the first two letters, so a mnemonic that
    // did nothing could not pass by chance.
    instance->GetDlgItem(121)->setFocus();
    QSignalSpy okClicks(static_cast<QAbstractButton*>(instance->GetDlgItem(1)), &QAbstractButton::clicked);

    // The label itself cannot take the focus, so Alt+N moves on to the edit that follows it in the
    // template.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), 100) << "a label's mnemonic goes to the next tab stop";

    // Neither radio group has a checked button yet, so the group box leads to the first button of
    // the group, 110.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), 110) << "a group box's mnemonic as well";

    // Only OK carries the letter O, so the button is clicked as well as focused. A letter shared
    // by several controls just moves the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(okClicks.count(), 1);
    EXPECT_EQ(FocusedId(), 1);

    // "&Check" and "&Cancel" share C: the focus steps between them, nothing is clicked.
    QSignalSpy checkClicks(static_cast<QAbstractButton*>(instance->GetDlgItem(120)), &QAbstractButton::clicked);
    // The focus is on OK (1) at this point. The first Alt+C goes to 120 and not to Cancel,
    // although Cancel directly follows OK in the template; the second goes on to Cancel (2).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), 120);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), 2);
    EXPECT_EQ(checkClicks.count(), 0);

    // A label without prefix processing shows its "&" and has no mnemonic.
    auto* literal = static_cast<QLabel*>(instance->GetDlgItem(99));
    EXPECT_EQ(literal->text(), QStringLiteral("&Literal"));
    // The instance is asked directly, and false says that no control claimed the letter, so a
    // caller can pass it on.
    EXPECT_FALSE(instance->ProcessMnemonic(QChar(u'L')));
    // A label with one shows it underlined and keeps its text as written.
    auto* name = instance->Controls().front();
    EXPECT_EQ(platform::GetWindowText(name), QStringLiteral("&Name:"));
    // The widget's own text is rich text with the letter underlined, so code that wants the
    // caption as written has to use GetWindowText.
    EXPECT_TRUE(static_cast<QLabel*>(name)->text().contains(QStringLiteral("<u>N</u>")));
    // Buttons keep their caption but take no Qt shortcut of their own.
    EXPECT_TRUE(static_cast<QAbstractButton*>(instance->GetDlgItem(1))->shortcut().isEmpty());
}

// A form inside a window with a menu bar (a document window of the main frame) wins its own
// letters while it has the keyboard, as a dialog does: Alt+F chooses the form's "&factor"
// rather than opening File; a letter no control of the form shows still opens its menu.
TEST_F(DialogTemplateBuilderTest, AFormInsideAWindowWithAMenuBarWinsItsLetters) {
    // The frame is declared before the instance and owns the host through setCentralWidget, so the
    // form's instance goes away before the widgets under it.
    QMainWindow frame;
    auto* file = frame.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    auto* help = frame.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));
    auto* host = new QWidget;
    frame.setCentralWidget(host);
    TestTemplate t(200, 60);
    t.Add("Button", 130, u"Use the nonideality &factor", {7, 7, 150, 10}, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP)
        .Add("Static", -1, u"&Name:", {7, 25, 40, 8}, SS_LEFT | WS_GROUP)
        .Add("Edit", 131, u"", {50, 23, 80, 14}, WS_BORDER | WS_TABSTOP);
    QString error;
    // The fixture's Build always uses its own dialog as host, so a form in another window calls
    // the builder directly.
    auto instance = BuildDialogTemplate(t.dialog, host, &error);
    ASSERT_TRUE(instance) << error.toStdString();
    ASSERT_TRUE(testgui::ShowActive(&frame));
    auto* factor = static_cast<QAbstractButton*>(instance->GetDlgItem(130));
    // The keyboard starts in the edit, inside the form but away from the radio button, so Alt+F
    // has to both move the focus and check the button.
    instance->GetDlgItem(131)->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(factor->isChecked()) << "Alt+F is the form's \"&factor\" while the form has the keyboard";
    EXPECT_EQ(QApplication::focusWidget(), factor);
    // No active action means the File menu did not react to the same key press as well.
    EXPECT_EQ(frame.menuBar()->activeAction(), nullptr);

    // H is a mnemonic of Help and of nothing in the form, so the key has to get through to the
    // menu bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(frame.menuBar()->activeAction(), help->menuAction()) << "a letter the form does not show opens its menu";
    // The letter opened a popup; closing it and clearing the active item leaves no menu open when
    // the frame is destroyed.
    help->hide();
    frame.menuBar()->setActiveAction(nullptr);
}

TEST_F(DialogTemplateBuilderTest, ProgramAddedControlsJoinTheTabOrderAtEitherEnd) {
    KeyboardTemplate t;
    auto instance = Build(t);
    ASSERT_TRUE(instance);
    auto* first = new QWidget(&dialog);
    auto* last = new QWidget(&dialog);
    // A plain QWidget has the policy Qt::NoFocus, so without this line neither widget could count
    // as a tab stop.
    for (QWidget* stop : {first, last}) stop->setFocusPolicy(Qt::TabFocus);
    // Top puts a control before the template's first stop and Bottom after its last, giving the
    // ring first, 100, ... 2, last and back to first. The dialog is not shown here, so the order
    // is read through GetNextTabItem and not with keys.
    instance->AddControl(first, 2140, DialogTemplateInstance::Position::Top);
    instance->AddControl(last, 2141, DialogTemplateInstance::Position::Bottom);

    EXPECT_EQ(instance->GetNextTabItem(nullptr), first);
    EXPECT_EQ(platform::ControlIdOf(instance->GetNextTabItem(first)), 100);
    EXPECT_EQ(instance->GetNextTabItem(instance->GetDlgItem(2)), last);
    EXPECT_EQ(instance->GetNextTabItem(last), first);
    EXPECT_EQ(instance->GetDlgItem(2141), last);
}

TEST_F(DialogTemplateBuilderTest, AnUpDownControlTakesThePreviousControlAsBuddy) {
    TestTemplate t(120, 40);
    // UDS_AUTOBUDDY pairs the arrows with the control just before them, so the edit has to be
    // added first. The arrows' own rectangle starts at 67, right where the edit ends, and
    // UDS_ALIGNRIGHT is expected to move them inside.
    t.Add("Edit", 50, u"7", {7, 7, 60, 14}, WS_BORDER | WS_TABSTOP)
        .Add("msctls_updown32", 51, u"", {67, 7, 10, 14}, UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS);
    auto instance = Build(t);
    ASSERT_TRUE(instance);
    auto* edit = static_cast<QLineEdit*>(instance->GetDlgItem(50));
    auto* upDown = static_cast<platform::UpDownControl*>(instance->GetDlgItem(51));
    // The edit's full rectangle as the template gives it. The pair shares this area afterwards:
    // the edit is narrowed and the arrows end at the old right edge.
    const QRect editRect = instance->MapDialogRect({7, 7, 60, 14});
    EXPECT_EQ(upDown->Buddy(), edit);
    // QRect::right() is the last pixel inside the rectangle, so two touching widgets differ by one
    // here.
    EXPECT_EQ(edit->geometry().right(), upDown->geometry().left() - 1) << "the arrows sit at the edit's right edge";
    EXPECT_EQ(upDown->geometry().right(), editRect.right());
    EXPECT_EQ(upDown->height(), edit->height());

    // The starting value comes from the edit's text: 7 steps up to 8, and two Down keys take it
    // through 7 to 6.
    upDown->Step(+1);
    EXPECT_EQ(edit->text(), QStringLiteral("8"));
    // The key goes to the edit and not to the arrows; UDS_ARROWKEYS makes it step the value.
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("6"));
    // The value is already 6, the new upper end, so the step up has nowhere to go.
    upDown->SetRange(0, 6);
    upDown->Step(+1);
    EXPECT_EQ(edit->text(), QStringLiteral("6")) << "no step past the end without UDS_WRAP";
}

TEST_F(DialogTemplateBuilderTest, EditStylesApplyWhileTyping) {
    TestTemplate t(150, 80);
    t.Add("Edit", 60, u"", {7, 7, 60, 14}, WS_BORDER | WS_TABSTOP | ES_NUMBER)
        .Add("Edit", 61, u"", {7, 25, 60, 14}, WS_BORDER | WS_TABSTOP | ES_UPPERCASE)
        .Add("Edit", 62, u"", {7, 43, 60, 30}, WS_BORDER | WS_TABSTOP | ES_MULTILINE)
        .Add("Button", 1, u"OK", {80, 7, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP);
    auto instance = Build(t);
    ASSERT_TRUE(instance);
    ASSERT_TRUE(testgui::ShowActive(&dialog));
    auto* number = static_cast<QLineEdit*>(instance->GetDlgItem(60));
    auto* upper = static_cast<QLineEdit*>(instance->GetDlgItem(61));
    auto* multi = static_cast<QPlainTextEdit*>(instance->GetDlgItem(62));

    number->setFocus();
    // The letter and the minus sign are dropped one by one while the digits around them stay, so
    // "1a2-3" leaves "123".
    QTest::keyClicks(number, QStringLiteral("1a2-3"));
    EXPECT_EQ(number->text(), QStringLiteral("123"));
    upper->setFocus();
    // Letters are turned to capitals as they arrive; the capital C and the digit stay as they are.
    QTest::keyClicks(upper, QStringLiteral("abC1"));
    EXPECT_EQ(upper->text(), QStringLiteral("ABC1"));

    // Without ES_WANTRETURN, Enter in a multi-line edit is the dialog's: OK is pressed.
    QSignalSpy okClicks(static_cast<QAbstractButton*>(instance->GetDlgItem(1)), &QAbstractButton::clicked);
    multi->setFocus();
    QTest::keyClicks(multi, QStringLiteral("x"));
    // The edit must not take the key for itself: its text stays "x" and the default button gets
    // exactly one click.
    QTest::keyClick(multi, Qt::Key_Return);
    EXPECT_EQ(multi->toPlainText(), QStringLiteral("x"));
    EXPECT_EQ(okClicks.count(), 1);
    QTest::keyClick(multi, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(multi->toPlainText(), QStringLiteral("x\n")) << "Ctrl+Enter breaks the line";
}

TEST_F(DialogTemplateBuilderTest, CustomClassesComeFromRegisteredFactories) {
    int made = 0;
    // The factory counts its calls through a reference to a local variable, so it must not stay
    // registered after the test returns. It sets neither id nor geometry, since the builder does
    // that for whatever widget it gets back.
    platform::RegisterControlClass("VestraTestGauge", [&](const res::DialogControl& control, QWidget* parent) {
        ++made;
        auto* widget = new QLabel(QStringLiteral("gauge %1").arg(control.id), parent);
        // Asks for more than the template allows: the builder narrows the policy to Qt::ClickFocus
        // below, because the control has no WS_TABSTOP.
        widget->setFocusPolicy(Qt::StrongFocus);
        return widget;
    });
    TestTemplate t(100, 40);
    t.Add("vestratestgauge", 70, u"", {7, 7, 50, 14}, 0);  // class names ignore case
    auto instance = Build(t);
    // Registering null takes the factory away again. This comes before the assertion, because a
    // failed ASSERT leaves the test at once and the registration outlives the fixture.
    platform::RegisterControlClass("VestraTestGauge", nullptr);
    ASSERT_TRUE(instance);
    EXPECT_EQ(made, 1);
    QWidget* gauge = instance->GetDlgItem(70);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(platform::ControlClassOf(gauge), platform::ControlClass::Custom);
    EXPECT_EQ(gauge->geometry(), instance->MapDialogRect({7, 7, 50, 14}));
    EXPECT_EQ(gauge->focusPolicy(), Qt::ClickFocus) << "no WS_TABSTOP: Tab passes it by";
}

TEST_F(DialogTemplateBuilderTest, AnUnknownClassFailsTheDialogUnlessItMayGoWithout) {
    TestTemplate t(100, 60);
    // The unknown class stands between two known ones. The edit before it shows that a failed
    // build removes what it had already made, and the button after it shows that a tolerated
    // failure does not stop the build.
    t.Add("Edit", 80, u"", {7, 7, 50, 14}, WS_BORDER)
        .Add("NoSuchClass32", 81, u"", {7, 25, 50, 14}, 0)
        .Add("Button", 82, u"Later", {7, 40, 50, 14}, BS_AUTORADIOBUTTON | WS_GROUP);
    QString error;
    EXPECT_EQ(BuildDialogTemplate(t.dialog, &dialog, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("NoSuchClass32"))) << error.toStdString();
    EXPECT_TRUE(dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
        << "the controls made before are gone again";

    // The same host is used again, which works because the failed build left it without children.
    // With DS_NOFAILCREATE the unknown control is left out and its id finds nothing.
    t.dialog.style.value |= DS_NOFAILCREATE;
    auto instance = BuildDialogTemplate(t.dialog, &dialog, &error);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetDlgItem(81), nullptr);
    EXPECT_NE(instance->GetDlgItem(82), nullptr);
}

TEST(StyleMatchTest, ClassStylesMatchByNameOrBits) {
    // Both terms carry no bits, only a name; the last field marks a term written with NOT.
    const res::StyleTerm terms[] = {{"LVS_SINGLESEL", 0, false, false}, {"LVS_NOSORTHEADER", 0, false, true}};
    res::Style style;
    style.terms = terms;
    style.value = 0x0001;
    // The value is 0x0001, so bit 0x0004 is not set and the match comes from the name alone.
    EXPECT_TRUE(platform::HasStyle(style, "LVS_SINGLESEL", 0x0004));
    EXPECT_FALSE(platform::HasStyle(style, "LVS_NOSORTHEADER", 0x8000)) << "written with NOT";
    // No term names LVS_REPORT, so here the bit decides: 0x0001 is set in the value. LVS_OWNERDATA
    // below has neither a name nor its bit and does not match.
    EXPECT_TRUE(platform::HasStyle(style, "LVS_REPORT", 0x0001));
    EXPECT_FALSE(platform::HasStyle(style, "LVS_OWNERDATA", 0x1000));
}

// A dialog window keeps the size it shows at, as a dialog frame without a sizing border
// does; with a sizing border it may grow but not shrink below that size. Hidden, its size
// is the program's to set again.
TEST_F(DialogTemplateBuilderTest, AShownDialogKeepsItsSizeUnlessItsTemplateHasASizingBorder) {
    for (const bool sizable : {false, true}) {
        SCOPED_TRACE(sizable ? "sizing border" : "dialog frame");
        // A new window for each pass, so limits set in the first cannot carry over into the
        // second.
        QDialog window;
        TestTemplate t(120, 60);
        // The border style has to be in the template before the build, which is where the instance
        // learns it.
        if (sizable) t.dialog.style.value |= WS_THICKFRAME;
        t.Add("Button", 1, u"OK", {35, 40, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP);
        auto instance = BuildDialogTemplate(t.dialog, &window);
        ASSERT_TRUE(instance);
        // The program widens it before it shows (as dialogs fit long texts).
        window.resize(window.width() + 40, window.height());
        // This is the widened size, not the template's. The size at the moment of showing is the
        // one that gets held.
        const QSize opened = window.size();
        window.show();
        EXPECT_EQ(window.minimumSize(), opened);
        // Asking for 30 by 20 less is cut back to the minimum, with or without a sizing border.
        window.resize(opened - QSize(30, 20));
        EXPECT_EQ(window.size(), opened);
        // Growing tells the two kinds apart: without a sizing border the maximum is the opened
        // size too.
        window.resize(opened + QSize(30, 20));
        EXPECT_EQ(window.size(), sizable ? opened + QSize(30, 20) : opened);
        // Hiding lifts the limits, so the same smaller size that was refused a moment ago is now
        // accepted.
        window.hide();
        window.resize(opened - QSize(30, 20));
        EXPECT_EQ(window.size(), opened - QSize(30, 20));
        // Shown again, it holds its new size.
        window.show();
        // The window came back 30 by 20 smaller, so the earlier opened size now counts as growth:
        // the sizing border allows it and the dialog frame stays at the smaller size.
        window.resize(opened);
        EXPECT_EQ(window.size(), sizable ? opened : opened - QSize(30, 20));
        window.hide();
    }
}

// A form view's template (its host a child widget) lays out with its parent and is never held.
TEST_F(DialogTemplateBuilderTest, AFormInsideAWindowIsNotHeldToItsSize) {
    QWidget top;
    auto* form = new QWidget(&top);
    // No controls are needed, as only the host's size matters here.
    TestTemplate t(120, 60);
    auto instance = BuildDialogTemplate(t.dialog, form);
    ASSERT_TRUE(instance);
    top.show();
    form->resize(form->size() + QSize(50, 50));
    // QWIDGETSIZE_MAX is Qt's default for a widget without an upper limit, so showing the parent
    // has put none on the form.
    EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    top.hide();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
