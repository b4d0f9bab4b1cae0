#include "logs/eventlog/LogRecords.h"

#include <sstream>
#include <system_error>

#include "core/io/BinaryIO.h"
#include "core/io/FileReadBuffer.h"

namespace NInstLog {

namespace {
constexpr std::uint16_t kTagStoredText = 0;  // text in any stored CStr form
constexpr std::uint16_t kTagAnsiText = 1;    // u16 length and ANSI characters
}  // namespace

bool WriteLogRecord(std::ostream& out, int category, const CTimeStamp& time, const CStr& text)
{
    WriteLE<std::uint16_t>(out, kRecordTag);
    text.Write(out);
    WriteLE<std::uint16_t>(out, static_cast<std::uint16_t>(category));
    time.Write(out);
    return static_cast<bool>(out);
}

std::string LogRecordBytes(int category, const CTimeStamp& time, const CStr& text)
{
    std::ostringstream out(std::ios::binary);
    WriteLogRecord(out, category, time, text);
    return std::move(out).str();
}

bool ReadLogRecord(std::istream& in, int& category, CTimeStamp& time, CStr& text)
{
    if (!in.good() || in.peek() == std::char_traits<char>::eof())
        return false;
    std::uint16_t tag = 0;
    if (!ReadLE(in, tag) || tag > kRecordTag)
        return false;
    CStr readText;
    if (tag == kTagAnsiText) {
        std::uint16_t count = 0;
        if (!ReadLE(in, count))
            return false;
        std::string ansi(count, '\0');
        if (!ReadBytes(in, ansi.data(), ansi.size()))
            return false;
        readText.Assign(ansi.data(), count);
    } else {
        // A text field that starts with neither stored form is no record: reading on
        // would take the following bytes out of step.
        const bool stored = CStr::IsStreamString(in);
        if (!stored && (tag != kTagStoredText || !CStr::IsLegacyStreamString(in)))
            return false;
        readText.Read(in);
        if (!in)
            return false;
    }
    std::uint16_t storedCategory = 0;
    if (!ReadLE(in, storedCategory))
        return false;
    CTimeStamp readTime;
    if (!readTime.Read(in))
        return false;
    category = storedCategory;
    time = readTime;
    text = std::move(readText);
    return true;
}

SLogContents ParseLog(std::string_view bytes)
{
    SLogContents contents;
    std::istringstream in(std::string(bytes), std::ios::binary);
    const SLogExtent extent =
        ForEachLogRecord(in, [&contents](SStoredRecord&& record) { contents.records.push_back(std::move(record)); });
    contents.validLength = extent.validLength;
    contents.totalLength = extent.totalLength;
    return contents;
}

SLogExtent ForEachLogRecord(std::istream& in, const LogRecordSink& sink)
{
    SLogExtent extent;
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(0, std::ios::beg);
    if (end == std::istream::pos_type(-1) || !in)
        return extent;
    extent.totalLength = static_cast<std::uint64_t>(end);
    SStoredRecord record;
    while (ReadLogRecord(in, record.category, record.time, record.text)) {
        extent.validLength = static_cast<std::uint64_t>(in.tellg());
        sink(std::move(record));
        record = SStoredRecord();
    }
    return extent;
}

bool ForEachLogFileRecord(const std::filesystem::path& path, const LogRecordSink& sink, SLogExtent& extent)
{
    extent = SLogExtent();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (error || status.type() != std::filesystem::file_type::regular)
        return false;
    CFileReadBuffer buffer(path);
    if (!buffer.IsOpen())
        return false;
    std::istream in(&buffer);
    extent = ForEachLogRecord(in, sink);
    return !in.bad();
}

}  // namespace NInstLog
