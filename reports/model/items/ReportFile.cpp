// Writing and reading the report file.
//
// Each payload goes straight to the stream after a header whose length is filled in once
// the payload is written, so a column of a million texts is never held whole in memory;
// only a stream that cannot go back gets each payload built aside first. The reader holds
// each record to that length: a record whose contents read short or long,
// a file cut inside a record, or a missing title record refuse the whole file, and the
// model keeps what it had. A record of a kind this program does not know is passed by
// its length.
#include "reports/model/items/ReportFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "core/io/BinaryIO.h"
#include "platform/ReplacementFile.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"

namespace {

void WriteRecordHeader(std::ostream& out, std::uint16_t kind, std::uint32_t length)
{
    WriteLE<std::uint16_t>(out, SReportFileRecordHeader::kMarker);
    WriteLE<std::uint16_t>(out, kind);
    WriteLE<std::uint32_t>(out, length);
    WriteLE<std::uint64_t>(out, 0);
}

// The record's length field holds 32 bits: a longer payload would make a file that no
// longer reads, so the write fails instead.
bool FitsRecordLength(std::streamoff length)
{
    return length >= 0 && static_cast<std::uint64_t>(length) <= UINT32_MAX;
}

// One record whose payload `write` puts on the stream it is given.
template <class PayloadWriter>
void WriteRecord(std::ostream& out, std::uint16_t kind, const PayloadWriter& write)
{
    if (out.fail())
        return;
    const std::streampos headerAt = out.tellp();
    if (headerAt == std::streampos(-1)) {
        // A stream that cannot go back: the payload is built aside so that its length can
        // go first.
        std::ostringstream payload(std::ios::out | std::ios::binary);
        write(payload);
        const std::string bytes = std::move(payload).str();
        if (!FitsRecordLength(static_cast<std::streamoff>(bytes.size()))) {
            out.setstate(std::ios::failbit);
            return;
        }
        WriteRecordHeader(out, kind, static_cast<std::uint32_t>(bytes.size()));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    WriteRecordHeader(out, kind, 0);
    write(out);
    const std::streampos end = out.tellp();
    if (end == std::streampos(-1))
        return;  // the stream failed meanwhile
    const std::streamoff length = end - headerAt - static_cast<std::streamoff>(SReportFileRecordHeader::kSize);
    if (!FitsRecordLength(length)) {
        out.setstate(std::ios::failbit);
        return;
    }
    out.seekp(headerAt + std::streamoff(4));
    WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(length));
    out.seekp(end);
}

std::uint32_t U32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint16_t U16At(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

SReportFileResult Fail(EReportFileError error, std::uint64_t offset, std::string detail)
{
    SReportFileResult result;
    result.error = error;
    result.offset = offset;
    result.detail = std::move(detail);
    if (error == EReportFileError::kTruncated || error == EReportFileError::kBadRecordHeader ||
        error == EReportFileError::kBadRecord)
        result.detail += " (offset " + std::to_string(offset) + ")";
    return result;
}

// Whether the payload was read without failure and to its last byte.
bool ReadWhole(std::istringstream& in, std::size_t length)
{
    if (in.fail())
        return false;
    in.clear();
    return static_cast<std::size_t>(in.tellg()) == length;
}

const char* KindName(std::uint16_t kind)
{
    switch (kind) {
    case kRecordColumn: return "data-set column";
    case kRecordReport: return "report";
    default: return "title";
    }
}

}  // namespace

bool CReportModel::Write(std::ostream& out) const
{
    WriteLE<std::uint32_t>(out, ReportFileMagic);
    for (const CDataSetColumnNode& node : m_columns)
        WriteRecord(out, kRecordColumn, [&](std::ostream& payload) { node.GetObject()->Write(payload); });
    for (const CReportTypeNode& node : m_reports)
        WriteRecord(out, kRecordReport, [&](std::ostream& payload) { node.GetObject()->Write(payload); });
    WriteRecord(out, kRecordTitle, [&](std::ostream& payload) { m_title.Write(payload); });
    return !out.fail();
}

SReportFileResult CReportModel::Read(std::istream& in)
{
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 4 || U32At(bytes, 0) != ReportFileMagic)
        return Fail(EReportFileError::kNotReportFile, 0, "the file does not begin with the report-file mark");

