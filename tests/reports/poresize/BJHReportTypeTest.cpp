// What tells the four pore-size report types apart, the accessors others use, and the
// editors, which open nothing without their forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/poresize/BJHReportTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

// One row of expected values per report class. The rows below are filled by position, so the order
// of these fields must match them. The four from name to method are text ids.
struct SClassCase {
    std::unique_ptr<CBJHBaseReportType> type;
    std::uint16_t number, block;
    unsigned int dialog, name, title, branch, method;
    const char* typeName;
    bool adsorption, bjh;
};

}  // namespace

TEST(BJHReportType, TheConstantsOfEachClass)
{
    // A plain array holds the rows because each owns its report through a unique_ptr, which cannot
    // be copied out of an initializer list as a vector would need.
    SClassCase cases[] = {
        {std::make_unique<CBJHAdReportType>(nullptr, 0), 106, 315, 5115, 5221, 5218, 5241, 5240, "CBJHAdReportType",
         true, true},
        {std::make_unique<CBJHDesReportType>(nullptr, 0), 107, 316, 5116, 5223, 5219, 5242, 5240, "CBJHDesReportType",
         false, true},
        {std::make_unique<CDHAdReportType>(nullptr, 0), 120, 331, 5361, 7831, 7836, 7840, 7839, "DHAdReportType", true,
         false},
        {std::make_unique<CDHDesReportType>(nullptr, 0), 121, 332, 5362, 7833, 7837, 7841, 7839, "DHDesReportType",
         false, false},
    };
    CReportOptionsSubset owner(static_cast<Hub*>(nullptr), {});
    for (const SClassCase& c : cases) {
        SCOPED_TRACE(c.typeName);
        const CBJHBaseReportType& type = *c.type;
        EXPECT_EQ(type.GetReportNumber(), c.number);
        EXPECT_EQ(type.GetBlockId(), c.block);
        EXPECT_EQ(type.GetEditorTemplateId(), c.dialog);
        EXPECT_EQ(type.GetName(), CStr(c.name));
        EXPECT_EQ(type.GetOptionsTitle(), CStr(c.title));
        EXPECT_EQ(type.GetBranchName(), c.branch);
        EXPECT_EQ(type.GetMethodName(), c.method);
        // The type names are not uniform: the two BJH ones keep the leading C of the class name
        // and the two Dollimore-Heal ones drop it.
        EXPECT_EQ(type.GetTypeName().ToUtf8(), c.typeName);
        EXPECT_EQ(type.IsAdsorption(), c.adsorption);
        EXPECT_EQ(type.IsBJH(), c.bjh);
        // The framework's report name stays the type's name.
        EXPECT_EQ(type.GetReportName(), type.GetName());
        // A new one is of the same class.
        std::unique_ptr<CReportType> made(type.CreateInstance(&owner));
        // This must stop the test on null, since typeid of a dereferenced null pointer to a
        // polymorphic type throws. On a real object it gives the dynamic class, so a
        // CreateInstance inherited from a sibling would show up.
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(typeid(*made), typeid(type));
    }
}

TEST(BJHReportType, AccessorsOthersUse)
{
    CBJHAdReportType bjh(nullptr, 0);
    CDHDesReportType dh(nullptr, 0);
    for (CBJHBaseReportType* type : {static_cast<CBJHBaseReportType*>(&bjh), static_cast<CBJHBaseReportType*>(&dh)}) {
        type->SetPoreFraction(0.3);
        type->SetPoreRange(12.0, 400.0);
        EXPECT_EQ(type->GetPoreDiameterMin().GetValue(), 12.0);
        EXPECT_EQ(type->GetPoreDiameterMax().GetValue(), 400.0);
        // Harkins-Jura is what a new report has selected before anything is set.
        EXPECT_EQ(type->GetSelectedEquation(), type->GetEquation(CThicknessFunction::HarkinsJura));
        // The cast forces in a value for which the report has no equation, and the selection then
        // answers null, so callers have to check it.
        type->SetThicknessEquation(static_cast<CThicknessFunction::EType>(6));
        EXPECT_EQ(type->GetSelectedEquation(), nullptr);
        // Indexes 5 and 7 give the very same object, so writing through one changes what the other
        // shows.
        EXPECT_EQ(&type->GetPlot(5), &type->GetPlot(7));
        EXPECT_EQ(type->GetPlot(3).graphKind, 5);
    }
    // The Dollimore-Heal types keep the fraction but do not use it.
    EXPECT_EQ(bjh.GetPoreFraction(), 0.3);
    EXPECT_EQ(dh.GetPoreFraction(), 0.0);
    EXPECT_EQ(dh.GetStoredPoreFraction(), 0.3);
    // An adsorptive without an entry has factor 0; names match whatever their case.
    EXPECT_EQ(bjh.GetAdsorbatePropertyFactor(CStr(u"ar")), 10.44);
    EXPECT_EQ(bjh.GetAdsorbatePropertyFactor(CStr(u"Kr")), 0.0);
}

TEST(BJHReportType, EditorsOpenNothingWithoutTheirForms)
{
    bool asked = false;
    // The maker is global and would record the call and return 1. An answer of 0 with the flag
    // still false therefore shows that the editor gave up before reaching it.
    SetInteractiveEditorMaker([&](CReportType&, CReportType&, CContainer*, int, const std::shared_ptr<GADList>&) {
        asked = true;
        return 1;
    });
    CBJHAdReportType bjh(nullptr, 0);
    CDHAdReportType dh(nullptr, 0);
    for (CBJHBaseReportType* type : {static_cast<CBJHBaseReportType*>(&bjh), static_cast<CBJHBaseReportType*>(&dh)}) {
        EXPECT_EQ(type->GetInteractivePageCount(), 1);
        EXPECT_EQ(type->OpenInteractiveEditor(nullptr, 0, std::make_shared<GADList>()), 0);
        type->Edit(nullptr);
    }
    EXPECT_FALSE(asked);
    // The maker holds a reference to the local flag, so it has to be removed before the test
    // returns, or a later caller would write to a dead variable.
    SetInteractiveEditorMaker({});
}

}  // namespace VESTRA_TEST_FILE
