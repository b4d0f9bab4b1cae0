#pragma once
// The row of one result check in a report's check table: the check's name with the
// failure and its remark when it fails, else the name with the passed text.

class CReportParamTable;
class CStr;

// Adds the row when there is a table; answers failed.
bool AddResultCheckRow(CReportParamTable* table, unsigned int nameId, bool failed, const CStr& result,
                       const CStr& remark);
// The same with the name as text.
bool AddResultCheckRow(CReportParamTable* table, const CStr& name, bool failed, const CStr& result,
                       const CStr& remark);
