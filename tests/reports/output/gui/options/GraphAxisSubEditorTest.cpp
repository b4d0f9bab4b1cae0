// The fields of an adjustable graph axis over real widgets: the auto-scale box locks both
// limits, the limits form a pair only where the axis values are written in fixed
// notation, the axis-kind buttons are made only when asked, and a copy of the options
// never takes the remembered sub-editor.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "core/quantities/FormattedNumeric.h"
#include "core/units/BaseUnits.h"
#include "platform/gui/ButtonControls.h"
#include "platform/gui/ControlInfo.h"
#include "reports/model/options/GraphAxisOptions.h"
#include "reports/model/options/GraphAxisSubEditorMaker.h"
#include "reports/output/gui/options/GraphAxisSubEditor.h"
#include "resources/ResourceModule.h"
#include "resources/StyleFlags.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/VXField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/views/VXBaseView.h"

namespace VESTRA_TEST_FILE {

namespace {

// The DFT result graph's first axis block.
constexpr int kFirst = 110;
// The sub-editor is told only the first id and finds the other controls by their distance from it,
// so these offsets must keep to the order of the block, 110 to 116.
constexpr int kBox = kFirst;
constexpr int kMinimumLabel = kFirst + 1;
constexpr int kMinimum = kFirst + 2;
constexpr int kMaximum = kFirst + 3;
constexpr int kUnitsLabel = kFirst + 4;
constexpr int kFirstKind = kFirst + 5;
constexpr int kSecondKind = kFirst + 6;
// Outside the block of 110 to 116: an edit that the sub-editor does not know, used to take the
// focus away from a limit.
constexpr int kOther = 199;
// No template has this id, so the view's own window says which controls exist.
constexpr int kNoTemplate = 64999;

// One static object, because the options refer to their formatter and do not copy it; it must
// outlive each form. Its address also serves the tests to tell the two formats apart.
TFormatter<double>& FixedAxis()
{
    static TFormatter<double> formatter(0.0, 1000.0, 0.0, FixedFormat(8, 2), FixedFormat(8, 2));
    return formatter;
}

// The same three limits as the fixed format, so a different result can come only from the
// notation.
TFormatter<double>& ScientificAxis()
{
    static TFormatter<double> formatter(0.0, 1000.0, 0.0, ScientificFormat(10, 3), ScientificFormat(10, 3));
    return formatter;
}

// A view whose dialog holds the controls of one axis block and one more edit.
class AxisView : public CVXBaseView {
public:
    // Builds the controls by hand in place of a template. Each is a child of the dialog, which
    // deletes it, and gets its id through SetControlInfo, as the view looks controls up by id.
    AxisView() : CVXBaseView(kNoTemplate)
    {
        dialog.resize(320, 220);
        auto* box = new platform::CheckBoxControl(platform::CheckBoxControl::Behaviour::Automatic, &dialog);
        box->setText(QStringLiteral("Autoscale"));
        box->setGeometry(10, 10, 120, 20);
        platform::SetControlInfo(box, kBox, platform::ControlClass::Button, res::style::BS_AUTOCHECKBOX);
        AddLabel(kMinimumLabel, 10, 40);
        AddEdit(kMinimum, 40);
        AddEdit(kMaximum, 70);
        AddLabel(kUnitsLabel, 250, 70);
        AddEdit(kOther, 100);
        // The group is exclusive, Qt's default, so choosing one kind clears the other.
        auto* group = new QButtonGroup(&dialog);
        int y = 130;
        for (int id : {kFirstKind, kSecondKind}) {
            auto* radio = new platform::RadioButtonControl(true, &dialog);
            radio->setText(QStringLiteral("Kind"));
            radio->setGeometry(10, y, 100, 20);
            platform::SetControlInfo(radio, id, platform::ControlClass::Button, res::style::BS_AUTORADIOBUTTON);
            group->addButton(radio);
            y += 30;
        }
    }
    // Runs while the dialog and its controls still exist. The dialog is a member of this class and
    // is gone by the time the base destructor runs, which would be too late to let go of the
    // controls.
    ~AxisView() override { UnsubclassFields(); }
    // In a const method the member is const too, while callers need a widget they can change.
    QWidget* GetWnd() const override { return const_cast<QDialog*>(&dialog); }

    template <class W>
    W* Control(int id) const
    {
        // Null both when no control has the id and when the control is of another type.
        return qobject_cast<W*>(GetDlgItem(id));
    }

