#pragma once
// Data items and rows as the instrument sends them, built byte by byte, and a section
// bound to a file of its own.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"
#include "service/rows/ScrCollNotify.h"
#include "service/rows/ScrCollectedData.h"
#include "storage/manager/FileManager.h"
#include "tests/support/TempFolder.h"

namespace scr_rows {

inline void PutU16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void PutFloat(std::vector<std::uint8_t>& bytes, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(bytes, bits);
}

// Row r of an item: time 1000 x r ms, value v = r + v / 10.
inline std::vector<std::uint8_t> Item(std::uint16_t table, std::uint16_t values, std::uint16_t last,
                                      std::uint16_t segment, std::uint16_t rows, std::uint32_t firstRow = 0)
{
    std::vector<std::uint8_t> bytes;
    PutU16(bytes, table);
    PutU16(bytes, values);
    PutU16(bytes, last);
    PutU16(bytes, segment);
    PutU16(bytes, rows);
    PutU16(bytes, 0);
    for (std::uint32_t r = 0; r < rows; ++r) {
        PutU32(bytes, 1000 * (firstRow + r));
        for (std::uint16_t v = 0; v < values; ++v)
            PutFloat(bytes, static_cast<float>(firstRow + r) + v / 10.0f);
    }
    return bytes;
}

inline void Add(CScrCollectedData& data, const std::vector<std::uint8_t>& item)
{
    data.AddDataItem(item.data(), item.size());
}

// Appends rows one item each (a new segment per row, so each is taken).
inline void AddRows(CScrCollectedData& data, std::uint16_t table, std::uint16_t values, std::uint32_t rows,
                    std::uint32_t firstRow = 0)
{
    for (std::uint32_t r = 0; r < rows; ++r)
        Add(data, Item(table, values, 1, data.GetLastSegment(table), 1, firstRow + r));
}

// Records in order which observers were told.
template <class Interface>
class CRecordingObserver : public Interface {
public:
    CRecordingObserver(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void OnDataChanged() override { m_log.push_back(m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};
using CTableObserver = CRecordingObserver<CScrCollTableDataNotify>;
using CDataObserver = CRecordingObserver<CScrCollDataNotify>;

struct SFileFixture {
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((folder / name).string())); }
    std::unique_ptr<CScrCollectedData> Open(const std::string& name, int mode)
    {
        return std::make_unique<CScrCollectedData>(&manager, SpecOf(name), mode);
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
};

}  // namespace scr_rows
