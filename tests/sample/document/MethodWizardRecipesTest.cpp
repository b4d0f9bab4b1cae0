// The method wizard's recipes against the rows, steps and report choices of its tables,
// worked out by hand: the pressure rows per material and report item (a row that shows
// as the last one does is dropped), the degas steps with the degas temperature as a whole
// number of display units, the reports among those available, and the DFT model choice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "conditions/tables/PressureTableBase.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "sample/degas/DegasTable.h"
#include "sample/degas/DegasTableEntry.h"
#include "sample/document/MethodWizardRecipes.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SRow {
    double target;
    double increment;
    double dose;
    int interval;
    // The comparison is exact for each member, so the expected rows must be the very values the
    // recipe stores, without any tolerance.
    bool operator==(const SRow&) const = default;
};

// Lets the test library print a differing row as readable numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const SRow& row)
{
    return out << "(" << row.target << ", " << row.increment << ", " << row.dose << ", " << row.interval << ")";
}

// Each item is used directly as an index into the reports array, so it must lie within it. Answers
// not passed in, such as the degas temperature, keep their defaults until a test sets them.
SMethodWizardAnswers Answers(int material, std::initializer_list<int> items,
                             EMethodAdsorptiveKind kind = EMethodAdsorptiveKind::Nitrogen)
{
    SMethodWizardAnswers answers;
    answers.material = material;
    answers.adsorptiveKind = kind;
    for (int item : items)
        answers.reports[static_cast<std::size_t>(item)] = true;
    return answers;
}

// The table the recipe leaves, row by row.
std::vector<SRow> TableRows(const SMethodWizardAnswers& answers)
{
    // The braces matter: with parentheses around CTableReportList() this line would declare a
    // function and not a table.
    CPressureTableBase table{CTableReportList()};
    for (const SWizardPressureRow& row : WizardPressureRows(answers))
        AppendWizardPressureRow(table, row);
    // Rows are read back from the table, not taken from the recipe's list, because a repeated row
    // is dropped only while it is being appended.
    std::vector<SRow> rows;
    for (std::uint16_t i = 0; i < table.GetCount(); ++i) {
        const CPressureData& row = table.GetRow(i);
        rows.push_back({*row.GetColumn(NPressureData::relativePressure), row.GetPressureIncrement().GetValue(),
                        row.GetDoseIncrement().GetValue(), row.GetEquilibrationInterval().GetValue()});
    }
    return rows;
}

