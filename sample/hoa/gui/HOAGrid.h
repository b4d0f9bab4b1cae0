#pragma once
// CHOAGrid: the heat-of-adsorption editor's sample list: per sample its row number, its file
// name (beyond 40 characters the first 30 and "..."), its bath temperature and one check per
// volume, titled with the volume as shown. At most 100 samples: the editor takes no more. The
// number, name and temperature are the grid's fixed columns: they stay in view while the
// volumes scroll sideways, and a click on one selects its sample's row. The checks are the
// user's, and the report reads them.

#include <cstddef>

#include "sample/hoa/HOASettings.h"
#include "ui/fields/grid/VXGridSubEditor.h"

class CHOAGrid : public CVXGridSubEditor {
public:
    static constexpr int kMaxSamples = static_cast<int>(SHOASettings::kMaxSamples);
    // Grid columns: the row number, the name and the temperature are fixed.
    static constexpr int kNameColumn = 1;
    static constexpr int kTemperatureColumn = 2;
    static constexpr int kFixedColumns = 3;
    // The data columns are the volumes.
    static constexpr int kFirstVolumeColumn = 0;

    CHOAGrid(CVXBaseView* owner, SHOASettings& settings);
    ~CHOAGrid() override;

    // Columns and rows again from the settings' volumes and samples.
    void Rebuild();
    // The volume columns shown (the editor's volume count).
    int GetVolumeCount() const;
    bool IsChecked(int sample, int volume) const;
    // The checks into the samples' selection texts (characters past the columns stay).
    void StoreChecks();
    // Takes data row `row` out of the grid and the samples; the focus stays on its cell.
    bool RemoveSampleRow(int row);

private:
    void InitGrid() override;
    void Reload() override { Rebuild(); }

    SHOASettings& m_settings;
};