    // Everything is read aside and taken over only when the whole file has read well.
    CReportTypeList reports(true);
    CDataSetColumnList columns(false);
    CStr title;
    bool haveTitle = false;

    std::size_t at = 4;
    int recordNumber = 0;
    while (at < bytes.size()) {
        ++recordNumber;
        const std::string which = "record " + std::to_string(recordNumber);
        if (bytes.size() - at < SReportFileRecordHeader::kSize)
            return Fail(EReportFileError::kTruncated, at, which + ": the file ends inside its header");
        SReportFileRecordHeader header;
        header.marker = U16At(bytes, at);
        header.kind = U16At(bytes, at + 2);
        header.length = U32At(bytes, at + 4);
        if (header.marker != SReportFileRecordHeader::kMarker)
            return Fail(EReportFileError::kBadRecordHeader, at, which + ": no record marker");
        const std::size_t payloadAt = at + SReportFileRecordHeader::kSize;
        if (header.length > bytes.size() - payloadAt)
            return Fail(EReportFileError::kTruncated, at,
                        which + ": the file ends " + std::to_string(header.length - (bytes.size() - payloadAt)) +
                            " bytes before the record does");

        std::istringstream payload(bytes.substr(payloadAt, header.length));
        bool read = true;
        switch (header.kind) {
        case kRecordColumn: {
            auto column = std::make_unique<CDataSetColumn>();
            read = column->Read(payload) && ReadWhole(payload, header.length);
            if (!read)
                break;
            const std::uint32_t id = column->GetId();
            if (CDataSetColumnNode* same = columns.Find(id)) {
                // A later record of an id takes the place of the earlier one; tables and
                // curves keep pointing at the same column object.
                CDataSetColumn* existing = same->GetObject();
                existing->SetVersionRead(column->GetVersionRead());
                existing->SetName(column->GetName());
                existing->Changed();
                existing->m_kind = column->m_kind;
                existing->m_strings = std::move(column->m_strings);
                existing->m_texts = std::move(column->m_texts);
                existing->m_numbers = std::move(column->m_numbers);
            } else {
                columns.Append(column.release(), id, true);
            }
            break;
        }
        case kRecordReport: {
            auto report = std::make_unique<CReportTypeData>();
            read = report->Read(payload) && ReadWhole(payload, header.length);
            if (read) {
                const CStr name = report->GetName();
                reports.Append(report.release(), name, true);
            }
            break;
        }
        case kRecordTitle:
            title.Read(payload);
            read = ReadWhole(payload, header.length);
            haveTitle = haveTitle || read;
            break;
        default:
            break;  // a record of a later program: passed by its length
        }
        if (!read)
            return Fail(EReportFileError::kBadRecord, at,
                        which + " (" + KindName(header.kind) + "): its contents do not read as one");
        at = payloadAt + header.length;
    }
    if (!haveTitle)
        return Fail(EReportFileError::kTruncated, at, "the file ends before its title record");

    m_reports.RemoveAll();
    m_columns.RemoveAll();
    m_reports.SwapNodes(reports);
    m_columns.SwapNodes(columns);
    // Bound against the model's own list: tables keep a pointer to the list they bound to.
    for (CReportTypeNode& node : m_reports)
        node.GetObject()->ResolveColumns(m_columns);
    m_title = title;
    return {};
}

SReportFileResult SaveReportFile(const CReportModel& model, const std::filesystem::path& path)
{
    platform::CReplacementFile file(path);
    if (!file.IsOpen() || !model.Write(file.Stream()) || !file.Commit())
        return Fail(EReportFileError::kCannotWrite, 0, "the report file " + path.string() + " could not be written");
    return {};
}

SReportFileResult LoadReportFile(CReportModel& model, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail(EReportFileError::kCannotOpen, 0, "the report file " + path.string() + " could not be opened");
    return model.Read(in);
}
