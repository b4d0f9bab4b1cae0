#pragma once
// Export handlers: what exports the chosen files of one file kind (the program family
// that wrote them). The report output service makes them (MakeExportHandler) and installs
// its maker at start-up; until then no handler can be made.

#include <functional>
#include <vector>

class CFileSpec;
class IReportDestEditing;
class CStr;
struct CExportOptions;

// The files of one kind in selection order, the shared destination and options; false
// stops the export (the kinds after it are not offered).
using ExportHandler =
    std::function<bool(const std::vector<CFileSpec>& files, IReportDestEditing& destination, CExportOptions& options)>;

using ExportHandlerMaker = std::function<ExportHandler(unsigned int stringId, const CStr& text)>;
struct SExportHandlerMakerTag;
// Upward hook: the export formats belong to the report output (reports/output); not part of the program yet.
void SetExportHandlerMaker(ExportHandlerMaker maker);
// The handler the report output service makes for the string id; empty without the service.
ExportHandler MakeExportHandler(unsigned int stringId, const CStr& text);
