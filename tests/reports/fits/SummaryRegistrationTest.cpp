// What the summary registers: its change-log description (41 option nodes, the tests as a
// list named 1 to 4) and its item switches for the method wizard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/options/ReportPrototypes.h"
#include "sample/method/MethodWizardAnswers.h"
#include "tests/reports/model/options/NumberedReportType.h"

namespace VESTRA_TEST_FILE {

namespace {

// A report type that only answers its number, made again for every report list.
class CPlainReportType : public CNumberedReportType {
public:
    CPlainReportType(CCoordSubset* owner, std::uint16_t number) : CNumberedReportType(owner, number) {}
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override
    {
        // One class serves several report numbers, so the new object takes the number of the one
        // it is made from. The caller owns the returned pointer.
        return new CPlainReportType(owner, GetReportNumber());
    }
};

}  // namespace

TEST(SummaryRegistration, TheDescriptionHas41OptionNodesWithoutThePageSwitch)
{
    RegisterReportsFitsLibrary();
    CSummaryReportType summary(nullptr, 0);
    // The item flags start at 1, so a page switch of 0 would show as "0" in the first node if it
    // were described. The "1" expected there belongs to an item flag.
    summary.reportFlag = 0;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(summary);
    ASSERT_EQ(tree.members.size(), 41u);
    const NMeta::STypeValue& first = tree.members[0];
    EXPECT_EQ(first.value, CStr(u"1"));
    EXPECT_EQ(first.display, CStr(1480u));
    // Fields 3, 11 and 13: the pressures with 14 digits.
    EXPECT_EQ(tree.members[1].value, CStr(u"0"));
    // The node index is the field number less 2: field 3 is node 1, field 11 (adsorption) is node
    // 9 and field 13 (desorption) is node 11.
    EXPECT_EQ(tree.members[9].value, CStr(u"0.95"));
    EXPECT_EQ(tree.members[11].value, CStr(u"0.95"));
    // Six significant digits would round this value to 0.95, so it tells the long form from the
    // short one.
    summary.singlePointDesorptionPressure = 0.9500001;
    EXPECT_EQ(NMeta::DescribeValueTree(summary).members[11].value, CStr(u"0.9500001"));
    for (const NMeta::STypeValue& node : tree.members) {
        if (node.members.empty()) {
            EXPECT_FALSE(node.label.IsEmpty());
        }
    }
    // Nodes keep the stored order: 30 flags and 3 pressures come ahead of the tests, hence index
    // 33. Six more flags take 34 to 39 and the dual-model switch takes 40.
    const NMeta::STypeValue& tests = tree.members[33];
    EXPECT_EQ(tests.label, CStr(32306u));
    EXPECT_TRUE(tests.value.IsEmpty());
    ASSERT_EQ(tests.members.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_EQ(tests.members[n].label, CStr(std::u16string(1, static_cast<char16_t>(u'1' + n)).c_str()));
    for (const NMeta::STypeValue& test : tests.members) {
        SCOPED_TRACE(test.label.ToUtf8());
        // Four 16-bit values, four doubles and two texts make the ten nodes, so index 8 is the
        // first of the texts.
        ASSERT_EQ(test.members.size(), 10u);
        EXPECT_EQ(test.members[0].label, CStr(3601u));
        EXPECT_EQ(test.members[1].label, CStr(3465u));
        EXPECT_EQ(test.members[0].value, CStr(u"0"));
        EXPECT_TRUE(test.members[8].value.IsEmpty());
    }
    // The last node is the DFT dual-model switch.
    EXPECT_EQ(tree.members[40].label, CStr(3607u) + u", " + CStr(3581u) + u" (" + CStr(8802u) + u")");
}

// Each child of the test list shows its own test's record, not the first one's.
TEST(SummaryRegistration, EachTestNodeShowsItsOwnTest)
{
    RegisterReportsFitsLibrary();
    CSummaryReportType summary(nullptr, 0);
    // Two tests are changed, each in a different field, so a tree that repeated one record for all
    // four children would fail for some n.
    summary.passFail[2].testOn = 1;
    summary.passFail[3].upperMessage = CStr(u"Too high");
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(summary);
    ASSERT_EQ(tree.members.size(), 41u);
    const NMeta::STypeValue& tests = tree.members[33];
    ASSERT_EQ(tests.members.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
        ASSERT_EQ(tests.members[n].members.size(), 10u);
        EXPECT_EQ(tests.members[n].members[0].value, CStr(n == 2 ? u"1" : u"0")) << n;
        EXPECT_EQ(tests.members[n].members[8].value, n == 3 ? CStr(u"Too high") : CStr()) << n;
    }
}

TEST(SummaryRegistration, TheWizardLeavesOnlyTheItemsOfTheReportsItAdds)
{
    CReportOptionsSubset owner(static_cast<Hub*>(nullptr), {});
    CSummaryReportType summaryPrototype(&owner, 0);
    CPlainReportType isotherm(&owner, 102), bet(&owner, 103), tplot(&owner, 105), bjh(&owner, 106);
    ClearReportPrototypes(kSampleDocumentType);
    for (CReportTypeBase* type : std::vector<CReportTypeBase*>{&summaryPrototype, &isotherm, &bet, &tplot, &bjh})
        RegisterReportPrototype(kSampleDocumentType, type);
    CReportOptionsSubset options(static_cast<Hub*>(nullptr), ReportPrototypeMakers(kSampleDocumentType));
    // The report list was built from the makers while the prototypes were registered; clearing
    // them here keeps them out of later tests.
    ClearReportPrototypes(kSampleDocumentType);
    // The tuning has to be in place before FillWizardReports runs. It is set apart from the
    // options object, so it is emptied again after the fill.
    SetWizardReportTuning(SummaryWizardTuning());

    SMethodWizardAnswers answers;
    answers.reports[kBetItem] = true;
    answers.reports[kTPlotItem] = true;
    auto* summary = dynamic_cast<CSummaryReportType*>(options.GetReportList().GetById(100));
    ASSERT_NE(summary, nullptr);
    FillWizardReports(options, answers);
    SetWizardReportTuning({});

    std::vector<int> on;
    for (int item = 0; item < CSummaryReportType::kItemCount; ++item)
        if (*summary->ItemFlag(item) != 0)
            on.push_back(item);
    // Items 0 and 1 belong to BET (103), and 3, 4 and 9 to the t-plot (105). BJH (106) is in the
    // list too but was not answered, so its items 5, 10 and 13 are off.
    EXPECT_EQ(on, (std::vector<int>{0, 1, 3, 4, 9}));
    for (std::uint16_t section : {summary->showFreundlich, summary->showTemkin, summary->showAlphaS,
                                  summary->showDFTPoreSize, summary->showDFTSurfaceEnergy, summary->showDFTDualModel})
        EXPECT_EQ(section, 0);
    EXPECT_EQ(summary->reportFlag, 1);
}

}  // namespace VESTRA_TEST_FILE
