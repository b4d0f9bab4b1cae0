#pragma once
// A service-test run file for the timings: table 0 holds the rows (a time a second,
// values rising with noise), saved and then opened read-only as a report does.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "storage/manager/FileManager.h"
#include "tests/support/TempFolder.h"

namespace scr_bench {

inline void Put(std::vector<std::uint8_t>& bytes, const void* value, std::size_t n)
{
    const auto* p = static_cast<const std::uint8_t*>(value);
    bytes.insert(bytes.end(), p, p + n);
}

// A run file whose table 0 holds the rows.
class CRunFile {
public:
    CRunFile(std::uint32_t rows, std::uint16_t values)
    {
        const CFileSpec spec(CStr::FromUtf8((m_folder / "run.svt").string()));
        {
            CScrCollectedData writer(&m_manager, spec, 10);
            std::vector<std::uint8_t> item;
            for (std::uint32_t r = 0; r < rows; ++r) {
                item.clear();
                const std::uint16_t header[6] = {0, values, 1, writer.GetLastSegment(0), 1, 0};
                Put(item, header, sizeof header);
                const std::uint32_t time = 1000 * r;
                Put(item, &time, 4);
                for (std::uint16_t v = 0; v < values; ++v) {
                    const float value = static_cast<float>(r % 977) * 0.01f + v;
                    Put(item, &value, 4);
                }
                writer.AddDataItem(item.data(), item.size());
            }
            writer.Save(CFileSpec());
        }
        m_data = std::make_unique<CScrCollectedData>(&m_manager, spec, 3);
    }

    CScrCollTableData& Table() { return m_data->GetTable(0); }
    CScrCollectedData& Data() { return *m_data; }

private:
    TempFolder m_folder;
    CFileManager m_manager{CStr(u"Vestra"), true};
    std::unique_ptr<CScrCollectedData> m_data;
};

}  // namespace scr_bench
