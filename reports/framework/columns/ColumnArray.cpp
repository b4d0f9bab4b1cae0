/*
 * Holds, edits and stores the column choices of a report table. EditColumns hands the array to the
 * installed chooser between a snapshot and its removal, so a cancel can put the old choices back.
 * ReadBody and WriteBody handle the 12 bytes of choices that follow the version byte.
 */
#include "reports/framework/columns/ColumnArray.h"

#include <istream>
#include <ostream>

#include "core/hooks/HookSlot.h"
#include "core/io/BinaryIO.h"
#include "core/text/Str.h"

namespace {

ColumnChooserMaker& Maker()
{
    return HookSlot<ColumnChooserMaker, SColumnChooserMakerTag>();
}

}  // namespace

void SetColumnChooserMaker(ColumnChooserMaker maker)
{
    Maker() = std::move(maker);
}

const ColumnChooserMaker& GetColumnChooserMaker()
{
    return Maker();
}

void CColumnArray::SetColumn(int column, int value)
{
    if (value < 0 || column < 0 || column >= kColumnCount)
        return;
    m_selection[static_cast<std::size_t>(column)] = static_cast<std::uint16_t>(value);
}

std::uint16_t CColumnArray::GetColumn(int column) const
{
    if (column < 0 || column >= kColumnCount)
        return 0;
    return m_selection[static_cast<std::size_t>(column)];
}

bool CColumnArray::EditColumns(CWnd* parent, std::uint16_t templateId, const CStr& title)
{
    // Without an installed chooser the answer is true and the choices stay as they are, the same
    // answer as for a chooser that could not be shown.
    const ColumnChooserMaker& maker = GetColumnChooserMaker();
    if (!maker)
        return true;
    // Every path drops the snapshot again: one left behind would be what a later undo of
    // this record reads.
    PushSnapshot();
    const EColumnChooserResult result = maker(*this, parent, templateId, title);
    if (result == EColumnChooserResult::kCancelled)
        RestoreSnapshot();
    PopSnapshot();
    return result != EColumnChooserResult::kCancelled;
}

void CColumnArray::SetDefaults()
{
    m_selection.fill(0);
}

std::uint16_t CColumnArray::ReadBody(std::istream& in)
{
    // Read into a local array first, so a stream that ends early returns 0 and leaves the current
    // choices untouched.
    std::array<std::uint16_t, kColumnCount> read{};
    for (std::uint16_t& value : read) {
        if (!ReadLE(in, value))
            return 0;
    }
    m_selection = read;
    return StreamOk(in);
}

std::uint16_t CColumnArray::WriteBody(std::ostream& out) const
{
    for (const std::uint16_t value : m_selection)
        WriteLE(out, value);
    return StreamOk(out);
}
