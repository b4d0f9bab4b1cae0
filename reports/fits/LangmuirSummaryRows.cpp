/*
 * Takes the Langmuir area from a report type and writes it as a line of the summary's table. The
 * area is empty when the type is not a Langmuir report or its run fails, so a caller tests it
 * before adding the rows.
 */
#include "reports/fits/LangmuirSummaryRows.h"

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/fits/LangmuirReportType.h"
#include "reports/fits/SummaryReportType.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"

namespace {

constexpr unsigned int kLangmuirAreaLine = 6042;

}  // namespace

std::optional<double> LangmuirSummaryArea(CReportType* type, GADList& isotherms)
{
    // A null type also gives null here, so both cases end in the empty result.
    auto* langmuir = dynamic_cast<CLangmuirReportType*>(type);
    if (langmuir == nullptr || !InitReportOverData(*langmuir, isotherms))
        return std::nullopt;
    // The run ends on the last overlay it computed; the summary shows the sample.
    return langmuir->CalculateSurfaceArea(*isotherms.GetAt(0));
}

void AddLangmuirSummaryRows(CReportParamTable& table, double area)
{
    DSurfaceArea value;
    value.SetRawValue(area);
    AddValueLine(table, CStr(kLangmuirAreaLine), value);
    table.AddBlankRow();
}
