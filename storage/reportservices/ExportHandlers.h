#pragma once
// Export handlers: what exports the chosen files of one file kind (the program family
// that wrote them). The report output makes them (MakeExportHandler).

#include <functional>
#include <vector>

class CFileSpec;
class IReportDestEditing;
class CExportOptions;

// The files of one kind in selection order, the shared destination and options; false
// stops the export (the kinds after it are not offered).
using ExportHandler =
    std::function<bool(const std::vector<CFileSpec>& files, IReportDestEditing& destination, CExportOptions& options)>;
