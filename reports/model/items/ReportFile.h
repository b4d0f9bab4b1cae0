#pragma once
// The report file (*.REP): the magic, then records of a 16-byte header (marker, kind,
// payload length, eight zero bytes) and a payload: one per data-set column, one per
// report, and the model title last. CReportModel::Write and CReportModel::Read do the
// stream work; the two functions here move a model to and from a file on disk.

#include <cstdint>
#include <filesystem>

#include "reports/model/items/ReportFileResult.h"

class CReportModel;

constexpr std::uint32_t ReportFileMagic = 0x0306070F;

enum EReportFileRecordKind : std::uint16_t {
    kRecordColumn = 2,
    kRecordReport = 3,
    kRecordTitle = 4,
};

struct SReportFileRecordHeader {
    static constexpr std::uint16_t kMarker = 0x0367;
    static constexpr std::size_t kSize = 16;

    std::uint16_t marker = kMarker;
    std::uint16_t kind = 0;
    std::uint32_t length = 0;  // payload bytes
};

// Writes the model to path, replacing the file whole or leaving it as it was.
SReportFileResult SaveReportFile(const CReportModel& model, const std::filesystem::path& path);
// Reads the report file at path into model; on failure the model is unchanged.
SReportFileResult LoadReportFile(CReportModel& model, const std::filesystem::path& path);