    QDialog dialog;

private:
    void AddEdit(int id, int y)
    {
        auto* edit = new QLineEdit(&dialog);
        edit->setGeometry(120, y, 120, 22);
        platform::SetControlInfo(edit, id, platform::ControlClass::Edit, 0);
    }
    void AddLabel(int id, int x, int y)
    {
        auto* label = new QLabel(QStringLiteral("Label"), &dialog);
        label->setGeometry(x, y, 60, 20);
        platform::SetControlInfo(label, id, platform::ControlClass::Static, 0);
    }
};

// Options over an axis of the format, limits 1 to 100, with their sub-editor in a shown view.
struct AxisForm {
    // The minimum starts at 1 through the formatted number and the maximum is set to 100 below.
    // Both are in place before the sub-editor is made.
    AxisForm(TFormatter<double>& formatter, bool autoScale, bool withKind = false)
        : options(TFormattedNumeric<double>(formatter, 1.0))
    {
        testgui::EnsureDialogFonts();
        options.autoScale = autoScale ? 1 : 0;
        options.maximum.SetValue(100.0);
        subEditor = options.CreateSubEditor(&view, kFirst, withKind);
    }
    // The fields are tied to the controls before the dialog is shown, and a failure there leaves
    // it hidden.
    bool Open() { return view.InitFields() && testgui::ShowActive(&view.dialog); }

    void Type(int id, const QString& text) const
    {
        QLineEdit* edit = view.Control<QLineEdit>(id);
        edit->setFocus();
        // With everything selected the first key replaces the old value; otherwise the text would
        // be added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    CVXField* Field(int id) const { return view.FindField(id); }

    // Declared before the view, so it is destroyed after it: the fields in the view work on these
    // options until the end.
    CGraphAxisOptions options;
    AxisView view;
    CGraphAxisSubEditor* subEditor = nullptr;
};

class GraphAxisSubEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Units are shared by the whole process; the defaults keep values set by an earlier test
        // out of the numbers shown here.
        GetBaseUnits().RestoreDefaults();
        // Kept so that TearDown can put it back. The maker is a process-wide hook, and
        // CreateSubEditor relies on the one installed on the next line.
        m_installed = GetGraphAxisSubEditorMaker();
        InstallGraphAxisSubEditorMaker();
    }
    void TearDown() override { SetGraphAxisSubEditorMaker(m_installed); }

private:
    GraphAxisSubEditorMaker m_installed;
};

TEST_F(GraphAxisSubEditorTest, TheTestViewHasNoTemplate)
{
    // Guards the choice of 64999: should a template ever take this id, the other tests here would
    // no longer rest on the controls their view makes.
    EXPECT_EQ(res::FindDialog(kNoTemplate), nullptr);
}

TEST_F(GraphAxisSubEditorTest, AutoScaleLocksBothLimits)
{
    for (TFormatter<double>* formatter : {&FixedAxis(), &ScientificAxis()}) {
        // Comparing addresses works because each function returns the same static object on every
        // call.
        const bool scientific = formatter == &ScientificAxis();
        AxisForm form(*formatter, true);
        ASSERT_NE(form.subEditor, nullptr);
        ASSERT_TRUE(form.Open());
        QLineEdit* minimum = form.view.Control<QLineEdit>(kMinimum);
        QLineEdit* maximum = form.view.Control<QLineEdit>(kMaximum);
        QCheckBox* box = form.view.Control<QCheckBox>(kBox);
        EXPECT_TRUE(box->isChecked()) << scientific;
        EXPECT_FALSE(minimum->isEnabled()) << scientific;
        EXPECT_FALSE(maximum->isEnabled()) << scientific;

        // The click goes near the left edge, where the check mark is, because the text may not
        // fill the box's whole width.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        // The click alone writes the option and unlocks the limits; no other control has to take
        // the focus first.
        EXPECT_EQ(form.options.autoScale, 0) << scientific;
        EXPECT_TRUE(minimum->isEnabled()) << scientific;
        EXPECT_TRUE(maximum->isEnabled()) << scientific;

        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        EXPECT_EQ(form.options.autoScale, 1) << scientific;
        EXPECT_FALSE(minimum->isEnabled()) << scientific;
        EXPECT_FALSE(maximum->isEnabled()) << scientific;
    }
}

TEST_F(GraphAxisSubEditorTest, OnlyFixedNotationPairsTheLimits)
{
    // The table types "0.5", which reads as one half only where the decimal sign is a point.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        const char* name;
        TFormatter<double>* formatter;
        int edited;
        const char* typed;
        bool paired;
        // The codes expected on each field. With limits of 1 and 100, a minimum of 150 or a
        // maximum of 0.5 crosses the other limit, and the warning falls on the edited field only;
        // a minimum of 50 fits between them.
        int minimumCode, maximumCode;
    };
    const int warning = CVXField::kErrorWarning;
    const Case cases[] = {
        {"fixed, minimum above the maximum", &FixedAxis(), kMinimum, "150", true, warning, 0},
        {"fixed, maximum below the minimum", &FixedAxis(), kMaximum, "0.5", true, 0, warning},
        {"fixed, minimum below the maximum", &FixedAxis(), kMinimum, "50", true, 0, 0},
        {"scientific, minimum above the maximum", &ScientificAxis(), kMinimum, "150", false, 0, 0},
        {"scientific, maximum below the minimum", &ScientificAxis(), kMaximum, "0.5", false, 0, 0},
    };
    for (const Case& c : cases) {
        AxisForm form(*c.formatter, false);
        ASSERT_TRUE(form.Open()) << c.name;
        // The sub-editor hands out the two fields only when it has tied them into a pair, so null
        // here means unpaired limits and not missing ones.
        EXPECT_EQ(form.subEditor->GetMinimumField() != nullptr, c.paired) << c.name;
        EXPECT_EQ(form.subEditor->GetMaximumField() != nullptr, c.paired) << c.name;
        // Either way both limits are the view's fields and listed by the sub-editor.
        ASSERT_NE(form.Field(kMinimum), nullptr) << c.name;
        ASSERT_NE(form.Field(kMaximum), nullptr) << c.name;
        EXPECT_EQ(form.subEditor->FindField(kMinimum), form.Field(kMinimum)) << c.name;
        EXPECT_EQ(form.subEditor->FindField(kMaximum), form.Field(kMaximum)) << c.name;

        form.Type(c.edited, QString::fromLatin1(c.typed));
        // Leaving the edit completes the entry, so the codes are read only after the focus has
        // moved to a control outside the block.
        form.view.Control<QLineEdit>(kOther)->setFocus();
        EXPECT_EQ(form.Field(kMinimum)->GetErrorCode(), c.minimumCode) << c.name;
        EXPECT_EQ(form.Field(kMaximum)->GetErrorCode(), c.maximumCode) << c.name;
        EXPECT_EQ(form.view.HasActiveError(), c.minimumCode != 0 || c.maximumCode != 0) << c.name;
    }
}

