/*
 * Exercises CUnitSelState, which holds the selected button of each row of the units dialog, and
 * checks the row table against the dialog template. SelectControl and Selected change the state
 * alone; OnClick passes changed rows on to CBaseUnits, and OnCancel returns to the choices found
 * at construction. The rows therefore have to be installed with Init, and any starting choice set,
 * before the state is built.
 */
#include <gtest/gtest.h>

#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "tests/core/units/CountingUnitsObserver.h"
#include "core/units/UnitSelState.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsDialogRows.h"
#include "resources/ResourceModule.h"

namespace VESTRA_TEST_FILE {

namespace {

using CountingObserver = CountingUnitsObserver;

class UnitSelStateTest : public ::testing::Test {
protected:
    UnitSelStateTest()
    {
        const auto rows = GetStandardUnitsDialogRows();
        m_units.Init(kUnitsDialogId, static_cast<int>(rows.size()), rows.data());
    }

    CBaseUnits m_units;
};

TEST_F(UnitSelStateTest, RowsStartAtTheButtonOfTheActiveChoice)
{
    m_units.SetActiveChoice(BJHPoreDim_T::Instance(), 30);  // the third button: 29, 31, 30
    m_units.SetActiveChoice(GasPressure_T::Instance(), 35); // atm has no button: the first
    const CUnitSelState state(m_units);
    ASSERT_EQ(state.GetRowCount(), 7u);
    // selected is a position in the row, not a choice id: choice 30 is the third button and gives
    // 2.
    EXPECT_EQ(state.GetRow(2).selected, 2);
    EXPECT_EQ(state.GetRow(3).selected, 0);
    EXPECT_EQ(state.GetRow(0).selected, 1);  // cm3/g STP, the default
    EXPECT_EQ(state.GetRow(6).atOpening, 0);
}

TEST_F(UnitSelStateTest, AClickAppliesAtOnceAndTellsObserversOnce)
{
    CUnitSelState state(m_units);
    CountingObserver observer;
    // A control id leads to its row and button: 630 is the first pressure button, and 662 is 661 +
    // 1, the second button of the temperature row.
    ASSERT_TRUE(state.SelectControl(630));  // kPa
    ASSERT_TRUE(state.SelectControl(662));  // analysis temperature in Celsius
    EXPECT_TRUE(state.OnClick());
    EXPECT_EQ(m_units.GetActiveChoice(GasPressure_T::Instance()), 32);
    EXPECT_EQ(m_units.GetActiveChoice(GasLogPressure_T::Instance()), 32);
    EXPECT_EQ(m_units.GetActiveChoice(AbsAnlTemp_T::Instance()), 56);
    // Two rows changed, so there are two unit changes, followed by one whole change for the click.
    EXPECT_EQ(observer.unitChanges, 2);
    EXPECT_EQ(observer.wholeChanges, 1);

    EXPECT_FALSE(state.OnClick());  // nothing new selected
    EXPECT_EQ(observer.wholeChanges, 1);
    EXPECT_FALSE(state.SelectControl(660));  // the analysis-temperature buttons start at 661
}

TEST_F(UnitSelStateTest, CancelAfterTwoClicksRestoresTheOpeningChoices)
{
    CUnitSelState state(m_units);
    CountingObserver observer;
    // The pressure row holds kPa, mbar and mmHg, so 1 selects choice 33, the later 0 selects 32,
    // and 2 is where the row stood at opening.
    state.Selected(3) = 1;  // mbar
    state.OnClick();
    state.Selected(1) = 1;  // Angstrom
    state.Selected(3) = 0;  // kPa
    state.OnClick();
    EXPECT_EQ(m_units.GetActiveChoice(GasPressure_T::Instance()), 32);
    EXPECT_EQ(m_units.GetActiveChoice(SmallLength_T::Instance()), 1);
    EXPECT_EQ(observer.wholeChanges, 2);

    // Goes back to the opening choices, past both clicks, and counts as one whole change although
    // two rows are restored.
    state.OnCancel();
    EXPECT_EQ(m_units.GetActiveChoice(GasPressure_T::Instance()), 34);
    EXPECT_EQ(m_units.GetActiveChoice(GasVacLevel_T::Instance()), 34);
    EXPECT_EQ(m_units.GetActiveChoice(SmallLength_T::Instance()), 0);
    EXPECT_EQ(m_units.GetActiveChoice(SmallLength_Sqr_T::Instance()), 0);
    EXPECT_EQ(observer.wholeChanges, 3);
    EXPECT_EQ(state.GetRow(3).selected, 2);
}

TEST_F(UnitSelStateTest, CancelKeepsAUnitThatHasNoButtonInItsRow)
{
    m_units.SetActiveChoice(GasPressure_T::Instance(), 35);  // atm: no button in its row
    CUnitSelState state(m_units);
    // The row shows its first button only for lack of a matching one. Restoring by button would
    // turn atm into kPa, so an untouched row has to keep its unit.
    state.OnCancel();
    EXPECT_EQ(m_units.GetActiveChoice(GasPressure_T::Instance()), 35);
}

TEST_F(UnitSelStateTest, ASelectionPastTheRowsButtonsIsIgnored)
{
    CUnitSelState state(m_units);
    // The assignment itself is accepted; the range is checked when the click is applied, and the
    // unit stays at 39.
    state.Selected(4) = 5;  // the pressure-symbol row has two buttons
    EXPECT_FALSE(state.OnClick());
    EXPECT_EQ(m_units.GetActiveChoice(GasPressureSym_T::Instance()), 39);
}

TEST(UnitsDialogTemplateTest, EveryButtonOfTheRowsIsInTheTemplateCaptionedWithItsUnit)
{
    const res::DialogTemplate* dialog = res::FindDialog(kUnitsDialogId);
    ASSERT_NE(dialog, nullptr);
    for (const SUnitsDialogRow& row : GetStandardUnitsDialogRows()) {
        for (int i = 0; i < row.count; ++i) {
            // The buttons of a row have consecutive control ids, so a gap in the template's
            // numbering would fail here.
            const int id = row.firstControlId + i;
            const res::DialogControl* button = dialog->FindControl(id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->kind, res::ControlKind::AutoRadioButton) << id;
            CStr label;
            row.type->GetLabel(label, row.choices[i], false);
            EXPECT_EQ(CStr(button->text).ToUtf8(), label.ToUtf8()) << id;
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
