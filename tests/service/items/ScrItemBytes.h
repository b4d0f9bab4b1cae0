#pragma once
// The graph, histogram and table items' records, byte by byte, and the rows of a
// recording table for them.

#include <sstream>
#include <string>

#include "core/data/DataContainer.h"
#include "tests/service/stats/ScrStatBytes.h"

namespace scr_items {

class CItemBytes : public TLittleEndianBytes<CItemBytes> {
public:
    CItemBytes& U16s(std::initializer_list<std::uint16_t> values)
    {
        for (const std::uint16_t value : values)
            U16(value);
        return *this;
    }
    CItemBytes& F64s(std::initializer_list<double> values)
    {
        for (const double value : values)
            F64(value);
        return *this;
    }
    // The default row window: step 1, no start (0.0), no end (10000.0), the last 2,000.
    CItemBytes& DefaultWindow() { return U16(1).U16(0).F64(0.0).U16(0).F64(10000.0).U16s({1, 2000, 2000}); }
};

inline std::string Written(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

template <class Item>
void ReadInto(Item& item, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    EXPECT_TRUE(item.Read(in));
}

// The item is written as the current version, that many bytes, and reads back the same.
template <class Item>
void ExpectWrittenAsCurrent(const Item& item)
{
    const std::string written = Written(item);
    EXPECT_EQ(written.size(), item.GetStoredSize());
    EXPECT_EQ(static_cast<std::uint8_t>(written[0]), item.GetVersion());
    Item again(item.GetInstrumentKind());
    ReadInto(again, written);
    EXPECT_EQ(Written(again), written);
}

}  // namespace scr_items
