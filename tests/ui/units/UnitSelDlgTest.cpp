// The unit selection dialog with real widgets: the choices it shows, a click that changes
// the active unit at once, Cancel and OK, the button texts, the modal opening through the
// units menu command and the rendered size.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/gui/QtText.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsDialogRows.h"
#include "core/units/UnitsTypeList.h"
#include "platform/WindowHandles.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Wnd.h"
#include "resources/ResourceModule.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/units/InstallUnitsDialog.h"
#include "ui/units/UnitSelDlg.h"
#include "ui/views/MainFrameHooks.h"

namespace VESTRA_TEST_FILE {

namespace {

// Writes down what the observers of the active units hear.
class UnitsRecorder : public CBaseUnitsNotify {
public:
    // Stored in the same form that Change builds, so a test can compare the whole list of
    // notifications at once.
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override {
        changes.push_back(std::to_string(type.GetTypeId()) + "=" + std::to_string(choice));
    }
    // Counted apart from the single changes, because a restore of several rows is expected to
    // raise this only once.
    void OnUnitsChanged() override { ++wholeChanges; }

    std::vector<std::string> changes;
    int wholeChanges = 0;
};

// Gives the expected text for one entry of UnitsRecorder::changes; the two formats have to stay
// equal.
std::string Change(const CUnitsType& type, std::uint16_t choice) {
    return std::to_string(type.GetTypeId()) + "=" + std::to_string(choice);
}

class UnitSelDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        testgui::EnsureDialogFonts();
        const auto rows = GetStandardUnitsDialogRows();
        // The rows are set up first, as the loop below picks choices for the types that these rows
        // name.
        units.Init(kUnitsDialogId, static_cast<int>(rows.size()), rows.data());
        // Every row starts at its first button, whatever the catalogue's defaults are.
        for (const SUnitsDialogRow& row : rows) units.SetActiveChoice(*row.type, row.choices[0]);
    }
    // Both settings are process-wide. The main window is a local of the menu test and is already
    // destroyed here, so a pointer left behind would dangle into the next test.
    void TearDown() override {
        CBaseUnits::SetUnitsDialogOpener(nullptr);
        platform::SetMainWnd(nullptr);
    }

    // The dialog's window made and shown active (not modal), so that clicks reach it.
    static bool Open(CUnitSelDlg& dialog) {
        if (!dialog.CreateModeless(nullptr)) return false;
        dialog.SetModeless(false);  // the test owns the object
        return testgui::ShowActive(dialog.GetWnd());
    }
    static QAbstractButton* Button(const CVXFormDialog& dialog, int id) {
        // The cast gives null for a control that is not a button and passes a null through, so
        // callers need one null check for both cases.
        return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    }
    // Clicks a radio button on its mark (a click beside a short text misses it).
    static void ClickMark(QAbstractButton* button) {
        // A failed assertion leaves only this helper, and the calling test runs on without the
        // click.
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }

    // The ids of the checked buttons of every row, in row order.
    static std::vector<int> CheckedIds(const CUnitSelDlg& dialog) {
        // With one button checked per row the list has seven ids. Comparing it with seven expected
        // ids therefore also catches a row with no button or two buttons checked.
        std::vector<int> ids;
        for (const SUnitsDialogRow& row : GetStandardUnitsDialogRows())
            for (int id = row.firstControlId; id < row.firstControlId + row.count; ++id)
                if (QAbstractButton* button = Button(dialog, id); button && button->isChecked()) ids.push_back(id);
        return ids;
    }

    CBaseUnits units;
};

