/*
 * Exercises CBaseUnits in memory: active choices, their spread from leader to followers,
 * notifications, conversions, labels and the setup of the units dialog. SetActiveChoice and
 * RestoreDefaults change the choices and tell the observers alive at that moment, so a recorder
 * has to exist before the change it is to see. Conversions and labels read the active choices when
 * called, which is why tests set the choices first. A list of types stands for a compound unit,
 * and a single type can be passed in its place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsDialogRows.h"
#include "core/units/UnitsTypeList.h"

namespace VESTRA_TEST_FILE {

namespace {

// Records every notification it gets.
class RecordingObserver : public CBaseUnitsNotify {
public:
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override
    {
        // Keeps the numeric type id instead of the type, so that a test can compare whole
        // sequences of calls with plain pairs.
        changes.emplace_back(type.GetTypeId(), choice);
    }
    void OnUnitsChanged() override { ++wholeChanges; }

    std::vector<std::pair<int, int>> changes;
    int wholeChanges = 0;
};

std::string Utf8(const CStr& text)
{
    return text.ToUtf8();
}

TEST(BaseUnitsTest, StartsWithTheCatalogueDefaults)
{
    const CBaseUnits units;
    EXPECT_EQ(units.GetActiveChoice(GasPressure_T::Instance()), 34);
    EXPECT_EQ(units.GetActiveChoice(GasAmountAdsorbed_T::Instance()), 27);
    EXPECT_EQ(units.GetActiveChoice(AbsAnlTemp_T::Instance()), 57);
    EXPECT_EQ(units.GetActiveChoice(SmallLength_T::Instance()), 0);
    // Followers start with their leader's choice.
    EXPECT_EQ(units.GetActiveChoice(GasLogPressure_T::Instance()), 34);
    EXPECT_EQ(units.GetActiveChoice(SmallLength_Sqr_T::Instance()), 0);
    EXPECT_EQ(units.GetActiveChoice(GasPo_T::Instance()), 39);
}

TEST(BaseUnitsTest, LeaderChoiceReachesEveryFollower)
{
    CBaseUnits units;
    // Leader and followers use the same choice ids, so the one number 32 can be handed to the
    // whole family even though their labels differ.
    units.SetActiveChoice(GasPressure_T::Instance(), 32);
    const CUnitsType* followers[] = {&GasPressureRate_T::Instance(), &GasPressureRateMin_T::Instance(),
                                     &GasOutgasRate_T::Instance(),   &GasVacLevel_T::Instance(),
                                     &GasLogPressure_T::Instance(),  &GasLnPressure_T::Instance(),
                                     &GasSqrtPressure_T::Instance(), &GasPressureInv_T::Instance()};
    for (const CUnitsType* type : followers) {
        EXPECT_EQ(units.GetActiveChoice(*type), 32) << type->GetTypeId();
    }
    // Other families keep theirs.
    EXPECT_EQ(units.GetActiveChoice(Pressure_T::Instance()), 12);
    EXPECT_EQ(units.GetActiveChoice(AbsTemp_T::Instance()), 54);
}

TEST(BaseUnitsTest, FollowerSetDirectlyLeavesItsLeader)
{
    CBaseUnits units;
    // The spread goes one way: a follower takes 33 for itself while its leader stays at 34.
    units.SetActiveChoice(GasVacLevel_T::Instance(), 33);
    EXPECT_EQ(units.GetActiveChoice(GasVacLevel_T::Instance()), 33);
    EXPECT_EQ(units.GetActiveChoice(GasPressure_T::Instance()), 34);
}

TEST(BaseUnitsTest, EachSettingTellsObserversOnceNewestFirst)
{
    CBaseUnits units;
    std::vector<int> order;
    struct Ordered : CBaseUnitsNotify {
        Ordered(std::vector<int>& o, int n) : order(o), number(n) {}
        void OnUnitChanged(const CUnitsType&, std::uint16_t) override { order.push_back(number); }
        std::vector<int>& order;
        int number;
    };
    Ordered older(order, 1);
    Ordered newer(order, 2);
    RecordingObserver recorder;

    units.SetActiveChoice(GasPressure_T::Instance(), 33);
    // 128 is the id of GasPressure_T. Its followers change as well, but they cause no calls of
    // their own, so an observer that shows a follower has to react to the leader's id.
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<int, int>>{{128, 33}}));
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(recorder.wholeChanges, 0);
}

TEST(BaseUnitsTest, FixedTypeHasNoActiveChoiceYetConverts)
{
    CBaseUnits units;
    RecordingObserver recorder;
    EXPECT_EQ(units.GetActiveChoice(Mass_T::Instance()), kNoUnitsChoice);
    // The call returns 1 and notifies although a fixed type has no place to keep a choice; the
    // next line shows that nothing was stored.
    EXPECT_EQ(units.SetActiveChoice(Mass_T::Instance(), 5), 1);
    EXPECT_EQ(units.GetActiveChoice(Mass_T::Instance()), kNoUnitsChoice);
    EXPECT_EQ(recorder.changes.size(), 1u);  // observers are still told
    EXPECT_EQ(units.ToDisplay(2.5, Mass_T::Instance()), 2.5);
    EXPECT_EQ(Utf8(units.GetLabel(Mass_T::Instance(), true)), "g");
}

TEST(BaseUnitsTest, ConvertsCompoundUnitsInListOrder)
{
    CBaseUnits units;
    units.SetActiveChoice(GasPressure_T::Instance(), 32);        // x 0.1333224
    units.SetActiveChoice(GasAmountAdsorbed_T::Instance(), 26);  // inverse: x 22.4141
    const CUnitsTypeList langmuir = MakeUnitsTypeList(GasPressure_T::Instance(), GasAmountAdsorbedInv_T::Instance());

    // The scale factor is the product of the two factors. Converting 2.0 goes through the
    // last-named type first: 2.0 x 22.4141 = 44.8282, then x 0.1333224 gives about 5.9766, and
    // FromDisplay undoes it.
    EXPECT_DOUBLE_EQ(units.GetScaleFactor(langmuir), 0.1333224 * 22.4141);
    EXPECT_DOUBLE_EQ(units.ToDisplay(2.0, langmuir), 2.0 * 22.4141 * 0.1333224);
    EXPECT_DOUBLE_EQ(units.FromDisplay(units.ToDisplay(2.0, langmuir), langmuir), 2.0);

    // With no types there is nothing to apply: values pass through unchanged and the factor is 1,
    // the neutral element of a product.
    const CUnitsTypeList none;
    EXPECT_EQ(units.ToDisplay(-3.5, none), -3.5);
    EXPECT_EQ(units.FromDisplay(-3.5, none), -3.5);
    EXPECT_EQ(units.GetScaleFactor(none), 1.0);
}

TEST(BaseUnitsTest, ConvertsTemperaturesWithTheirOffset)
{
    CBaseUnits units;
    units.SetActiveChoice(AbsAnlTemp_T::Instance(), 56);
    // Celsius adds an offset instead of scaling: 77.35 - 273.14999... gives -195.79999..., and the
    // way back removes the same offset.
    EXPECT_DOUBLE_EQ(units.ToDisplay(77.35, AbsAnlTemp_T::Instance()), -195.79999389648438);
    EXPECT_DOUBLE_EQ(units.FromDisplay(-195.79999389648438, AbsAnlTemp_T::Instance()), 77.35);
}

TEST(BaseUnitsTest, LabelsJoinShownTypesWithAMiddleDot)
{
    CBaseUnits units;
    // Iterates the adsorbed amount, then the mass, whose first form begins with '/'.
    const CUnitsTypeList perGram = MakeUnitsTypeList(Mass_T::Instance(), GasAmountAdsorbedAbs_T::Instance());
    // The label of the amount is followed directly by "/g"; the leading slash takes the place of
    // the dot. Passing false asks for the first form of each label, true for the second.
    EXPECT_EQ(Utf8(units.GetLabel(perGram, false)), "cm³ STP/g");

    const CUnitsTypeList product = MakeUnitsTypeList(GasPressure_T::Instance(), GasAmountAdsorbedInv_T::Instance());
    // The last-named type comes first here too, and as no part begins with a slash the two are
    // joined by the dot.
    EXPECT_EQ(Utf8(units.GetLabel(product, true)), "g/cm³ STP\u00B7mmHg");

    // A type whose shown flag is clear adds nothing to a compound label...
    const CUnitsTypeList poreSize = MakeUnitsTypeList(SmallLength_T::Instance(), BJHPoreDim_T::Instance());
    EXPECT_EQ(Utf8(units.GetLabel(poreSize, true)), "nm");
    // ...but a one-type list shows its label all the same.
    EXPECT_EQ(Utf8(units.GetLabel(BJHPoreDim_T::Instance(), true)), "Width");

    // Empty labels (the logarithmic types) are skipped without a dot.
    const CUnitsTypeList logged = MakeUnitsTypeList(GasPressure_T::Instance(), GasLogPressure_T::Instance());
    EXPECT_EQ(Utf8(units.GetLabel(logged, true)), "mmHg");
    EXPECT_EQ(Utf8(units.GetLabel(CUnitsTypeList(), true)), "");
}

TEST(BaseUnitsTest, BuildLabelReplacesTheText)
{
    CBaseUnits units;
    units.SetActiveChoice(AbsTemp_T::Instance(), 53);
    // Starts with text in it, so that a label that was appended, or left alone for the empty list,
    // would show.
    CStr text(L"old");
    units.BuildLabel(text, AbsTemp_T::Instance(), true);
    EXPECT_EQ(Utf8(text), "°C");
    units.BuildLabel(text, CUnitsTypeList(), true);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(BaseUnitsTest, RestoreDefaultsTellsObserversOnceWhenSomethingChanged)
{
    CBaseUnits units;
    RecordingObserver recorder;
    // The choices already are the defaults, so observers must not be told.
    units.RestoreDefaults();
    EXPECT_EQ(recorder.wholeChanges, 0);
    // The second restore moves the whole family back from 35 to 34, checked below on a follower,
    // and still counts as one change.
    units.SetActiveChoice(GasPressure_T::Instance(), 35);
    units.RestoreDefaults();
    EXPECT_EQ(recorder.wholeChanges, 1);
    EXPECT_EQ(units.GetActiveChoice(GasLnPressure_T::Instance()), 34);
}

class BaseUnitsInitTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The opener is static and so outlives the test that set it. Without this reset a later
        // test would find it installed, and its lambda would refer to local variables that are
        // gone.
        CBaseUnits::SetUnitsDialogOpener(nullptr);
    }
};

TEST_F(BaseUnitsInitTest, KeepsTheDialogAndItsRows)
{
    CBaseUnits units;
    const auto rows = GetStandardUnitsDialogRows();
    units.Init(kUnitsDialogId, static_cast<int>(rows.size()), rows.data());
    EXPECT_EQ(units.GetDialogId(), 5375);
    ASSERT_EQ(units.GetDialogRows().size(), 7u);
    // The row runs from control 661 over two buttons, so 661 stands for choice 57 and 662 for
    // choice 56; the position in choices is the distance from the first control.
    const SUnitsDialogRow& last = units.GetDialogRows().back();
    EXPECT_TRUE(*last.type == AbsAnlTemp_T::Instance());
    EXPECT_EQ(last.firstControlId, 661);
    EXPECT_EQ(last.count, 2);
    EXPECT_EQ(last.choices[0], 57);
    EXPECT_EQ(last.choices[1], 56);
}

TEST_F(BaseUnitsInitTest, SkipsRowsThatCannotBeShown)
{
    CBaseUnits units;
    // Each row breaks one condition: no buttons, no type, or more buttons than the type has
    // choices. Init drops the rows one by one instead of failing.
    SUnitsDialogRow rows[3];
    rows[0].type = &GasPressure_T::Instance();
    rows[0].firstControlId = 630;
    rows[0].count = 0;  // no button
    rows[1].type = nullptr;
    rows[1].count = 2;
    rows[2].type = &GasPressure_T::Instance();
    rows[2].count = 9;  // more buttons than choices
    units.Init(kUnitsDialogId, 3, rows);
    EXPECT_TRUE(units.GetDialogRows().empty());
    // A count without an array must be taken as no rows and not be followed into the null pointer.
    units.Init(kUnitsDialogId, 5, nullptr);
    EXPECT_TRUE(units.GetDialogRows().empty());
}

TEST_F(BaseUnitsInitTest, TheDialogOpensThroughTheInstalledOpener)
{
    CBaseUnits units;
    units.Init(kUnitsDialogId, 0, nullptr);
    // Relies on no opener being left over from another test, which TearDown takes care of.
    units.ShowUnitsDialog();  // no opener installed: nothing happens
    int opened = 0;
    CBaseUnits* openedFor = nullptr;
    // The opener receives the object whose dialog was asked for, so one static opener can serve
    // several CBaseUnits objects.
    CBaseUnits::SetUnitsDialogOpener([&](CBaseUnits& shown) {
        ++opened;
        openedFor = &shown;
    });
    units.ShowUnitsDialog();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openedFor, &units);
}

TEST(BaseUnitsSingleTest, GetBaseUnitsIsOneObject)
{
    // Two calls must give the same address; separate objects would each hold their own choices.
    EXPECT_EQ(&GetBaseUnits(), &GetBaseUnits());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
