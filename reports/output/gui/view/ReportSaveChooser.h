#pragma once
// The choice of the file a report is saved to: the start file and the offered file types
// (ids of the file-type table, in order) in, the chosen file out (the empty specification
// when the user cancelled). Tests replace the file selector through the seam.

#include <cstdint>
#include <functional>
#include <vector>

class CFileSpec;

using ReportSaveChooser = std::function<CFileSpec(const CFileSpec& start, const std::vector<std::int32_t>& fileTypes)>;
struct SReportSaveChooserTag;
// Test seam: empty means the program's own file selector.
void SetReportSaveChooser(ReportSaveChooser chooser);
ReportSaveChooser& GetReportSaveChooser();
