// The Langmuir options as others see them: the options listing, the ten-member
// description of the change record, the catalogue row and the editors that do not open
// without their forms.
#include "reports/fits/LangmuirReportType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/LangmuirTexts.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// Expected texts are built from the same text ids the report uses, so the tests do not depend on
// the wording. Yes and No give a flag's row in the "name=value" form that the listing test joins
// its rows into.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }
std::string Yes(unsigned int id) { return Text(id) + "=" + Text(CReportParamTable::kYesText); }
std::string No(unsigned int id) { return Text(id) + "=" + Text(CReportParamTable::kNoText); }

// Builds the row for a fixed range, "caption=lower to upper unit", with the unit written once. Q
// must be the quantity of that axis, since it formats the raw bounds and names the unit: pressure
// for x, the transform or the adsorbed volume for y.
template <class Q>
std::string RangeRow(unsigned int id, double lower, double upper)
{
    Q low;
    low.SetRawValue(lower);
    Q high;
    high.SetRawValue(upper);
    return Text(id) + "=" + low.GetSecondText().ToUtf8() + " to " + high.GetSecondText().ToUtf8() + " " +
           low.GetUnitText().ToUtf8();
}

// An options section that offers the Langmuir report alone, so the last table of its summary is
// the Langmuir listing. The factory lambda creates the report for the section, and selecting
// number 104 makes it part of the listing.
class CLangmuirOnlySection : public CReportOptionsSubset {
public:
    // The cast picks the constructor overload taking a Hub pointer; a bare nullptr would not say
    // which type is meant.
    CLangmuirOnlySection()
        : CReportOptionsSubset(static_cast<Hub*>(nullptr), {[](CCoordSubset* owner) -> CReportTypeBase* {
                                   return new CLangmuirReportType(owner, 0);
                               }})
    {
        AddSelectedReport(104);
    }
    // Works because 104 is the number CLangmuirReportType reports for itself; the reference is to
    // the section's own object, so changes to it show in the summary.
    CLangmuirReportType& Langmuir() { return *dynamic_cast<CLangmuirReportType*>(GetReportList().GetById(104)); }
};

}  // namespace

