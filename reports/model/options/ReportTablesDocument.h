#pragma once
// IReportTablesDocument: a document that writes its export page (its settings, data and
// log as report tables) into a report, as the export options select. The export run
// reaches the documents through it; the document folders rank above the report output.

class CExportOptions;
class CReportModel;
class CReportTypeData;

class IReportTablesDocument {
public:
    virtual ~IReportTablesDocument() = default;
    virtual void WriteReportTables(CReportTypeData& page, CReportModel& model, const CExportOptions& options) = 0;
};
