/*
 * Finds a report's index by scanning the list through its virtual accessors, so the lowest index
 * wins when a number occurs twice.
 */
#include "conditions/points/ReportNumberList.h"

CReportNumberList::~CReportNumberList() = default;

int CReportNumberList::IndexOfId(ReportID number) const
{
    const int count = GetCount();
    for (int index = 0; index < count; ++index) {
        if (GetReportNumber(index) == number)
            return index;
    }
    return -1;
}
