// The parameter editors of the closed-form thickness equations on their real forms: the
// fields, formats, ranges and formula labels of each, the owner told of every committed
// value and of a cancel, and units changes relabelling the formulas.
#include "calc/thickness/gui/ParameterEditors.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/gui/ThicknessEditorIds.h"
#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "platform/gui/WindowText.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

// An owner editor that counts the results-changed calls it hears.
class CCountingOwner : public HalseyEditor {
public:
    using HalseyEditor::HalseyEditor;
    // Counts the call and does nothing else, so a test can compare the number before and after an
    // action.
    void OnResultsChanged() override { ++resultsChanged; }
    int resultsChanged = 0;
};

// Describes one number field: its control, the parameter it edits as a member pointer, and its
// closed range. One loop can thus check the fields of every equation.
struct SField {
    int id;
    double CThicknessFunction::*parameter;
    const char* shown;  // the default value as the field shows it
    double minimum;
    double maximum;
};

// Holds what differs between the editors, so that a single test body can run over all of them.
struct SEditorCase {
    const char* name;
    unsigned int dialog;
    // Builds the editor inside the given frame and ties it to the given owner.
    std::function<EquationEditor*(CVXViewFrame*, CVXIEditor*)> make;
    std::vector<SField> fields;  // in creation order
    // Pairs of the label's control number and the number of the format its text is made from.
    std::vector<std::pair<int, unsigned int>> labels;
};

// The equations the cases edit; every test starts them at their defaults.
struct SEquations {
    HalseyEquation halsey;
    HarkinsEquation harkins;
    KrukJaroniecSayariEquation kjs;
    CCarbonEquation carbon;
    BroekhoffDeBoerEquation bdb;
};
// A function-local static gives the editors and the tests the same objects, and they outlive each
// window that refers to them.
SEquations& Equations()
{
    static SEquations equations;
    return equations;
}

// Builds the table afresh on each call, while the editors it makes all work on the shared
// equations. The field order is that of creation, not a, b, c: Halsey starts with b. Tests pick
// cases by position, so a new case belongs at the end.
std::vector<SEditorCase> Cases()
{
    using T = CThicknessFunction;
    // Captured by value below, because the functions are called after this local is gone.
    const CFileSpec none;
    return {
        {"Halsey", 5153, [none](CVXViewFrame* f, CVXIEditor* o) { return new HalseyEditor(Equations().halsey, f, nullptr, none, o); },
         {{11260, &T::b, "3.540", -1, 99999}, {11261, &T::a, "-5.000", -100, -0.01}, {11262, &T::c, "0.333", 0.01, 1}},
         {{11263, 6410}}},
        {"Harkins-Jura", 5154,
         [none](CVXViewFrame* f, CVXIEditor* o) { return new HarkinsEditor(Equations().harkins, f, nullptr, none, o); },
         {{11272, &T::b, "0.0340", 0.0001, 9999}, {11270, &T::a, "13.9900", 0.0001, 9999}, {11271, &T::c, "0.500", 0.01, 10}},
         {{11273, 6411}}},
        {"Kruk-Jaroniec-Sayari", 5155,
         [none](CVXViewFrame* f, CVXIEditor* o) { return new KrukJaroniecSayariEditor(Equations().kjs, f, nullptr, none, o); },
         {{11272, &T::b, "0.03071", 0.00001, 9999}, {11270, &T::a, "60.6500", 0.0001, 9999}, {11271, &T::c, "0.3968", 0.01, 1}},
         {{11273, 6411}}},
        {"carbon", 5156, [none](CVXViewFrame* f, CVXIEditor* o) { return new CarbonEditor(Equations().carbon, f, nullptr, none, o); },
         {{11200, &T::c, "2.9800", 0.0001, 9999.9999}, {11201, &T::b, "6.4500", 0.0001, 9999.9999},
          {11202, &T::a, "0.8800", 0.0001, 9999.9999}},
         {{11203, 6412}, {11204, 6413}}},
        {"Broekhoff-de Boer", 5275,
         [none](CVXViewFrame* f, CVXIEditor* o) { return new BroekhoffEditor(Equations().bdb, f, nullptr, none, o); },
         {{100, &T::a, "-16.1100", -9999.9999, -0.0001}, {101, &T::b, "0.1682", 0.0001, 9999.9999},
          {102, &T::c, "-0.1137", -9999.9999, 0.0001}},
         {{103, 6414}}},
    };
}

