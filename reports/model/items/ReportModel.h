#pragma once
// CReportModel: a report document: an ordered set of reports, each holding positioned
// items, a pool of data-set columns the tables and graph curves refer to by id, and a
// title. The report generator fills one model per run; the report frame shows, prints
// and exports it; it is saved to and read from report files (*.REP) and written as XML.
// Used on the user-interface thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <utility>

#include "core/text/Str.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportFileResult.h"
#include "reports/model/items/ReportList.h"

namespace pugi {
class xml_node;
}

class CReportModel;
class CReportTypeData;

// Makes a model's reports again from their source as they would be made now (in the units
// now chosen) into the fresh model given; false when the source can no longer be read.
using ReportRemaker = std::function<bool(CReportModel& fresh)>;

// How far a reading of rows that stay in their source has come (rows read of all); false
// stops it: the rows not yet read come empty until the watch ends.
using ReportRowsWatch = std::function<bool(std::uint64_t row, std::uint64_t rows)>;
// Hands the watch to the source of the model's columns; an empty watch ends the watching
// (a stopped reading reads its rows again from then on).
using ReportRowsWatcher = std::function<void(ReportRowsWatch watch)>;

using CReportTypeList = CPtrDList<CReportTypeData, CStr>;
using CReportTypeNode = CPtrDListNode<CReportTypeData, CStr>;

class CReportModel {
public:
    CReportModel();
    ~CReportModel();
    CReportModel(const CReportModel&) = delete;
    CReportModel& operator=(const CReportModel&) = delete;

    // A new, empty report appended under name; when a report has that name already, the
    // new one is named "name (2)", "name (3)" ... (the first free), and nothing is deleted.
    // The report is titled with its name: the title names it in an export.
    CReportTypeData* AddReportType(const CStr& name);
    // Deletes that report; a report not in the model changes nothing.
    void RemoveReportType(CReportTypeData* report);
    CReportTypeData* FindReportType(const CStr& name) const;
    // The report at that position of the list; null at or past the count.
    CReportTypeData* GetReportTypeAt(std::size_t index) const;
    CReportTypeList& GetReportTypes() { return m_reports; }
    const CReportTypeList& GetReportTypes() const { return m_reports; }

    // A new, empty column under the lowest free id, appended; callers use its column.
    CDataSetColumnNode* NewDataSetColumn();
    // The lowest id, counting from 0, that no column has.
    std::uint32_t NextFreeColumnId() const;
    CDataSetColumn* FindDataSetColumn(std::uint32_t id) const;
    CDataSetColumnList& GetDataSetColumns() { return m_columns; }
    const CDataSetColumnList& GetDataSetColumns() const { return m_columns; }

    const CStr& GetTitle() const { return m_title; }
    void SetTitle(const CStr& title) { m_title = title; }

    // Saving as a report file first warns the user when set.
    bool WarnOnReportFile() const { return m_warnOnReportFile != 0; }
    void SetWarnOnReportFile(bool on) { m_warnOnReportFile = on ? 1 : 0; }
    bool IsSampleReport() const { return m_sampleReport != 0; }
    void SetSampleReport(bool on = true) { m_sampleReport = on ? 1 : 0; }
    // Set for a report made for the screen: its run may stop to ask the user (a printed,
    // filed or exported one never does). Not stored.
    bool MayAskUser() const { return m_mayAskUser; }
    void SetMayAskUser(bool on) { m_mayAskUser = on; }

    // How the reports are made again from their source; empty for a model that has none
    // (a report file read back, a log's list). Not stored.
    const ReportRemaker& GetRemaker() const { return m_remaker; }
    void SetRemaker(ReportRemaker remaker) { m_remaker = std::move(remaker); }
    // Set for a model whose columns read their rows from their source where they are asked
    // for (a long trail): a window's long work over them shows its progress. Not stored.
    const ReportRowsWatcher& GetRowsWatcher() const { return m_rowsWatcher; }
    void SetRowsWatcher(ReportRowsWatcher watcher) { m_rowsWatcher = std::move(watcher); }
    // Exchanges the reports, columns (with their rows watcher), title and the provisional
    // marks with the other model; the remaker and MayAskUser stay with each.
    void SwapContents(CReportModel& other);

    // The report file: magic, then one record per column, per report and the title.
    bool Write(std::ostream& out) const;
    // Reads a whole report file. On success the file's reports, columns and title replace
    // the model's; on any failure the model is left exactly as it was and the result
    // says what was wrong and where.
    SReportFileResult Read(std::istream& in);

    // Appends <reportmodel><title>..</title><reporttype ..>..</reporttype>..</reportmodel>.
    void WriteXml(pugi::xml_node parent) const;
    // Appends <reportmodel><title>..</title></reportmodel> without the reports; returns it
    // (null when it could not be added).
    pugi::xml_node AppendXmlElement(pugi::xml_node parent) const;

private:
    CReportTypeList m_reports;
    CDataSetColumnList m_columns;
    CStr m_title;
    std::uint8_t m_warnOnReportFile = 0;
    std::uint8_t m_sampleReport = 0;
    bool m_mayAskUser = false;
    ReportRemaker m_remaker;
    ReportRowsWatcher m_rowsWatcher;
};
