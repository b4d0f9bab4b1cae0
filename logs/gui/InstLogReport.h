#pragma once
// CInstLogReport: a report of instrument log events -- a header with the program's name,
// the unit's serial number and number, and a table of date, time, category and text, one
// row per event -- handed to the report output (screen, printer or file, as the
// destination says). When the event limit left events of the span out, a line above the
// table says how many, from which start, and at what time the listed events begin.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"

class CFileSpec;
class CReportDest;
class CReportModel;
class CReportTypeData;
class QWidget;
namespace NInstLog {
struct SLogReportLists;
}

class CInstLogReport {
public:
    static constexpr unsigned int kTitleId = 2260;
    static constexpr unsigned int kFirstColumnTitleId = 2261;  // date, time, category, text
    static constexpr unsigned int kLeftOutFormat = 34107;

    // Builds the report and outputs it over the owner window.
    CInstLogReport(QWidget* owner, const NInstLog::SLogReportLists& lists, const CFileSpec& file,
                   const CReportDest& destination, const CStr& serial, std::uint16_t unitNumber);

    // The report model, without output.
    static std::shared_ptr<CReportModel> BuildModel(const NInstLog::SLogReportLists& lists, const CStr& serial,
                                                    std::uint16_t unitNumber);
    // The line on the events the limit left out; empty when none were.
    static CStr LeftOutNote(const NInstLog::SLogReportLists& lists);
    // The line on those left out, and the table of the events, on the report.
    static void FillTable(CReportTypeData& report, CReportModel& model, const NInstLog::SLogReportLists& lists);
};
