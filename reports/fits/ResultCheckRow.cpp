/*
 * Adds one check's outcome to a table and hands the failed flag back unchanged, so a caller can
 * add the row and collect the verdict in one expression.
 */
#include "reports/fits/ResultCheckRow.h"

#include "core/text/Str.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/model/tables/ReportParamTable.h"

bool AddResultCheckRow(CReportParamTable* table, unsigned int nameId, bool failed, const CStr& result,
                       const CStr& remark)
{
    // Resolves the id to text and leaves the work to the overload below.
    return AddResultCheckRow(table, CStr(nameId), failed, result, remark);
}

bool AddResultCheckRow(CReportParamTable* table, const CStr& name, bool failed, const CStr& result,
                       const CStr& remark)
{
    // Without a table the verdict is still returned; result and remark are used only for a failed
    // check.
    if (table != nullptr) {
        if (failed)
            table->AddTwoLineRow(name, result, remark);
        else
            table->AddTwoLineRow(name, CStr(NReportTypeTexts::kCheckPassed), CStr());
    }
    return failed;
}
