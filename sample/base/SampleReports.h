#pragma once
// The entry points that take a sample document's reports to the screen, the printer or
// a file, print a document's contents, and export a sample file as XML beside itself.
// Every entry point deletes the document it opened or was handed, on every path.

#include <cstdint>
#include <memory>

class CFileManager;
class CFileSpec;
class CReportDataItemBase;
class CReportDest;
class CReportTextData;
class CReportTypeData;
class CSampleBase;

// Opens the file read-only; a sample goes on to ShowSampleReports, anything else gives
// message 2203.
bool OpenAndShowSampleReports(const CFileSpec& sampleFile, CReportDest* destination, bool askForReports);
bool OpenAndShowSampleReports(CFileManager& manager, const CFileSpec& sampleFile, CReportDest* destination,
                              bool askForReports);
// Lets the document generate its selected reports into a new model and outputs it:
// nothing selected gives message 2201, an empty result warning 1568. False when the user
// ended the run at the output (Cancel where a report file is there already): a caller
// going through several samples stops there.
bool ShowSampleReports(std::unique_ptr<CSampleBase> document, CReportDest* destination, bool askForReports);
// A section title: 18-point, bold, left 30 to 775, linked below the previous item.
CReportTextData* AddReportTitleItem(unsigned stringId, CReportTypeData* report, CReportDataItemBase* previous);
// Writes the sample's XML export to "<name>.xml" beside it: through a temporary file
// that replaces the target only when the whole export was written. False (and the
// reason shown) otherwise.
bool ExportSampleFileAsXml(const CFileSpec& sampleFile);
bool ExportSampleFileAsXml(CFileManager& manager, const CFileSpec& sampleFile);
