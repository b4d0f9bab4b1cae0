/*
 * Makes report destinations as CReportDest records. The overload without a file passes an empty
 * CFileSpec, for which the record's constructor puts in its default name.
 */
#include "storage/reportservices/ReportDestEditing.h"

#include "storage/reportservices/ReportDestRecord.h"

IReportDestEditing::~IReportDestEditing() = default;

std::unique_ptr<IReportDestEditing> MakeReportDest()
{
    return MakeReportDest(CFileSpec());
}

std::unique_ptr<IReportDestEditing> MakeReportDest(const CFileSpec& file)
{
    // After the file come the output switch, the number of copies, the file type and the export
    // switch.
    return std::make_unique<CReportDest>(kDestinationScreen, file, 1, 1, kFileTypeReport, 1);
}
