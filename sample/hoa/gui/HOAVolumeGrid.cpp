/*
 * Keeps a one-column grid and the volume list it refers to in step, row i showing element i. Typed
 * text is parsed into the list, while structural changes go through the hoa_volumes functions,
 * which decide whether the list accepts them. Inserting and appending try the change on a copy
 * first, so list and grid change together or not at all.
 */
#include "sample/hoa/gui/HOAVolumeGrid.h"

#include "core/quantities/QuantityTypes.h"
#include "platform/gui/grid/GridCtrl.h"
#include "sample/hoa/HOAVolumeList.h"
#include "sample/hoa/gui/HOAEditorIds.h"
#include "ui/fields/grid/NumericGridColumns.h"
#include "ui/fields/grid/VXGridField.h"

using namespace hoa_editor;

namespace {

constexpr int kVolumeColumn = 0;
constexpr int kVolumeColumnWidth = 12;

const TFormatter<double>& Format()
{
    return DVolumeAds::StaticFormatter();
}

}  // namespace

CHOAVolumeGrid::CHOAVolumeGrid(CVXBaseView* owner, std::vector<double>& volumes)
    : CVXGridSubEditor(owner, VolumeGrid), m_volumes(volumes)
{
}

CHOAVolumeGrid::~CHOAVolumeGrid() = default;

void CHOAVolumeGrid::InitGrid()
{
    if (!GetGrid())
        return;
    SetMaxRows(static_cast<int>(hoa_volumes::kMaxVolumes));
    AddGridColumn<double>(0, CStr(VolumeTitle), CStr(VolumeCellText), Format(), GetGridField());
    SetColumnWidth(1, kVolumeColumnWidth);
    Fill();
}

void CHOAVolumeGrid::Fill()
{
    platform::GridCtrl* grid = GetGrid();
    // Done before the grid check, so an empty list gets its default even while there is no grid.
    if (m_volumes.empty())
        hoa_volumes::Reset(m_volumes);
    if (!grid)
        return;
    grid->SetRedraw(false);
    ClearGrid();
    for (std::size_t i = 0; i < m_volumes.size(); ++i)
        PutRow(static_cast<int>(i));
    grid->SetRedraw(true);
    grid->viewport()->update();
    GetGridField()->UpdateFocusCell();
}

void CHOAVolumeGrid::PutRow(int row)
{
    // Reads the list without a bounds check, so the element must be in place before its row is
    // put.
    SetNumericGridCell<double>(row, kVolumeColumn, GetGridField(), m_volumes[static_cast<std::size_t>(row)]);
    SetRowNumber(row);
}

bool CHOAVolumeGrid::ValidateCell(int row, int col, const CStr& text)
{
    double value = 0.0;
    if (col != kVolumeColumn || row < 0 || static_cast<std::size_t>(row) >= m_volumes.size() ||
        !Format().Parse(text, value))
        return false;
    // Stored before the order check: a number that parses but does not fit its neighbours is in
    // the list although the cell is reported invalid. With 1, 2, 3, typing 5 in the middle row
    // gives 1, 5, 3 and false.
    m_volumes[static_cast<std::size_t>(row)] = value;
    return hoa_volumes::FitsAt(m_volumes, static_cast<std::size_t>(row), value);
}

void CHOAVolumeGrid::StoreCell(int row, int col, const CStr& text)
{
    double value = 0.0;
    // Unlike ValidateCell, this does not check the order; text that does not parse leaves the old
    // volume.
    if (col == kVolumeColumn && row >= 0 && static_cast<std::size_t>(row) < m_volumes.size() &&
        Format().Parse(text, value))
        m_volumes[static_cast<std::size_t>(row)] = value;
}

bool CHOAVolumeGrid::InsertRow(int row)
{
    if (row < 0)
        return false;
    std::vector<double> next = m_volumes;
    // The grid row is inserted only if the list accepted the new volume; if either refuses,
    // m_volumes is unchanged.
    if (!hoa_volumes::InsertBefore(next, static_cast<std::size_t>(row)) || !CVXGridSubEditor::InsertRow(row))
        return false;
    m_volumes = std::move(next);
    PutRow(row);
    // The rows below the new one have moved down, so their numbers need renewing.
    RenumberRows();
    return true;
}

bool CHOAVolumeGrid::DeleteRow(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_volumes.size())
        return false;
    if (hoa_volumes::Delete(m_volumes, static_cast<std::size_t>(row))) {
        // The list became the default volume: the grid is refilled rather than cut.
        Fill();
        return true;
    }
    return CVXGridSubEditor::DeleteRow(row);
}

void CHOAVolumeGrid::ClearAll()
{
    hoa_volumes::Reset(m_volumes);
    Fill();
}

bool CHOAVolumeGrid::AppendRow()
{
    // The count before appending is the index of the new row: with 3 rows, the new one is row 3.
    const int n = GetDataRowCount();
    if (n <= 0)
        return false;
    std::vector<double> next = m_volumes;
    if (!hoa_volumes::Append(next) || !CVXGridSubEditor::AppendRow())
        return false;
    m_volumes = std::move(next);
    PutRow(n);
    return true;
}