// A plot that is switched off is listed as one "no" row without its settings. For a plot that is
// shown, the overlay and axis rows follow, and an axis that is not automatic is followed by its
// range: No(7066) and then 7080 with 0 to 1. The fit range comes last, whichever plots are on.
TEST(LangmuirReportTypeOptions, ListingRowsFollowTheFlags)
{
    struct SCase {
        const char* what;
        std::uint16_t langmuirPlot, autoX, autoY, isothermPlot, autoY2;
        std::vector<std::string> rows;
    };
    // A spacer row: its name and value are both blanks, joined by the "=" that the loop below puts
    // between them.
    const std::string blank = "  =  ";
    const std::string fit = RangeRow<DPressureAbs>(NLangmuirTexts::kFitRangeRow, 0, 760);
    const unsigned int plotRow = NLangmuirTexts::kPlotRow;
    const std::vector<SCase> cases{
        {"defaults", 1, 1, 1, 0, 1,
         {Yes(7062), Yes(plotRow), No(7068), Yes(7066), Yes(7067), blank, No(7064), blank, fit, blank}},
        {"Langmuir plot with fixed axes", 1, 0, 0, 0, 1,
         {Yes(7062), Yes(plotRow), No(7068), No(7066), RangeRow<DPressureAbs>(7080, 0, 1), No(7067),
          RangeRow<DLangmuirTransform>(7081, 0, 1000), blank, No(7064), blank, fit, blank}},
        {"isotherm plot with fixed y", 0, 1, 1, 1, 0,
         {Yes(7062), No(plotRow), blank, Yes(7064), No(7068), Yes(7066), No(7067),
          RangeRow<DVolumeAds>(7081, 0, 1000), blank, fit, blank}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CLangmuirOnlySection section;
        CLangmuirReportType& l = section.Langmuir();
        // The defaults come first, as they would overwrite the flags of the case. What a case does
        // not set keeps its default, such as overlays off and an automatic x axis on the isotherm
        // plot.
        l.SetDefaults();
        l.SetShowLangmuirPlot(c.langmuirPlot);
        l.GetPlot(CLangmuirReportType::LangmuirPlot).xAutomatic = c.autoX;
        l.GetPlot(CLangmuirReportType::LangmuirPlot).yAutomatic = c.autoY;
        l.SetShowIsothermPlot(c.isothermPlot);
        l.GetPlot(CLangmuirReportType::IsothermPlot).yAutomatic = c.autoY2;
        SReportPage report;
        CExportOptions shown;
        shown.flags[0] = 1;
        section.AddOptionsSummary(report.page, report.model, shown, nullptr);
        const std::vector<CReportTableData*> tables = Tables(*report.page);
        // Stops the case here when nothing was written, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(tables.empty());
        std::vector<std::string> rows;
        for (const auto& [name, value] : Rows(*tables.back()))
            rows.push_back(name + "=" + value);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(tables.back()->GetTitle().ToUtf8(), Text(5099));
    }
}

// The order of the ten members matters, as captions and values are checked by position.
TEST(LangmuirReportTypeOptions, DescriptionListsTheTenMembersUnderTheirCaptions)
{
    // The type's description has to be registered before it can be looked up by type.
    RegisterReportsFitsLibrary();
    CLangmuirReportType l(nullptr, 0);
    l.SetDefaults();
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CLangmuirReportType)));
    ASSERT_TRUE(description.describe);
    NMeta::STypeValue tree;
    description.describe(NMeta::SMemberDesc{&l, {}}, tree);
    ASSERT_EQ(tree.members.size(), 10u);
    // Captions of the form "a (b)" tell apart members that share a first text, such as the two
    // bounds of the fit range.
    const auto with = [](unsigned int a, unsigned int b) { return Text(a) + " (" + Text(b) + ")"; };
    const std::vector<std::string> captions{
        with(3569, 3568), Text(3567), Text(3568), Text(3580), with(3569, NReportTypeTexts::kIsothermPlot),
        with(3576, 3466), with(3514, 3566), with(NLangmuirTexts::kFit, 3549), with(NLangmuirTexts::kFit, 3550),
        Text(3576),
    };
    for (std::size_t i = 0; i < captions.size(); ++i)
        EXPECT_EQ(tree.members[i].label.ToUtf8(), captions[i]) << i;
    EXPECT_EQ(tree.members[0].members.size(), 5u);
    // Member 8 is the second of the two fit range bounds, so this is the default upper bound, 760.
    EXPECT_EQ(tree.members[8].value.ToUtf8(), "760");
}

// Registration comes first because the factory lookup depends on it. The numbers identify the
// report to other code: 104 is also the number by which the section above selects it.
TEST(LangmuirReportTypeOptions, IdentityAndCatalogueRow)
{
    RegisterReportsFitsLibrary();
    EXPECT_TRUE(HasGasAdsReportTypeFactory(EGasAdsReportType::Langmuir));
    CLangmuirReportType l(nullptr, 0);
    EXPECT_EQ(l.GetBlockId(), 312);
    EXPECT_EQ(l.GetReportNumber(), 104);
    EXPECT_EQ(l.GetEditorTemplateId(), 5113u);
    EXPECT_EQ(l.GetName(), CStr(5131u));
    EXPECT_EQ(l.GetTypeName(), CStr(u"LangmuirReportType"));
    EXPECT_TRUE(l.SupportsValidation());
    // CreateInstance hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<CReportType> copy(l.CreateInstance(nullptr));
    EXPECT_NE(dynamic_cast<CLangmuirReportType*>(copy.get()), nullptr);
}

// Installs an editor maker that would record the request and return 1. The result 0 and the
// untouched flag show that neither way of opening an editor got as far as the maker.
TEST(LangmuirReportTypeOptions, EditorsOpenNothingWithoutTheirForms)
{
    CLangmuirReportType l(nullptr, 0);
    bool asked = false;
    SetInteractiveEditorMaker([&](CReportType&, CReportType&, CContainer*, int, const std::shared_ptr<GADList>&) {
        asked = true;
        return 1;
    });
    EXPECT_EQ(l.GetInteractivePageCount(), 1);
    EXPECT_EQ(l.OpenInteractiveEditor(nullptr, 0, std::make_shared<GADList>()), 0);
    l.Edit(nullptr);
    EXPECT_FALSE(asked);
    // The maker outlives this test unless it is cleared, and the lambda holds a reference to the
    // local flag, so it has to go before the test returns.
    SetInteractiveEditorMaker({});
}

}  // namespace VESTRA_TEST_FILE
