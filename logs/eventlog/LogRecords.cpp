#include "logs/eventlog/LogRecords.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/io/BinaryIO.h"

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
    contents.totalLength = bytes.size();
    std::istringstream in(std::string(bytes), std::ios::binary);
    SStoredRecord record;
    while (ReadLogRecord(in, record.category, record.time, record.text)) {
        contents.records.push_back(record);
        contents.validLength = static_cast<std::uint64_t>(in.tellg());
    }
    return contents;
}

bool ReadLogFileBytes(const std::filesystem::path& path, std::string& bytes)
{
    bytes.clear();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (error || status.type() != std::filesystem::file_type::regular)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all(std::ios::binary);
    all << in.rdbuf();
    if (in.bad())
        return false;
    bytes = std::move(all).str();
    return true;
}

}  // namespace NInstLog
