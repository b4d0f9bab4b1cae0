#pragma once
// CFileListReport: a report listing chosen files, one row each with its number, name,
// date and time, description and, for files of the main frame's document types, its
// state, all from the file manager's attribute cache. Everything happens in the
// constructor: it builds the report and hands it to the report output, under the name
// "List" beside the first file.

#include <functional>
#include <memory>
#include <vector>

#include "core/text/Str.h"

class CFileManager;
class CFileSpec;
class CReportDest;
class CReportModel;
class CReportTypeData;
class QWidget;

class CFileListReport {
public:
    static constexpr unsigned int kNameId = 1676;
    // Whether a file is one of the document types that carry a state (the main frame knows).
    using KnownDocumentTest = std::function<bool(const CFileSpec& file)>;

    CFileListReport(QWidget* owner, const CStr& title, const std::vector<CStr>& files, CReportDest* destination,
                    CFileManager& manager, const KnownDocumentTest& isKnownDocument);

    static std::shared_ptr<CReportModel> BuildModel(const CStr& title, const std::vector<CStr>& files,
                                                    CFileManager& manager, const KnownDocumentTest& isKnownDocument);
    static void FillTable(CReportTypeData& report, CReportModel& model, const std::vector<CStr>& files,
                          CFileManager& manager, const KnownDocumentTest& isKnownDocument);
    // The report's file: the first file's path with the name "List"; empty for no files.
    static CFileSpec ReportFileSpec(const std::vector<CStr>& files);
};
