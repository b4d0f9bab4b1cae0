#include "reports/fits/ResultCheckRow.h"

#include "core/text/Str.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/model/tables/ReportParamTable.h"

bool AddResultCheckRow(CReportParamTable* table, unsigned int nameId, bool failed, const CStr& result,
                       const CStr& remark)
{
    if (table != nullptr) {
        if (failed)
            table->AddTwoLineRow(CStr(nameId), result, remark);
        else
            table->AddTwoLineRow(CStr(nameId), CStr(NReportTypeTexts::kCheckPassed), CStr());
    }
    return failed;
}
