#include "reports/model/reporttypes/ColumnNumberFormat.h"

#include "core/quantities/NumberFormat.h"
#include "reports/model/tables/TableColumnInfo.h"

void SetColumnNumberFormat(STableColumnInfo& column, const SNumberFormat& format)
{
    column.fieldWidth = format.width;
    switch (format.mode) {
    case number_format_mode::Fixed:
        column.numberKind = kNumberFixed;
        column.decimals = format.decimals;
        break;
    case number_format_mode::Scientific:
        column.numberKind = kNumberExponential;
        column.decimals = format.decimals;
        break;
    case number_format_mode::Significant:
        column.numberKind = kNumberGeneral;
        column.decimals = format.decimals;
        break;
    case number_format_mode::Automatic:
        column.SetAutoFormat(format.decimals, format.upperBound, format.lowerBound, format.sciDecimals);
        break;
    default:
        break;
    }
}
