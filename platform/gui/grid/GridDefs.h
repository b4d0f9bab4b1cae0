#pragma once
// Words of the grid-control kit that its users share: the cell state bits, the draw-format
// bits of a cell's text (the Windows DrawText flags the program's tables were written with)
// and a cell's address.

#include <cstdint>

namespace platform {

// Cell state bits.
inline constexpr std::uint32_t GVIS_FOCUSED = 0x0001;
inline constexpr std::uint32_t GVIS_SELECTED = 0x0002;
inline constexpr std::uint32_t GVIS_READONLY = 0x0008;
inline constexpr std::uint32_t GVIS_FIXED = 0x0010;
inline constexpr std::uint32_t GVIS_MODIFIED = 0x0080;

// Draw-format bits of a cell's text.
inline constexpr std::uint32_t DT_LEFT = 0x0000;
inline constexpr std::uint32_t DT_CENTER = 0x0001;
inline constexpr std::uint32_t DT_RIGHT = 0x0002;
inline constexpr std::uint32_t DT_VCENTER = 0x0004;
inline constexpr std::uint32_t DT_BOTTOM = 0x0008;
inline constexpr std::uint32_t DT_WORDBREAK = 0x0010;
inline constexpr std::uint32_t DT_SINGLELINE = 0x0020;
inline constexpr std::uint32_t DT_NOPREFIX = 0x0800;
inline constexpr std::uint32_t DT_EDITCONTROL = 0x2000;
inline constexpr std::uint32_t DT_END_ELLIPSIS = 0x8000;

// The formats new cells get: fixed (header) cells centred, data cells left on one line.
inline constexpr std::uint32_t kFixedCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
inline constexpr std::uint32_t kDataCellFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// A cell by grid row and column (fixed rows and columns counted); {-1, -1} is no cell.
struct GridCellId {
    int row = -1;
    int col = -1;

    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const GridCellId&) const = default;
};

}  // namespace platform