TEST_F(UnitSelDlgTest, ShowsEachRowsActiveChoice) {
    // An empty checked list means that the expected ids are worked out from the rows further down
    // instead of being spelled out.
    struct Case {
        const char* name;
        std::vector<std::pair<const CUnitsType*, std::uint16_t>> active;
        std::vector<int> checked;  // one id per row
    };
    const std::vector<Case> cases = {
        {"defaults", {}, {}},
        {"later buttons",
         {{&GasAmountAdsorbed_T::Instance(), 28},
          {&SmallLength_T::Instance(), 1},
          {&BJHPoreDim_T::Instance(), 30},
          {&GasPressure_T::Instance(), 34},
          {&GasPressureSym_T::Instance(), 39},
          {&AbsTemp_T::Instance(), 53},
          {&AbsAnlTemp_T::Instance(), 56}},
         {602, 611, 622, 632, 641, 651, 662}},
        // atm has no button: its row shows its first one.
        {"a unit without a button", {{&GasPressure_T::Instance(), 35}, {&BJHPoreDim_T::Instance(), 31}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own units object, so the choices of one case cannot leak into the
        // next.
        CBaseUnits local;
        const auto rows = GetStandardUnitsDialogRows();
        local.Init(kUnitsDialogId, static_cast<int>(rows.size()), rows.data());
        // The choices are made before the dialog exists, because the test is about what it shows
        // on opening.
        for (const auto& [type, choice] : c.active) local.SetActiveChoice(*type, choice);

        CUnitSelDlg dialog(nullptr, local);
        ASSERT_TRUE(Open(dialog));
        ASSERT_EQ(dialog.GetRowCount(), 7u);
        std::vector<int> expected = c.checked;
        if (expected.empty()) {
            // The button of each row's active choice, the first one when none stands for it.
            for (const SUnitsDialogRow& row : rows) {
                // Starts from the first button and moves only on a match. In the row that starts
                // at 600, choice 28 sits at index 2 and gives 602; choice 35 matches no pressure
                // button, so that row keeps its first id.
                int id = row.firstControlId;
                for (int i = 0; i < row.count; ++i)
                    if (row.choices[i] == local.GetActiveChoice(*row.type)) id = row.firstControlId + i;
                expected.push_back(id);
            }
        }
        EXPECT_EQ(CheckedIds(dialog), expected);
        // The selected index is the offset of the id within its row: 622 in the row starting at
        // 620 is index 2.
        for (std::size_t i = 0; i < dialog.GetRowCount(); ++i)
            EXPECT_EQ(dialog.GetRowField(i)->GetSelectedIndex(), expected[i] - rows[i].firstControlId);
    }
}

TEST_F(UnitSelDlgTest, EveryButtonCarriesTheLabelOfItsUnit) {
    CUnitSelDlg dialog(nullptr, units);
    ASSERT_TRUE(Open(dialog));
    for (const SUnitsDialogRow& row : GetStandardUnitsDialogRows()) {
        for (int i = 0; i < row.count; ++i) {
            SCOPED_TRACE(row.firstControlId + i);
            QAbstractButton* button = Button(dialog, row.firstControlId + i);
            ASSERT_NE(button, nullptr);
            CStr label;
            row.type->GetLabel(label, row.choices[i], false);
            // Without this check a button with no text would pass the comparison below against an
            // empty label.
            ASSERT_FALSE(label.IsEmpty());
            EXPECT_EQ(FromQString(button->text()).ToUtf8(), label.ToUtf8());
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(button->isEnabled());
        }
    }
}

TEST_F(UnitSelDlgTest, AClickChangesTheActiveUnitAtOnceAndObserversHearIt) {
    CUnitSelDlg dialog(nullptr, units);
    ASSERT_TRUE(Open(dialog));
    // Created after the dialog is open, so the lists start empty and hold just what the clicks
    // cause.
    UnitsRecorder recorder;
    const CUnitsTypeList pressure(GasPressure_T::Instance());
    // The converted value is kept as well as the choice, to show that the click reaches the
    // conversion itself: the same 100.0 must come out differently afterwards.
    const double shownBefore = units.ToDisplay(100.0, pressure);

    ClickMark(Button(dialog, 631));  // mbar

    EXPECT_EQ(units.GetActiveChoice(GasPressure_T::Instance()), 33);
    // Types that follow the pressure take the same choice.
    EXPECT_EQ(units.GetActiveChoice(GasPressureRate_T::Instance()), 33);
    EXPECT_NE(units.ToDisplay(100.0, pressure), shownBefore);
    // The pressure rate has changed too, yet the list holds the pressure alone: a type that
    // follows another gets no entry of its own.
    EXPECT_EQ(recorder.changes, std::vector<std::string>{Change(GasPressure_T::Instance(), 33)});
    EXPECT_EQ(recorder.wholeChanges, 1);
    // Only the pressure row has moved; the other six still show the buttons that SetUp chose.
    EXPECT_EQ(CheckedIds(dialog), (std::vector<int>{600, 610, 620, 631, 640, 650, 661}));

    // Clicking the checked button again changes nothing and tells no one.
    ClickMark(Button(dialog, 631));
    EXPECT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.wholeChanges, 1);

    // The arrow keys move the choice within a row as clicks do.
    Button(dialog, 661)->setFocus();
    QTest::keyClick(Button(dialog, 661), Qt::Key_Down);
    EXPECT_TRUE(Button(dialog, 662)->isChecked());
    EXPECT_EQ(units.GetActiveChoice(AbsAnlTemp_T::Instance()), 56);
    EXPECT_EQ(recorder.wholeChanges, 2);
    // Choosing a unit, by mouse or by key, applies it but leaves the dialog open.
    EXPECT_TRUE(dialog.GetWnd()->isVisible());
}

TEST_F(UnitSelDlgTest, CancelRestoresTheChoicesOfTheOpeningAndTellsTheObservers) {
    // Choice 53 belongs to the second button, 651. Starting there tells a true restore from a
    // reset to the first button, which would give 54. It has to be set before the dialog is made,
    // as Cancel goes back to the state at the opening.
    units.SetActiveChoice(AbsTemp_T::Instance(), 53);
    CUnitSelDlg dialog(nullptr, units);
    ASSERT_TRUE(Open(dialog));
    UnitsRecorder recorder;

    ClickMark(Button(dialog, 632));  // mmHg
    ClickMark(Button(dialog, 650));  // K
    ClickMark(Button(dialog, 631));  // mbar: the same row twice
    EXPECT_EQ(units.GetActiveChoice(GasPressure_T::Instance()), 33);
    EXPECT_EQ(units.GetActiveChoice(AbsTemp_T::Instance()), 54);
    // All three clicks were real changes: pressure 32 to 34, temperature 53 to 54, then pressure
    // 34 to 33.
    EXPECT_EQ(recorder.wholeChanges, 3);

    ClickMark(Button(dialog, CVXFormDialog::IDCANCEL));
    EXPECT_TRUE(dialog.IsCancelled());
    // The value is 32 from the opening, not 34 from before the last click, so Cancel does not just
    // undo one step.
    EXPECT_EQ(units.GetActiveChoice(GasPressure_T::Instance()), 32);
    EXPECT_EQ(units.GetActiveChoice(GasPressureRate_T::Instance()), 32);
    EXPECT_EQ(units.GetActiveChoice(AbsTemp_T::Instance()), 53);
    // This row was not clicked, and restoring the others must not disturb it.
    EXPECT_EQ(units.GetActiveChoice(AbsAnlTemp_T::Instance()), 57);
    // Two rows go back, but the count rises by one, from 3 to 4: the restore is announced as a
    // whole.
    EXPECT_EQ(recorder.wholeChanges, 4) << "told once more";
}

TEST_F(UnitSelDlgTest, OkKeepsTheChoicesMade) {
    CUnitSelDlg dialog(nullptr, units);
    ASSERT_TRUE(Open(dialog));
    UnitsRecorder recorder;

    ClickMark(Button(dialog, 611));  // Å
    ClickMark(Button(dialog, 641));  // p, p°
    ClickMark(Button(dialog, CVXFormDialog::IDOK));

    EXPECT_FALSE(dialog.IsCancelled());
    EXPECT_EQ(units.GetActiveChoice(SmallLength_T::Instance()), 1);
    EXPECT_EQ(units.GetActiveChoice(GasPressureSym_T::Instance()), 39);
    // The two come from the two clicks; the units were already active when OK was pressed.
    EXPECT_EQ(recorder.wholeChanges, 2) << "OK tells no one again";
}

// A unit the dialog offers no button for (read from the settings file, say) is shown as
// the row's first button, but neither Cancel nor OK replaces it by that button's unit.
TEST_F(UnitSelDlgTest, AUnitWithoutAButtonSurvivesCancelAndOk) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Set again on each pass, because both passes work on the fixture's one units object.
        units.SetActiveChoice(GasPressure_T::Instance(), 35);   // atm
        units.SetActiveChoice(SmallLength_T::Instance(), 18);   // a third length unit
        CUnitSelDlg dialog(nullptr, units);
        ASSERT_TRUE(Open(dialog));
        // This click gives Cancel something to undo and OK something to keep. If either wrote back
        // the checked button of every row, the 35 and the 18 would be lost here.
        ClickMark(Button(dialog, 651));  // another row changes meanwhile
        ClickMark(Button(dialog, ok ? CVXFormDialog::IDOK : CVXFormDialog::IDCANCEL));
        EXPECT_EQ(units.GetActiveChoice(GasPressure_T::Instance()), 35);
        EXPECT_EQ(units.GetActiveChoice(GasPressureRate_T::Instance()), 35);
        EXPECT_EQ(units.GetActiveChoice(SmallLength_T::Instance()), 18);
        EXPECT_EQ(units.GetActiveChoice(AbsTemp_T::Instance()), ok ? 53 : 54);
        // After Cancel this is 54 already, but after OK it is 53. Putting it back makes the passes
        // independent of their order, since the click on 651 must find another button checked.
        units.SetActiveChoice(AbsTemp_T::Instance(), 54);
    }
}