TEST_F(GraphAxisSubEditorTest, TheAxisKindButtonsAreMadeOnlyWhenAsked)
{
    for (const bool withKind : {false, true}) {
        AxisForm form(FixedAxis(), true, withKind);
        ASSERT_TRUE(form.Open());
        // The radio buttons are in the dialog in both rounds; only the field over them depends on
        // the request.
        EXPECT_EQ(form.Field(kFirstKind) != nullptr, withKind);
        if (!withKind)
            continue;
        QRadioButton* second = form.view.Control<QRadioButton>(kSecondKind);
        // New options start with the first kind, so the click on the second button is a real
        // change.
        EXPECT_TRUE(form.view.Control<QRadioButton>(kFirstKind)->isChecked());
        QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(8, second->height() / 2));
        EXPECT_EQ(form.options.axisKind, kLogarithmicAxis);
    }
}

TEST_F(GraphAxisSubEditorTest, TheLimitsTakeTheLabelsTheDialogHas)
{
    // Auto-scale is off, so both limits start enabled and the disabling below is the only cause of
    // the greyed labels.
    AxisForm form(FixedAxis(), false);
    ASSERT_TRUE(form.Open());
    // The prompt label and the units label follow their edits' enabling.
    form.Field(kMinimum)->Enable(false);
    form.Field(kMaximum)->Enable(false);
    EXPECT_FALSE(form.view.Control<QLabel>(kMinimumLabel)->isEnabled());
    EXPECT_FALSE(form.view.Control<QLabel>(kUnitsLabel)->isEnabled());
}

TEST_F(GraphAxisSubEditorTest, TheOptionsRememberTheirSubEditorAndCopiesDoNot)
{
    AxisForm form(FixedAxis(), true);
    ASSERT_NE(form.subEditor, nullptr);
    EXPECT_EQ(form.options.GetSubEditor(), form.subEditor);
    EXPECT_EQ(form.subEditor->GetOptions(), &form.options);
    EXPECT_EQ(form.subEditor->GetFirstControlId(), kFirst);

    // A copy takes the values but starts without a sub-editor, since the existing one edits the
    // original.
    const CGraphAxisOptions copy(form.options);
    EXPECT_EQ(copy.GetSubEditor(), nullptr);

    CGraphAxisOptions other(TFormattedNumeric<double>(ScientificAxis(), 5.0));
    other.autoScale = 0;
    // Assignment brings in the other options' values, formatter included, but keeps the target's
    // own sub-editor; taking the source's null would cut the link to the open form.
    form.options = other;
    EXPECT_EQ(form.options.GetSubEditor(), form.subEditor);
    EXPECT_EQ(form.options.autoScale, 0);
    EXPECT_EQ(&form.options.minimum.GetFormatter(), &ScientificAxis());

    // Without a view nothing is made and nothing is remembered.
    CGraphAxisOptions alone(TFormattedNumeric<double>(FixedAxis(), 1.0));
    // With a null view the call returns null and leaves the options as they were, so a caller has
    // to check the result.
    EXPECT_EQ(alone.CreateSubEditor(nullptr, kFirst, false), nullptr);
    EXPECT_EQ(alone.GetSubEditor(), nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
