// The report-type base: page titles, the number of isotherms a report takes, what the
// point tables see of it, and its member description.
#include "reports/framework/ReportType.h"

#include <gtest/gtest.h>

#include <memory>

#include "conditions/tables/PressureTable.h"
#include "core/data/TypeRegistry.h"
#include "core/options/OptionFlags.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/OptionsEditorMaker.h"
#include "reports/framework/isodata/GADList.h"
#include "resources/ResourceModule.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/reports/framework/NumberedReportType.h"

namespace VESTRA_TEST_FILE {

namespace {

// A lower report type that has neither a range nor chosen pressures.
class CPlainPointReportType : public CPointReportType {
public:
    ReportID GetReportNumber() const override { return 101; }
    bool TakesPointExclusions() const override { return false; }
};

}  // namespace

TEST(ReportType, PageTitlesByReportNumberAndPage)
{
    struct SCase {
        std::uint16_t report;
        int page;
        bool auditTrail;
        std::u16string title;
    };
    const SCase cases[] = {
        {103, 0, false, u"BET Surface Area Report"},
        {103, 2, false, u"BET Surface Area Report - 3"},
        {100, 1, false, u"Summary Report - 2"},
        {112, 0, true, u"Sample Log (Audit Trail)"},
        {112, 0, false, u"Sample Log"},
        {115, 0, false, u""},
        {124, 1, false, u" - 2"},
    };
    for (const SCase& c : cases) {
        if (c.auditTrail)
            SetOption(kUserAccountsOption);
        else
            ClearOption(kUserAccountsOption);
        EXPECT_EQ(CTestReportType(c.report, true).GetPageTitle(c.page).Text(), c.title) << c.report << " " << c.page;
    }
    ClearOption(kUserAccountsOption);
}

TEST(ReportType, DataItemCountFollowsTheReportAndTheInteractiveWindow)
{
    const CTableReportList reports;
    GADList isotherms;
    CTestReportType one(103, true);
    CTestReportType all(103, true, true);
    EXPECT_EQ(one.GetDataItemCount(isotherms), 0);
    all.SetInteractive(true);
    EXPECT_EQ(all.GetDataItemCount(isotherms), 0);
    all.SetInteractive(false);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(isotherms.Insert(isotherms.GetCount(), std::make_unique<GAD>(nullptr, reports)));
    EXPECT_EQ(one.GetDataItemCount(isotherms), 1);
    EXPECT_EQ(all.GetDataItemCount(isotherms), 3);
    // In an interactive window the show-overlays flag decides, whatever the report uses.
    one.SetInteractive(true);
    EXPECT_EQ(one.GetDataItemCount(isotherms), 3);
    one.SetShowOverlays(false);
    EXPECT_EQ(one.GetDataItemCount(isotherms), 1);
}

TEST(ReportType, PointTablesSeeItsNumberExclusionsAndRange)
{
    CTestReportType bet(103, true);
    CTestReportType isotherm(102, false);
    const CTableReportList reports({&isotherm, &bet});
    CPressureTable table(reports);
    EXPECT_EQ(table.GetReportList().GetCount(), 1);  // only the report that leaves points out
    EXPECT_EQ(table.GetReportList().GetReportNumber(0), 103);

    CPointReportType& lower = bet;
    ASSERT_NE(lower.GetPressureRange(), nullptr);
    EXPECT_EQ(lower.GetPressureRange()->GetMin(), 0.0);
    EXPECT_EQ(lower.GetPressureRange()->GetMax(), 1.0);
    EXPECT_EQ(lower.GetPressureRange()->IsRelative(), 1);
    EXPECT_TRUE(bet.GetShowOverlays());
    EXPECT_TRUE(bet.GetShowImportedData());

    CPlainPointReportType plain;
    EXPECT_EQ(plain.GetPressureRange(), nullptr);
    plain.SetChosenPressure(0, 0.3);  // nothing to keep, nothing happens
}

TEST(ReportType, DescribesItsPressureRange)
{
    RegisterReportTypeDescription();
    CTestReportType report(103, true);
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CReportType)));
    ASSERT_TRUE(description.describe);
    NMeta::STypeValue node;
    description.describe(NMeta::SMemberDesc{static_cast<const CReportType*>(&report), {}}, node);
    ASSERT_EQ(node.members.size(), 1u);
    EXPECT_EQ(node.members[0].label, CStr(u"Range (Pressure)"));
}

// The editors open through the installed makers only while the type's forms are in the
// resource module: a type names a form its editor needs, and a missing one opens nothing.
namespace {

constexpr unsigned int kPresentForm = 5310;  // a form the resource module holds
constexpr unsigned int kMissingForm = 1;

// A sample whose report options hold the isotherm report, beside which interactive
// editors open.
class CSampleWithIsothermReport : public sample_base_test::CTestSample {
public:
    using CTestSample::CTestSample;
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    mutable CGasAdsReportOpt options{
        this, {[](CCoordSubset*) -> CReportTypeBase* { return new CTestReportType(102, false); }}};
};

}  // namespace

TEST(ReportType, OptionsEditorOpensOnlyWhenItsFormExists)
{
    ASSERT_NE(res::FindDialog(kPresentForm), nullptr);
    ASSERT_EQ(res::FindDialog(kMissingForm), nullptr);
    int asked = 0;
    SetOptionsEditorMaker([&](CReportType&, CContainer*) { return ++asked > 0; });
    for (const auto& [form, expected] : {std::pair{0u, 0}, {kMissingForm, 0}, {kPresentForm, 1}}) {
        CTestReportType type(103, false);
        type.editorTemplate = form;
        asked = 0;
        type.Edit(nullptr);
        EXPECT_EQ(asked, expected) << form;
    }
    SetOptionsEditorMaker({});
}

TEST(ReportType, InteractiveEditorOpensOnlyWhenItsFormExists)
{
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    CSampleWithIsothermReport sample{manager, sample_base_test::SpecOf(folder / "editors.SMP"), 4};
    CTableReportList reports;
    auto isotherms = std::make_shared<GADList>();
    ASSERT_TRUE(isotherms->Insert(0, std::make_unique<GAD>(&sample, reports)));
    int asked = 0;
    SetInteractiveEditorMaker([&](CReportType&, CReportType&, CContainer*, int, const std::shared_ptr<GADList>&) {
        return ++asked;
    });
    // No interactive form of its own (0) leaves the opening to the maker.
    for (const auto& [form, expected] : {std::pair{0u, 1}, {kMissingForm, 0}, {kPresentForm, 1}}) {
        CTestReportType type(103, false);
        type.interactiveTemplate = form;
        asked = 0;
        EXPECT_EQ(type.OpenInteractiveEditor(nullptr, 0, isotherms), expected) << form;
        EXPECT_EQ(asked, expected) << form;
    }
    isotherms->Clear();
    SetInteractiveEditorMaker({});
}

}  // namespace VESTRA_TEST_FILE
