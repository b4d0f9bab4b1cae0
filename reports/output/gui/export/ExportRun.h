#pragma once
// The export run of the main frame's export command: the chosen files, the dialog that
// confirms switches and destination, then one report per file handed to OutputReport.

#include <vector>

#include "storage/reportservices/ExportHandlers.h"

class CExportOptions;
class CFileSpec;
class CReportDest;
class CStr;

// Loads the stored switches and destination, fixes the switches a list without samples or
// methods cannot choose, runs the dialog and, when confirmed and the list holds samples or
// methods, stores them again. True when confirmed.
bool RunExportDialog(CReportDest& record, CExportOptions& options, bool sampleOrMethod, bool sample, bool known,
                     unsigned int templateId, const CStr& title);

// The handler's body: asks, then writes one report per file that opens. A report file
// that exists already is replaced only after the user's Yes (No passes the file over,
// Cancel ends the run). False when the user cancelled or no main frame can own the
// reports; files that cannot be opened are named in one warning at the end.
bool ExportFiles(unsigned int templateId, const CStr& title, const std::vector<CFileSpec>& files, CReportDest& record,
                 CExportOptions& options);

ExportHandler MakeExportHandler(unsigned int templateId, const CStr& title);
