// Loading and saving the table as a property file.
#include "isotherm/gas/GasCompressibilityTable.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "isotherm/gas/GasPropertyFile.h"
#include "platform/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
namespace S = NGasFileStatus;

// Far above the largest table a file may hold (144,000 values); a larger file
// is refused before it is read into memory.
constexpr std::uintmax_t MaxFileBytes = 64u * 1024 * 1024;

fs::path ToPath(const CStr& text) { return fs::path(text.ToUtf8()); }

// The file's bytes, or the status that refuses it.
int ReadWholeFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return S::CannotOpen;
    std::error_code error;
    if (fs::is_directory(path, error))
        return S::CannotOpen;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > MaxFileBytes)
        return S::TooLarge;
    // One read of the size the file has (growing the text as it arrives would copy
    // it over and over), then whatever it gained meanwhile.
    if (!error) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<std::size_t>(in.gcount()));
        in.clear(in.rdstate() & std::ios::badbit);
    }
    // Never more than the limit, whatever the path names.
    char chunk[64 * 1024];
    while (!in.bad() && text.size() <= MaxFileBytes) {
        in.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (in.gcount() < static_cast<std::streamsize>(sizeof chunk))
            break;
    }
    if (in.bad())
        return S::ReadFailed;
    if (text.size() > MaxFileBytes)
        return S::TooLarge;
    return S::Ok;
}

}  // namespace

int CGasCompressibilityTable::Load(const CStr& path)
{
    m_status = S::Ok;
    m_filePath = path;
    std::string text;
    m_status = ReadWholeFile(ToPath(path), text);
    if (m_status != S::Ok)
        return m_status;
    SGasPropertyData data;
    m_status = NGasPropertyFile::Parse(text, data);
    if (m_status <= S::LastReadable)
        SetData(std::move(data));
    return m_status;
}

int CGasCompressibilityTable::Save(const CStr& path)
{
    m_status = S::Ok;
    m_filePath = path;
    const std::optional<std::string> text = NGasPropertyFile::Format(m_data);
    if (!text) {
        m_status = S::WriteFailed;
        return m_status;
    }
    // The new text goes to a temporary file beside the target and replaces it
    // in one rename, so a failed write never leaves a half-written file.
    const fs::path target = ToPath(path);
    std::error_code error;
    if (target.empty() || fs::is_directory(target, error)) {
        m_status = S::CannotCreate;
        return m_status;
    }
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    const fs::path temp = platform::MakeTempFile(folder, ".fpi-");
    if (temp.empty()) {
        m_status = S::CannotCreate;
        return m_status;
    }
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text->data(), static_cast<std::streamsize>(text->size()));
        out.close();
        if (out.fail()) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            m_status = S::WriteFailed;
            return m_status;
        }
    }
    if (!platform::CommitTempFile(temp, target))
        m_status = S::WriteFailed;
    return m_status;
}