// Fills the format with the relative pressure label of the moment, so after a units change it must
// be called again to get the new text.
QString Label(unsigned int formatId)
{
    return ToQString(CStr(LoadFormat(formatId) % RelativePressureLabel().ToWide()));
}

// Gives each test an owner editor in a frame of its own and a second frame for the editor under
// test. Units and equations are shared by the whole process, which is why they are reset here and
// not left to the tests.
class EquationEditorsTest : public ::testing::Test {
protected:
    EquationEditorsTest()
    {
        testgui::EnsureDialogFonts();
        GetBaseUnits().RestoreDefaults();
        for (Equation* e : std::initializer_list<Equation*>{&Equations().halsey, &Equations().harkins, &Equations().kjs,
                                                           &Equations().carbon, &Equations().bdb})
            e->Reset();
        ownerFrame = new CVXViewFrame;
        owner = new CCountingOwner(ownerHalsey, ownerFrame, nullptr, CFileSpec());
    }
    // The frame under test goes first, since its editor may still refer to the owner in the other
    // frame. The units are restored so that a changed choice does not reach later tests.
    ~EquationEditorsTest() override
    {
        delete frame;
        delete ownerFrame;
        GetBaseUnits().RestoreDefaults();
    }

    // Replaces the frame of the previous case, after which an editor pointer from an earlier call
    // is no longer valid. The fixture's destructor deletes the last one.
    EquationEditor* Open(const SEditorCase& c, CVXIEditor* withOwner)
    {
        delete frame;
        frame = new CVXViewFrame;
        frame->resize(400, 240);
        EquationEditor* editor = c.make(frame, withOwner);
        editor->resize(380, 220);
        // An EXPECT and not an ASSERT, because gtest's fatal checks cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(testgui::ShowActive(frame));
        return editor;
    }
    // Gives null when the control is missing or is no line edit; Type checks for that before it
    // uses the result.
    QLineEdit* Edit(EquationEditor* editor, int id) { return qobject_cast<QLineEdit*>(editor->GetDlgItem(id)); }
    // Types the text into the field, replacing what it shows.
    void Type(EquationEditor* editor, int id, const QString& text)
    {
        QLineEdit* edit = Edit(editor, id);
        ASSERT_NE(edit, nullptr);
        // The key events go to the field as a user's would, so each change runs through its own
        // commit. The old text is deleted first, or the new digits would be added to it.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // The owner's equation is a member, so it is destroyed after the destructor's body has deleted
    // the owner.
    HalseyEquation ownerHalsey;
    CVXViewFrame* ownerFrame = nullptr;
    CCountingOwner* owner = nullptr;
    CVXViewFrame* frame = nullptr;
};

TEST_F(EquationEditorsTest, FieldsFormatsRangesAndLabelsOfEachEditor)
{
    // The expected texts use a decimal point, so the locale is fixed.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    for (const SEditorCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EquationEditor* editor = Open(c, owner);
        EXPECT_EQ(editor->GetTemplateId(), static_cast<int>(c.dialog));
        // The number fields in the order they were made; the first takes the focus.
        std::vector<CVXNumericEditField<double>*> numbers;
        for (int i = 0; i < editor->GetFieldCount(); ++i)
            if (auto* field = dynamic_cast<CVXNumericEditField<double>*>(editor->GetField(i)))
                numbers.push_back(field);
        // Fatal on purpose: the lines below index three fields.
        ASSERT_EQ(numbers.size(), 3u);
        EXPECT_EQ(editor->GetCurrentField(), numbers[0]);
        for (int i = 0; i < 3; ++i) {
            const SField& f = c.fields[static_cast<std::size_t>(i)];
            CVXNumericEditField<double>* field = numbers[static_cast<std::size_t>(i)];
            EXPECT_EQ(field->GetControlId(), f.id);
            EXPECT_EQ(field->GetMinimum(), f.minimum);
            EXPECT_EQ(field->GetMaximum(), f.maximum);
            EXPECT_TRUE(field->IsCommitOnChange());
            EXPECT_EQ(Edit(editor, f.id)->text().trimmed(), QString(f.shown));
        }
        // Most forms have one formula label and carbon has two; the loop takes as many as the case
        // lists.
        for (const auto& [item, format] : c.labels)
            EXPECT_EQ(platform::GetWindowText(editor->GetDlgItem(item)), Label(format));
    }
}

