// The report side's makers of the tables that document sections fill through their hooks.
#include "reports/output/bridges/SectionReportTables.h"

#include <gtest/gtest.h>

#include "core/text/Str.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"

// Makes one condition table through the maker, fills it with a row of each kind and checks that
// the page ends up with a single item. The place carries the address of last, so the maker's side
// can set that slot for the caller.
TEST(SectionReportTables, ConditionTablesBecomeTableItemsChainedAtThePlace)
{
    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"Options"));
    CReportDataItemBase* last = nullptr;
    SReportTablePlace place{&model, page, &last};

    const PrepReportTableMaker maker = MakeConditionParamTableMaker();
    EXPECT_EQ(maker(SReportTablePlace{}, CStr(u"none")), nullptr);  // no model: no table
    {
        // The block destroys the table object before the checks, so they see what the page itself
        // keeps.
        std::unique_ptr<IPrepReportTable> table = maker(place, CStr(u"Preparation"));
        ASSERT_NE(table, nullptr);
        table->AddYesNoRow(1480, true);
        table->AddTextRow(1481, CStr(u"text"));
        table->AddNumberRow(1480, 2.5, 2, 1481);
    }
    EXPECT_NE(last, nullptr);
    EXPECT_EQ(page->GetItems().GetCount(), 1u);
}
