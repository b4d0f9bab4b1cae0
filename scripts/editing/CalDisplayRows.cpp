#include "scripts/editing/CalDisplayRows.h"

namespace {

// The display dialog's controls: row r has its items at 1100 + 10 r to 1103 + 10 r and
// its further item at 1104 + 10 r.
constexpr std::int32_t kFirstControlId = 1100;
constexpr std::int32_t kRowIdStep = 10;

constexpr SCalRowDesc Row(std::int32_t row, std::int32_t visibility, std::int32_t flag)
{
    SCalRowDesc desc;
    desc.visibility = visibility;
    desc.flag = flag;
    for (int i = 0; i < SCalRowDesc::kControls; ++i)
        desc.controlIds[static_cast<std::size_t>(i)] = kFirstControlId + kRowIdStep * row + i;
    return desc;
}

// Row 0 the manifold transducer, 1 and 2 the 10-torr and low-range transducers, 3 to 14
// the six ports, 15 the one that needs capability D.
constexpr std::array<SCalRowDesc, kCalDisplayRowCount> kRows = {
    Row(0, 0, 0),   Row(1, 1, 0),   Row(2, 2, 0),   Row(3, 3, 0),   Row(4, 4, 0),   Row(5, 5, 0),
    Row(6, 6, 0),   Row(7, 7, 0),   Row(8, 8, 0),   Row(9, 9, 0),   Row(10, 10, 0), Row(11, 11, 0),
    Row(12, 12, 0), Row(13, 13, 0), Row(14, 14, 0), Row(15, 15, 1),
};

}  // namespace

const std::array<SCalRowDesc, kCalDisplayRowCount>& GetCalDisplayRows()
{
    return kRows;
}
