/*
 * Checks the names shown for gas SPC variables in the four places a name can appear. One half
 * tests the mapping from id, form and free space option to a string id, and the other tests the
 * finished text, in which units and a dimension have been put into the loaded string. The option
 * reaches the finished names through a registry shared by the whole process, so the fixture resets
 * it before each change and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "spc/variables/GasLibSPCNames.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SampleUserValueNames.h"
#include "spc/variables/SPCFormatters.h"
#include "storage/options/SubsetOptions.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr ESPCNameForm kForms[] = {ESPCNameForm::TableTitle, ESPCNameForm::ListName, ESPCNameForm::ChartName,
                                   ESPCNameForm::AxisTitle};

// Runs a test with the program's option record as given, and forgets it afterwards.
class SPCVariableNames : public ::testing::Test {
protected:
    // The registry outlives the fixture, so a record left selected here would change the names in
    // later tests.
    ~SPCVariableNames() override
    {
        ResetSubsetOptionRegistry();
    }
    static void SetFreeSpaceOption(bool on)
    {
        ResetSubsetOptionRegistry();  // a registered record keeps the flags it has
        auto record = std::make_shared<CSubsetOptions>();
        // The flag is set before the record is registered, and the selection comes last because it
        // refers to the record by its name.
        record->SetFlag(kSPCFreeSpaceNamesOption, on);
        RegisterSubsetOptions(CStr(u"SPC test program"), record);
        SelectSubsetOptions(CStr(u"SPC test program"));
    }
    // Takes the full path through a variable with zero parameters, including the selected option
    // record and the filled-in units.
    static CStr Name(int id, ESPCNameForm form)
    {
        return CGasLibSPCVariable(static_cast<std::int16_t>(id), 0, 0).GetName(form);
    }
};

TEST_F(SPCVariableNames, StringIdsByForm)
{
    struct Case {
        int id;
        unsigned int table, list, chart, axis;
    };
    // In these rows, ids 100 to 142 step by one with 43 strings per form: 108 gives 7630 + 8 =
    // 7638 as table title and 7673 + 8 = 7681 in the list. Ids 147 to 152 have 6 strings per form,
    // and from 153 on the four forms of an id lie together: 156 starts at 8094 + 4 * 3 = 8106. A 0
    // means no string, as for the user value ids and ids outside the range.
    const Case cases[] = {
        {100, 7630, 7673, 7716, 7759}, {108, 7638, 7681, 7724, 7767}, {142, 7672, 7715, 7758, 7801},
        {146, 8158, 7823, 8156, 8157}, {147, 8070, 8076, 8082, 8088}, {152, 8075, 8081, 8087, 8093},
        {153, 8094, 8095, 8096, 8097}, {154, 8098, 8099, 8100, 8101}, {156, 8106, 8107, 8108, 8109},
        {143, 0, 0, 0, 0},             {145, 0, 0, 0, 0},             {0, 0, 0, 0, 0},
        {99, 0, 0, 0, 0},              {157, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GasLibSPCNameStringId(c.id, ESPCNameForm::TableTitle, false), c.table) << c.id;
        EXPECT_EQ(GasLibSPCNameStringId(c.id, ESPCNameForm::ListName, false), c.list) << c.id;
        EXPECT_EQ(GasLibSPCNameStringId(c.id, ESPCNameForm::ChartName, false), c.chart) << c.id;
        EXPECT_EQ(GasLibSPCNameStringId(c.id, ESPCNameForm::AxisTitle, false), c.axis) << c.id;
    }
}

TEST_F(SPCVariableNames, FreeSpaceOptionChangesOnlyIds134And135)
{
    struct Case {
        int id;
        unsigned int table, list, chart, axis;
    };
    // Here the strings run in reverse: in each form the number for 135 is one less than that for
    // 134.
    const Case replaced[] = {{134, 7812, 7806, 7808, 7810}, {135, 7811, 7805, 7807, 7809}};
    for (const Case& c : replaced) {
        EXPECT_EQ(GasLibSPCNameStringId(c.id, ESPCNameForm::TableTitle, true), c.table) << c.id;
        EXPECT_EQ(GasLibSPCNameStringId(c.id, ESPCNameForm::ListName, true), c.list) << c.id;
        EXPECT_EQ(GasLibSPCNameStringId(c.id, ESPCNameForm::ChartName, true), c.chart) << c.id;
        EXPECT_EQ(GasLibSPCNameStringId(c.id, ESPCNameForm::AxisTitle, true), c.axis) << c.id;
    }
    // Starts below the first named id and ends above the last, so the option must not give a
    // string to unknown ids either.
    for (int id = 95; id <= 160; ++id) {
        if (id == 134 || id == 135)
            continue;
        for (ESPCNameForm form : kForms)
            EXPECT_EQ(GasLibSPCNameStringId(id, form, true), GasLibSPCNameStringId(id, form, false)) << id;
    }

    // The same through the program's option record, by the texts shown.
    SetFreeSpaceOption(false);
    // Taken as finished text while the option is off, since the switch below replaces the record.
    const CStr offName = Name(134, ESPCNameForm::ListName);
    const CStr otherOff = Name(108, ESPCNameForm::ListName);
    SetFreeSpaceOption(true);
    EXPECT_EQ(Name(134, ESPCNameForm::ListName), CStr(7806u));
    EXPECT_NE(Name(134, ESPCNameForm::ListName), offName);
    // The counterpart: an id without a replacement keeps its text when the option changes.
    EXPECT_EQ(Name(108, ESPCNameForm::ListName), otherOff);
}

TEST_F(SPCVariableNames, EveryNamedIdHasATextInEveryForm)
{
    for (int id = CGasLibSPCVariable::kFirstId; id <= CGasLibSPCVariable::kLastId; ++id) {
        // User value ids are named after a sample's rows, so they have no string of their own to
        // check.
        if (GasLibSPCUserValueRow(id))
            continue;
        for (ESPCNameForm form : kForms) {
            EXPECT_FALSE(CStr(GasLibSPCNameStringId(id, form, false)).IsEmpty()) << id;
            EXPECT_FALSE(CStr(GasLibSPCNameStringId(id, form, true)).IsEmpty()) << id;
        }
    }
}

TEST_F(SPCVariableNames, ShownNamesHaveEveryPlaceFilled)
{
    // With the option on, the replacement strings for 134 and 135 are covered too.
    SetFreeSpaceOption(true);
    for (int id = CGasLibSPCVariable::kFirstId; id <= CGasLibSPCVariable::kLastId; ++id) {
        // Find gives -1 when the text has no such character; a percent sign left over would be a
        // placeholder that got no argument.
        for (ESPCNameForm form : kForms)
            EXPECT_EQ(Name(id, form).Find(u'%'), -1) << id;
    }
    EXPECT_EQ(Name(108, ESPCNameForm::AxisTitle),
              CStr(u"BET Surface Area (") + DSurfaceArea::StaticFormatter().GetUnitsText() + CStr(u")"));
}

TEST_F(SPCVariableNames, OneArgumentFormsTakeTheUnitsText)
{
    const CStr units = DSurfaceArea::StaticFormatter().GetUnitsText();
    // Without this check an empty units text would let the comparisons pass even if units were
    // never inserted.
    ASSERT_FALSE(units.IsEmpty());
    for (ESPCNameForm form : kForms) {
        const CStr expected(LoadFormat(GasLibSPCNameStringId(108, form, false)) % units);
        EXPECT_EQ(Name(108, form), expected);
    }
    // A dimensionless value: the text stands as the resource gives it.
    EXPECT_EQ(Name(119, ESPCNameForm::AxisTitle),
              CStr(LoadFormat(GasLibSPCNameStringId(119, ESPCNameForm::AxisTitle, false)) % CStr()));
}

TEST_F(SPCVariableNames, PoreWidthFormsTakeTheLowerCaseDimensionAndUnits)
{
    CStr dimension = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), false);
    ASSERT_FALSE(dimension.IsEmpty());
    // The label is used in the middle of the names, so the expected text needs the same lower-case
    // form as the code under test.
    dimension.MakeLower();
    for (int id : {125, 126, 151, 152, 153, 154}) {
        const CStr units = GasLibSPCFormatter(id).GetUnitsText();
        for (ESPCNameForm form : kForms) {
            // The order matters: dimension first, units second. The units come from the formatter
            // of the id, since these ids do not all use the same quantity.
            const CStr expected(LoadFormat(GasLibSPCNameStringId(id, form, false)) % dimension % units);
            EXPECT_EQ(Name(id, form), expected) << id;
        }
    }
    // Confirms that the dimension really appears; otherwise a string without a placeholder for it
    // could go unnoticed.
    EXPECT_NE(Name(125, ESPCNameForm::TableTitle).Find(dimension), -1);
}

TEST_F(SPCVariableNames, UserValueIdsAreEmptyWithoutADefaultSample)
{
    for (ESPCNameForm form : kForms)
        for (int id : {143, 144, 145})
            EXPECT_TRUE(Name(id, form).IsEmpty()) << id;
}

TEST_F(SPCVariableNames, EmptyVariableShowsNoVariableText)
{
    const CStr none(CBaseSPCVariable::kNoVariableTextId);
    ASSERT_FALSE(none.IsEmpty());
    for (ESPCNameForm form : kForms) {
        // Only id 0 gets the substitute text. Unknown ids such as 200 or -5 stay empty, and so
        // does 108 in the base class, which knows no names.
        EXPECT_EQ(Name(0, form), none);
        EXPECT_EQ(CBaseSPCVariable().GetName(form), none);
        // An unknown id keeps its empty name.
        EXPECT_TRUE(Name(200, form).IsEmpty());
        EXPECT_TRUE(Name(-5, form).IsEmpty());
        EXPECT_TRUE(CBaseSPCVariable(108, 0, 0).GetName(form).IsEmpty());
    }
    // The argument starts with old text, so an empty result shows that it was replaced. It also
    // shows that the raw list name of the empty variable is empty, while GetName puts the
    // substitute text there.
    CStr raw(u"stale");
    EXPECT_TRUE(CGasLibSPCVariable().GetListName(raw).IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
