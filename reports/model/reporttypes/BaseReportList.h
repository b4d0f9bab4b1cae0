#pragma once
// CBaseReportList: the sub-reports of a report type, in the order they are offered,
// stored with the report type that owns them (see TDynamicPtrTable for the record).
// Entries read where the list has none are plain sub-reports.

#include <cstdint>

#include "reports/model/reporttypes/BaseReport.h"
#include "core/data/DynamicPtrTable.h"

class CReportDataItemBase;
class CReportModel;
class CReportTableData;
class CReportTypeData;

class CBaseReportList : public TDynamicPtrTable<CBaseReport, 0> {
public:
    // The title of the sub-report table.
    static constexpr unsigned int kTableTitleText = 3067;
    static constexpr std::int32_t kTableLeft = 75;
    static constexpr std::int32_t kTableRight = 775;

    explicit CBaseReportList(std::uint16_t initialSize = 0, bool ownsEntries = true);
    ~CBaseReportList() override;

    CBaseReport* NewEntry() const override;

    // A name/value table on the page, chained below after: one row per sub-report,
    // "name:" and Yes or No by its switch. showTitleAndNames is the report options'
    // show flag handed to the table builder. The table item; null without a page.
    CReportTableData* WriteOptionsTable(CReportTypeData* page, CReportModel& model, bool showTitleAndNames,
                                        CReportDataItemBase* after) const;
};

// Describes a sub-report list to the reflection registry as an iterable: one entry per
// sub-report, labelled by its position from 1 and described as a record of its own
// class (the placeholder for an empty entry). Called once at start-up.
void RegisterBaseReportListDescription();