TEST_F(EquationEditorsTest, ACommittedValueTellsTheOwnerAndStaysInRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const SEditorCase bdbCase = Cases()[4];
    EquationEditor* editor = Open(bdbCase, owner);
    // Fields commit on every change, but "0" and "0." lie below the minimum of 0.0001, so 0.2 is
    // the value that must arrive.
    Type(editor, 101, "0.2");
    EXPECT_EQ(Equations().bdb.b, 0.2);
    // The number of commits while typing is not fixed here, only that the owner heard of at least
    // one.
    EXPECT_GE(owner->resultsChanged, 1);

    // A Broekhoff-de Boer a of 0 is refused: the equation keeps its value.
    Edit(editor, 100)->setFocus();  // leaving b commits it once more
    // Counted after the focus has moved, or the commit made on leaving b would look like one
    // caused by the refused 0.
    const int heard = owner->resultsChanged;
    Type(editor, 100, "0");
    EXPECT_EQ(Equations().bdb.a, -16.11);
    EXPECT_EQ(owner->resultsChanged, heard);
    // The largest value allowed for a is -0.0001, so -12.5 is taken where 0 was not. Shorter forms
    // such as -1 are in range too, so the count may rise by more than one.
    Type(editor, 100, "-12.5");
    EXPECT_EQ(Equations().bdb.a, -12.5);
    EXPECT_GT(owner->resultsChanged, heard);
}

TEST_F(EquationEditorsTest, CancelRestoresTheEquationAndTellsTheOwner)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    EquationEditor* editor = Open(Cases()[0], owner);
    Type(editor, 11262, "0.5");
    EXPECT_EQ(Equations().halsey.c, 0.5);
    const int heard = owner->resultsChanged;
    // Reverting must put back both the equation and the text on the form, and tell the owner
    // exactly once.
    editor->RevertChanges();
    EXPECT_EQ(Equations().halsey.c, 0.333);
    EXPECT_EQ(Edit(editor, 11262)->text().trimmed(), QString("0.333"));
    EXPECT_EQ(owner->resultsChanged, heard + 1);
}

TEST_F(EquationEditorsTest, AnEditorWithoutOwnerTellsNobody)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    delete frame;
    frame = new CVXViewFrame;
    HalseyEquation equation;
    // The counting class is itself the editor here, made without an owner. It then names itself as
    // owner, and the zero at the end shows that neither a commit nor a revert makes it call its
    // own OnResultsChanged.
    auto* alone = new CCountingOwner(equation, frame, nullptr, CFileSpec());
    ASSERT_TRUE(testgui::ShowActive(frame));
    EXPECT_EQ(alone->GetOwnerEditor(), alone);
    Type(alone, 11260, "4");
    EXPECT_EQ(equation.b, 4.0);
    alone->RevertChanges();
    EXPECT_EQ(alone->resultsChanged, 0);
    delete frame;  // the editor goes before the equation it edits
    // Cleared so that the fixture's destructor does not delete the frame a second time.
    frame = nullptr;
}

TEST_F(EquationEditorsTest, ChangingTheRelativePressureUnitRelabelsTheFormulas)
{
    // The carbon form has two formula labels, so this also shows that a units change reaches more
    // than the first.
    EquationEditor* editor = Open(Cases()[3], owner);
    const QString before = platform::GetWindowText(editor->GetDlgItem(11203));
    const std::uint16_t active = GetBaseUnits().GetActiveChoice(GasRelativePressure_T::Instance());
    // Picks whichever of the two choices is not active, so the unit really changes whatever the
    // default is. The return value 1 is the success expected.
    ASSERT_EQ(GetBaseUnits().SetActiveChoice(GasRelativePressure_T::Instance(), active == 38 ? 39 : 38), 1);
    // The editor stays open: its labels must follow the change by themselves. Differing from the
    // old text is not enough, so they are also compared with text freshly built in the new unit.
    EXPECT_NE(platform::GetWindowText(editor->GetDlgItem(11203)), before);
    EXPECT_EQ(platform::GetWindowText(editor->GetDlgItem(11203)), Label(6412));
    EXPECT_EQ(platform::GetWindowText(editor->GetDlgItem(11204)), Label(6413));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