TEST_F(UnitSelDlgTest, TheMenuCommandRunsTheDialogModallyOverTheMainWindow) {
    QWidget mainWidget;
    mainWidget.resize(400, 300);
    // Wraps the widget declared above it, so the widget outlives its wrapper.
    CWnd mainWnd(&mainWidget);
    platform::SetMainWnd(&mainWnd);
    // ShowUnitsDialog is called on the units object, which reaches the dialog through an installed
    // opener; TearDown clears that opener again.
    InstallUnitsDialog();

    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const std::uint16_t before = units.GetActiveChoice(GasAmountAdsorbed_T::Instance());
        // Picks a choice that is not active, so the click is a real change on both passes. The
        // first pass goes to 27 and OK keeps it; the second goes from 27 to 28 and Cancel returns
        // to 27.
        const std::uint16_t clicked = before == 27 ? 28 : 27;
        QWidget* parentSeen = nullptr;
        bool modal = false;
        std::uint16_t whileOpen = 0;
        // ShowUnitsDialog does not return until the dialog closes, so the second callback does the
        // work while it is open. What it sees is kept in locals and compared after the return.
        testgui::RunWhileModal([&] { return units.ShowUnitsDialog(); }, [&](QWidget*) {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            parentSeen = window->parentWidget();
            modal = window->isModal();
            // The dialog object is out of reach here, only its window is known, so the buttons are
            // found by the control id stored on each widget.
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (platform::ControlIdOf(b) == (clicked == 27 ? 601 : 602)) ClickMark(b);
            // Read before OK or Cancel is clicked, which proves that the unit changes while the
            // dialog is still open.
            whileOpen = units.GetActiveChoice(GasAmountAdsorbed_T::Instance());
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (platform::ControlIdOf(b) == (ok ? CVXFormDialog::IDOK : CVXFormDialog::IDCANCEL)) b->click();
        });
        EXPECT_EQ(parentSeen, &mainWidget);
        EXPECT_TRUE(modal);
        EXPECT_EQ(whileOpen, clicked);
        EXPECT_EQ(units.GetActiveChoice(GasAmountAdsorbed_T::Instance()), ok ? clicked : before);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(UnitSelDlgTest, RendersAtTheTemplatesSizeWithItsStatusLine) {
    const res::DialogTemplate* dialogTemplate = res::FindDialog(kUnitsDialogId);
    ASSERT_NE(dialogTemplate, nullptr);
    CUnitSelDlg dialog(nullptr, units);
    ASSERT_TRUE(Open(dialog));

    // The template gives its size in dialog units, which scale with its font. The expected pixels
    // are therefore computed from that font and not written as fixed numbers.
    const auto base = platform::DialogBaseUnits::OfFont(platform::TemplateFont(dialogTemplate->font));
    // The status bar adds to the height alone; the width is the template's.
    const QSize expected(base.ToPixelsX(dialogTemplate->rect.cx),
                         base.ToPixelsY(dialogTemplate->rect.cy) + GetStatusBarSize().height());
    const QImage image = dialog.GetWnd()->grab().toImage();
    EXPECT_EQ(image.size(), expected);

    TempFolder folder;
    const QString path = QString::fromStdString((folder / "UnitSelDlg.png").string());
    // Saving and loading again shows that a complete picture was written, not just that the save
    // reported success.
    ASSERT_TRUE(image.save(path, "PNG"));
    EXPECT_EQ(QImage(path).size(), expected);
    // Setting this variable to a file path keeps a copy outside the temporary folder, to look at
    // the dialog by eye.
    if (const char* keep = std::getenv("VESTRA_KEEP_PNG")) image.save(QString::fromLocal8Bit(keep), "PNG");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
