/*
 * Supplies the base cell's defaults, which accept any character and text, and the copying of one
 * cell's look to another.
 */
#include "platform/gui/grid/GridCell.h"

#include "platform/gui/grid/GridDefs.h"

namespace platform {

GridCell::~GridCell() = default;

void GridCell::CopyLook(const GridCell& other) {
    m_format = other.m_format;
    m_back = other.m_back;
    m_fore = other.m_fore;
    constexpr std::uint32_t kLookBits = GVIS_READONLY | GVIS_FIXED;
    // Bits outside the mask stay this cell's own, so a modified mark is not copied.
    m_state = (m_state & ~kLookBits) | (other.m_state & kLookBits);
}

bool GridCell::IsReadOnly() const { return (m_state & GVIS_READONLY) != 0; }

bool GridCell::AcceptsChar(QChar) const { return true; }

bool GridCell::ValidateEdit(GridCtrl&, int, int, const QString&) { return true; }

bool GridCell::IsTextValid(const QString&) const { return true; }

}  // namespace platform
