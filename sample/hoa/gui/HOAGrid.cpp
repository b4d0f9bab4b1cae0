/*
 * Shows the samples and volumes of the settings as a grid with one check per sample and volume.
 * Rebuild carries the settings into the grid and StoreChecks carries the checks back into the
 * samples' selection texts. Between the two the grid alone knows what the user has ticked, so code
 * that changes the samples or volumes stores the checks first and rebuilds afterwards. The
 * settings are held by reference and must outlive the grid.
 */
#include "sample/hoa/gui/HOAGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/quantities/QuantityTypes.h"
#include "platform/gui/grid/GridCtrl.h"
#include "platform/gui/grid/GridDefs.h"
#include "sample/hoa/HOASettings.h"
#include "sample/hoa/gui/HOAEditorIds.h"
#include "ui/fields/grid/NumericGridColumns.h"
#include "ui/fields/grid/VXGridField.h"

using namespace hoa_editor;

namespace {

// The name and volume widths are in characters and get multiplied by the character width; the row
// number's width is in pixels.
constexpr int kNameWidth = 12;
constexpr int kVolumeWidth = 6;
constexpr std::uint32_t kVolumeTitleFormat = platform::DT_CENTER | platform::DT_WORDBREAK | platform::DT_EDITCONTROL;
constexpr int kRowNumberPixels = 30;
// A file name reads from the left.
constexpr std::uint32_t kNameFormat =
    platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX;

}  // namespace

CHOAGrid::CHOAGrid(CVXBaseView* owner, SHOASettings& settings) : CVXGridSubEditor(owner, SampleGrid), m_settings(settings)
{
}

CHOAGrid::~CHOAGrid() = default;

void CHOAGrid::InitGrid()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    SetMaxRows(kMaxSamples);
    grid->SetColumnWidth(0, kRowNumberPixels);
    AddColumn(CStr(FileNameTitle), kNameWidth);
    AddGridColumn<double>(kTemperatureColumn - 1, CStr(TemperatureTitle), CStr(), DBathTemp::StaticFormatter(),
                          GetGridField());
    grid->SetFixedColumnCount(kFixedColumns);
    Rebuild();
}

int CHOAGrid::GetVolumeCount() const
{
    // Data columns start right of the fixed ones, so this is the number of volumes at the last
    // Rebuild, which can differ from the settings while the volumes are being edited.
    const int columns = GetDataColumnCount() - kFirstVolumeColumn;
    return columns > 0 ? columns : 0;
}

bool CHOAGrid::IsChecked(int sample, int volume) const
{
    // The range test comes first, so GetCheck is not asked about a cell outside the data rows and
    // volume columns.
    return sample >= 0 && sample < GetDataRowCount() && volume >= 0 && volume < GetVolumeCount() &&
           GetCheck(sample, kFirstVolumeColumn + volume);
}

void CHOAGrid::StoreChecks()
{
    // Rows and samples are matched by index, so only rows that have a sample are stored.
    const int rows = std::min<int>(GetDataRowCount(), static_cast<int>(m_settings.samples.size()));
    for (int row = 0; row < rows; ++row) {
        std::string& selection = m_settings.samples[static_cast<std::size_t>(row)].selection;
        for (int k = 0; k < GetVolumeCount(); ++k) {
            // The text grows one '0' at a time as the columns are passed: a text "1" in a row
            // ticked on, off, on becomes "101".
            if (selection.size() <= static_cast<std::size_t>(k))
                selection.resize(static_cast<std::size_t>(k) + 1, '0');
            selection[static_cast<std::size_t>(k)] = GetCheck(row, kFirstVolumeColumn + k) ? '1' : '0';
        }
    }
}

void CHOAGrid::Rebuild()
{
    platform::GridCtrl* grid = GetGrid();
    if (!grid)
        return;
    // Drawing is held back until all cells are filled, so that the half-built grid is not shown.
    grid->SetRedraw(false);
    ClearGrid();
    // The volume columns come and go all at once: a grid changed column by column lays its
    // header out again for every column, which a thousand volumes make slow.
    const int firstVolume = kFixedColumns + kFirstVolumeColumn;
    // Five volumes give 3 + 0 + 5 = 8 grid columns, the first volume standing in column 3.
    const int columns = firstVolume + static_cast<int>(m_settings.volumes.size());
    if (grid->GetColumnCount() != columns)
        grid->SetColumnCount(columns);
    const TFormatter<double>& volumeFormat = DVolumeAds::StaticFormatter();
    // Columns are at least their set width and as wide as their text: a number cut to the
    // column's width shows its middle (100.000 read "00.000"), a name its first letters.
    const QFontMetrics titleMetrics(grid->horizontalHeader()->font());
    const QFontMetrics cellMetrics(grid->font());
    const int padding = GetCharWidth();
    for (std::size_t k = 0; k < m_settings.volumes.size(); ++k) {
        const int col = firstVolume + static_cast<int>(k);
        const QString title = ToQString(CStr(volumeFormat.Format(m_settings.volumes[k])).Trim());
        grid->SetColumnWidth(col, std::max(kVolumeWidth * GetCharWidth(), titleMetrics.horizontalAdvance(title) + padding));
        grid->SetItemFormat(0, col, kVolumeTitleFormat);
        grid->SetItemText(0, col, title);
    }
    int nameWidth = kNameWidth * GetCharWidth();
    const int rows = std::min<int>(kMaxSamples, static_cast<int>(m_settings.samples.size()));
    for (int row = 0; row < rows; ++row) {
        const SHOASample& sample = m_settings.samples[static_cast<std::size_t>(row)];
        // The numeric cells count their columns right of the row numbers.
        SetNumericGridCell<double>(row, kTemperatureColumn - 1, GetGridField(), sample.temperature);
        // Samples count from 0, but grid rows begin with the title row, so text and format go to
        // the shifted row while the checks take the data row.
        const int gridRow = row + grid->GetFixedRowCount();
        grid->SetItemFormat(gridRow, kNameColumn, kNameFormat);
        const QString name = ToQString(HOASampleDisplayName(sample.path));
        grid->SetItemText(gridRow, kNameColumn, name);
        // Widened row by row and applied once after the loop, so the column fits the longest name
        // shown.
        nameWidth = std::max(nameWidth, cellMetrics.horizontalAdvance(name) + padding);
        for (std::size_t k = 0; k < m_settings.volumes.size(); ++k)
            SetCheck(row, kFirstVolumeColumn + static_cast<int>(k),
                     IsHOAVolumeTicked(m_settings.samples, static_cast<std::size_t>(row), k));
        SetRowNumber(row);
    }
    grid->SetColumnWidth(kNameColumn, nameWidth);
    grid->SetRedraw(true);
    grid->viewport()->update();
    GetGridField()->UpdateFocusCell();
}

bool CHOAGrid::RemoveSampleRow(int row)
{
    if (row < 0 || row >= GetDataRowCount() || static_cast<std::size_t>(row) >= m_settings.samples.size())
        return false;
    // Must come before the erase: the checks are stored by row index, and afterwards each row
    // below would write into the next sample's text.
    StoreChecks();
    m_settings.samples.erase(m_settings.samples.begin() + row);
    // When the grid cannot take the row out, it is built again from the samples, which no longer
    // hold it.
    if (!CVXGridSubEditor::DeleteRow(row))
        Rebuild();
    RenumberRows();
    return true;
}