TEST(MethodWizardRecipesTest, PressureRowsFollowMaterialAndReportItems)
{
    // These three rows end several adsorption recipes, so they are written once and shared by the
    // cases.
    const std::vector<SRow> saturation = {{0.99, 0, 0, 10}, {0.995, 0, 0, 10}, {0.998, 0, 0, 10}};
    // In the case with items 3 and 5, adsorption climbs to 0.998 and desorption would begin with
    // that same row. It is dropped, so 0.995 follows 0.998 directly and the table has nine rows.
    // Other repeated targets stay, since only the row just before counts: 0.99 occurs once on the
    // way up and once on the way down. Krypton gives its single row for either material tried, and
    // without a material no checked item yields any row.
    const struct {
        const char* name;
        SMethodWizardAnswers answers;
        std::vector<SRow> rows;
    } cases[] = {
        {"krypton on material 0, whatever is checked",
         Answers(0, {1, 3, 4, 5}, EMethodAdsorptiveKind::Krypton),
         {{0.25, 0.05, 0, 10}}},
        {"krypton on material 6", Answers(6, {1}, EMethodAdsorptiveKind::Krypton), {{0.25, 0.05, 0, 10}}},
        {"material 0 items 3 and 5: the first desorption row equals the last row",
         Answers(0, {3, 5}),
         {{0.95, 0, 0, 10}, {0.99, 0, 0, 10}, {0.995, 0, 0, 10}, {0.998, 0, 0, 10}, {0.995, 0, 0, 10},
          {0.99, 0, 0, 10}, {0.95, 0, 0, 10}, {0.9, 0, 0, 10}, {0.1, 0.05, 0, 10}}},
        {"material 4 BET and t-plot", Answers(4, {1, 2}), {{0.3, 0.05, 0, 10}, {0.7, 0.05, 0, 10}}},
        {"material 0 full adsorption",
         Answers(0, {4}),
         {{0.01, 0, 0, 10}, {0.025, 0, 0, 10}, {0.3, 0.05, 0, 10}, {0.9, 0.05, 0, 10}, {0.95, 0, 0, 10},
          saturation[0], saturation[1], saturation[2]}},
        {"material 1 t-plot", Answers(1, {2}), {{0.05, 0.01, 0, 10}, {0.3, 0.05, 0, 10}, {0.8, 0.05, 0, 10}}},
        {"material 1 saturation", Answers(1, {3}), {{0.95, 0.05, 0, 10}, saturation[0], saturation[1], saturation[2]}},
        {"material 3 micropores dose 10.0", Answers(3, {0}), {{0.001, 0, 10.0, 45}, {0.01, 0.001, 0, 10}}},
        {"material 2 micropores dose 3.0", Answers(2, {0}), {{0.001, 0, 3.0, 45}, {0.01, 0.001, 0, 10}}},
        {"material 5 micropores and BET",
         Answers(5, {0, 1}),
         {{0.001, 0, 3.0, 45}, {0.01, 0.001, 0, 10}, {0.1, 0.01, 0, 10}, {0.3, 0.05, 0, 10}}},
        {"material 2 full adsorption",
         Answers(2, {4}),
         {{0.1, 0.01, 0, 10}, {0.3, 0.05, 0, 10}, {0.8, 0.05, 0, 10}, {0.95, 0.05, 0, 10}, saturation[0],
          saturation[1], saturation[2]}},
        {"no material", Answers(SMethodWizardAnswers::kNoMaterial, {0, 1, 2, 3, 4, 5}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableRows(c.answers), c.rows) << c.name;
}

TEST(MethodWizardRecipesTest, InsertRowAtTheCountAppendsAndPastItFailsWithoutChange)
{
    // The table is filled out of order on purpose, so the insertion at index 0 has to move the
    // rows already there.
    CPressureTableBase table{CTableReportList()};
    CPressureData first, second, third;
    *first.GetColumn(NPressureData::relativePressure) = 0.1;
    *second.GetColumn(NPressureData::relativePressure) = 0.2;
    *third.GetColumn(NPressureData::relativePressure) = 0.3;
    EXPECT_TRUE(table.InsertRow(second));
    EXPECT_TRUE(table.InsertRow(third, 1)) << "index = count appends";
    // The table holds two rows here, so 2 would still append and 3 is the first index refused. The
    // count of three at the end shows that this attempt left nothing behind.
    EXPECT_FALSE(table.InsertRow(first, 3)) << "past the end";
    EXPECT_TRUE(table.InsertRow(first, 0));
    ASSERT_EQ(table.GetCount(), 3);
    // DOUBLE_EQ is needed for the last row, because 0.1 * 3 is not exactly the double written as
    // 0.3.
    for (std::uint16_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(*table.GetRow(i).GetColumn(NPressureData::relativePressure), 0.1 * (i + 1));
}

// Returns soak temperature and soak time for each step, and checks on the way that the ramp rate
// is 10. Only EXPECT can be used here, since the ASSERT macros need a function that returns void.
std::vector<std::pair<double, int>> Steps(const CDegasTable& table)
{
    std::vector<std::pair<double, int>> steps;
    for (std::uint16_t i = 0; i < table.GetCount(); ++i) {
        const CDegasTableEntry* step = table.GetEntry(i);
        EXPECT_DOUBLE_EQ(step->GetOBRampRate().GetValue(), 10.0);
        steps.emplace_back(step->GetSoakTemp().GetValue(), step->GetSoakTime().GetValue());
    }
    return steps;
}

TEST(MethodWizardRecipesTest, DegasStepsPerMaterialWithTheFractionDropped)
{
    // The soak temperature is held in Celsius; it is shown in kelvin (choice 54) or Celsius (53).
    constexpr std::uint16_t kKelvin = 54, kCelsius = 53;
    CBaseUnits& units = GetBaseUnits();
    // The active unit is shared state, so the choice found here is put back at the end for the
    // tests that follow.
    const std::uint16_t before = units.GetActiveChoice(AbsTempInternalC_T::Instance());
    // The fraction is cut off and not rounded: 190.9 gives 190 and 450.7 gives 450. Materials 2
    // and 5 soak at 90 C for 60 before the long step of 480, material 4 starts with a short step
    // at 25 C, and the others listed have one step only.
    const struct {
        std::uint16_t unit;
        int material;
        double temperature;
        std::vector<std::pair<double, int>> steps;
    } cases[] = {
        {kCelsius, 2, 300.0, {{90.0, 60}, {300.0, 480}}},
        {kCelsius, 5, 250.0, {{90.0, 60}, {250.0, 480}}},
        {kCelsius, 4, 300.0, {{25.0, 10}, {300.0, 60}}},
        {kCelsius, 0, 300.0, {{300.0, 60}}},
        {kCelsius, 3, 190.9, {{190.0, 60}}},
        {kCelsius, 6, 40.5, {{40.0, 60}}},
        // 300 C shows as 573.15 K: 573 K is stored, 299.85 C; likewise 90 C (363.15 K). The
        // offset is kept in single precision.
        {kKelvin, 2, 300.0, {{89.85, 60}, {299.85, 480}}},
        {kCelsius, 0, 450.7, {{450.0, 60}}},  // the range's top
    };
    for (const auto& c : cases) {
        // The unit has to be chosen before the table is filled, because the recipe takes whole
        // numbers of the unit being shown.
        units.SetActiveChoice(AbsTempInternalC_T::Instance(), c.unit);
        CDegasTable table(eDegasPrepStation);
        SMethodWizardAnswers answers = Answers(c.material, {});
        answers.degasTemperature = c.temperature;
        FillWizardDegasTable(table, answers);
        const std::vector<std::pair<double, int>> steps = Steps(table);
        // An ASSERT, because the loop below uses the same index for both lists and would run past
        // the shorter one.
        ASSERT_EQ(steps.size(), c.steps.size()) << c.material;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The tolerance covers the single-precision offset. The float nearest to 273.15 is
            // about 0.000006 too small, so 573 K comes back as roughly 299.850006 C, which an
            // exact comparison would reject.
            EXPECT_NEAR(steps[i].first, c.steps[i].first, 1e-4) << c.material << " step " << i;
            EXPECT_EQ(steps[i].second, c.steps[i].second) << c.material << " step " << i;
        }
    }
    units.SetActiveChoice(AbsTempInternalC_T::Instance(), before);
}

// A report type of the given number that records what the recipe did to it.
class CNumberedReport : public CReportTypeBase {
public:
    CNumberedReport(CCoordSubset* owner, std::uint16_t number) : CReportTypeBase(owner, 0), m_number(number) {}
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Report"); }
    // Derived from the report number, so reports with different numbers get different blocks: 102
    // gives 5102.
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(5000 + m_number); }
    // Counts the calls instead of setting anything, so a test can tell which reports the recipe
    // put back to defaults.
    void SetDefaults() override { ++defaulted; }
    std::size_t GetStoredSize() const override { return 1; }
    // Reading and writing leave the stream untouched, as these tests only look at selection and
    // adjustment.
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CNumberedReport"); }
    CStr GetOptionsTitle() const override { return CStr(u"Test"); }
    bool CanEdit() const override { return true; }

    int defaulted = 0;

private:
    std::uint16_t m_number;
};

class COptions : public CReportOptionsBase {
public:
    // The cast gives the null pointer a type, which settles which base constructor is meant.
    explicit COptions(std::vector<std::uint16_t> numbers) : CReportOptionsBase(static_cast<Hub*>(nullptr))
    {
        std::vector<ReportTypeMaker> registry;
        // Each maker holds its number by value, because it is called from Build, after the loop
        // variable is gone.
        for (std::uint16_t number : numbers)
            registry.push_back([number](CCoordSubset* owner) { return new CNumberedReport(owner, number); });
        m_reports.Build(registry, this);
        Reset();
    }
    std::uint16_t GetBlockId() const override { return 4990; }
    std::uint8_t GetVersion() const override { return 3; }

    // Lists the report numbers slot by slot, so comparing the result checks the order of the
    // selection as well as its content.
    std::vector<int> Selected() const
    {
        std::vector<int> numbers;
        for (int slot = 0; slot < GetSelectedCount(); ++slot)
            numbers.push_back(GetSelectedNumber(slot));
        return numbers;
    }
};

// The summary's part and two report types' adjusters, each registered as its own
// library would at start-up, writing what they are asked into one log.
class MethodWizardReportsTest : public ::testing::Test {
protected:
    MethodWizardReportsTest()
    {
        SWizardReportTuning tuning;
        // The callbacks write into this fixture's log through this, so they must not outlive it;
        // the destructor replaces them with empty ones.
        tuning.switchOffSummaryItems = [this](CReportTypeBase& summary) {
            log.push_back("off " + std::to_string(summary.GetReportNumber()));
        };
        tuning.enableSummaryItems = [this](CReportTypeBase&, std::uint16_t number) {
            log.push_back("on " + std::to_string(number));
        };
        SetWizardReportTuning(std::move(tuning));
        RegisterLibrary("t-plot library", 105);
        RegisterLibrary("HK library", 108);
    }
    // Tuning and adjusters are held outside the fixture. Any further report number registered by a
    // test would need its own line here.
    ~MethodWizardReportsTest() override
    {
        SetWizardReportTuning({});
        SetWizardReportAdjuster(105, {});
        SetWizardReportAdjuster(108, {});
    }

    void RegisterLibrary(const std::string& library, std::uint16_t number)
    {
        // The library name is captured by value, since the parameter ends with this call while the
        // adjuster stays registered. Registering the same number again replaces the earlier
        // adjuster.
        SetWizardReportAdjuster(number, [this, library](CReportTypeBase& report, const SMethodWizardAnswers& answers) {
            log.push_back(library + " adjusts " + std::to_string(report.GetReportNumber()) + " for " +
                          std::to_string(answers.material));
        });
    }

    std::vector<std::string> log;
};

// The log fixes the order of work: the summary's items are switched off first, then each selected
// report is adjusted, if it has an adjuster, before its summary item is switched on. Report 102 is
// selected without any entry in the log. Report 105 is available but unchecked, so its registered
// adjuster does not run.
TEST_F(MethodWizardReportsTest, CheckedItemsSelectTheirReportsBehindTheSummaryWhenAvailable)
{
    COptions options({100, 102, 103, 105, 107, 108, 118});
    FillWizardReports(options, Answers(5, {0, 1, 5}));
    EXPECT_EQ(options.Selected(), (std::vector<int>{100, 102, 103, 107, 108, 118}))
        << "t-plot (105) was not checked; 106 is not available";
    EXPECT_EQ(log, (std::vector<std::string>{"off 100", "on 103", "on 107", "HK library adjusts 108 for 5", "on 108",
                                             "on 118"}));
    // The cast is valid because COptions builds its list from CNumberedReport objects alone. The 0
    // for report 105 also shows that building and resetting the list does not call SetDefaults, so
    // the 1 for 102 comes from the recipe.
    EXPECT_EQ(static_cast<CNumberedReport*>(options.GetReportList().GetById(102))->defaulted, 1);
    EXPECT_EQ(static_cast<CNumberedReport*>(options.GetReportList().GetById(105))->defaulted, 0);
}

TEST_F(MethodWizardReportsTest, EveryRegisteredLibrarysAdjusterRunsForItsOwnReport)
{
    struct SStep {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> log;
    };
    // The steps build on each other and must stay in this order: the adjuster replaced in the
    // second step is still active in the third. There, report 108 loses only its adjustment and is
    // still switched on in the summary.
    const SStep steps[] = {
        {"both libraries registered",
         [] {},
         {"off 100", "t-plot library adjusts 105 for 4", "on 105", "HK library adjusts 108 for 4", "on 108", "on 118"}},
        {"a library registering again replaces only its own adjuster",
         [this] { RegisterLibrary("t-plot library (again)", 105); },
         {"off 100", "t-plot library (again) adjusts 105 for 4", "on 105", "HK library adjusts 108 for 4", "on 108",
          "on 118"}},
        {"an empty adjuster removes that report's alone",
         [] { SetWizardReportAdjuster(108, {}); },
         {"off 100", "t-plot library (again) adjusts 105 for 4", "on 105", "on 108", "on 118"}},
    };
    for (const SStep& step : steps) {
        step.change();
        // Clearing the log and building new options for each step keeps the entries of one run
        // apart from the next, while the registrations carry over.
        log.clear();
        COptions options({100, 105, 108, 118});
        FillWizardReports(options, Answers(4, {0, 2}));
        EXPECT_EQ(log, step.log) << step.what;
    }
}

// Without report 100 the checked items have no effect: 103 and 105 are available and asked for,
// yet only 102 is selected, and neither the summary callbacks nor the adjuster for 105 are called.
// An empty list leaves the selection empty.
TEST_F(MethodWizardReportsTest, WithoutTheSummaryOnlyTheIsothermIsSelected)
{
    COptions options({102, 103, 105});
    FillWizardReports(options, Answers(1, {1, 2}));
    EXPECT_EQ(options.Selected(), (std::vector<int>{102}));
    EXPECT_TRUE(log.empty());

    COptions none({});
    FillWizardReports(none, Answers(1, {1, 2}));
    EXPECT_TRUE(none.Selected().empty());
}

// The result is an index into the list given, or -1 if no model matches. For material 5 both index
// 1 and index 2 of the first list match, and the lower one wins. For material 2 the slit model at
// index 0 is passed over, so the answer is 1.
TEST(MethodWizardRecipesTest, DftModelIsTheFirstMatchInListOrder)
{
    const std::vector<CStr> models = {CStr(u"N2 - Cylinder"), CStr(u"N2 - Tarazona NLDFT, Esf=30.0K"),
                                      CStr(u"N2 - Carbon Slit Pores by NLDFT")};
    const std::vector<CStr> slitFirst = {CStr(u"N2 - Carbon Slit Pores by NLDFT"), CStr(u"N2 - Tarazona NLDFT")};
    EXPECT_EQ(ChooseWizardDftModel(models, 5), 1) << "Tarazona comes first, even for material 5";
    EXPECT_EQ(ChooseWizardDftModel(slitFirst, 5), 0);
    EXPECT_EQ(ChooseWizardDftModel(slitFirst, 2), 1) << "only material 5 takes a carbon slit model";
    EXPECT_EQ(ChooseWizardDftModel({CStr(u"N2 - Cylinder"), CStr(u"tarazona")}, 2), -1) << "case counts";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
