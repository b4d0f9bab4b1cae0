#pragma once
// CHOAVolumeEditor: the dialog in which the user edits the quantities adsorbed ("volumes") of
// the heat-of-adsorption report: the volume grid with its insert, delete, clear and append
// buttons, a range of evenly spaced volumes, and "*.QNT" volume lists to load and save. It
// edits a copy of the list it is given and hands the copy back only on OK, so a cancelled
// edit leaves the report editor's list and its sample grid as they were. OK is refused (1713)
// while a cell holds a volume out of order.

#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "ui/dialogs/MessageFormDlg.h"

class CHOAVolumeGrid;
struct zEvent;

class CHOAVolumeEditor : public CMessageFormDlg {
public:
    CHOAVolumeEditor(QWidget* parent, std::vector<double>& volumes);
    ~CHOAVolumeEditor() override;

    // The range dialog over the kept range, then the range added (on OK).
    int OnRange(zEvent* event = nullptr);
    int OnLoadVolumes(zEvent* event = nullptr);
    int OnSaveVolumes(zEvent* event = nullptr);
    // The same without asking: a file that cannot be opened is told (7192) and changes
    // nothing; text that is not a number ends the reading (7193), keeping what came before.
    void LoadVolumesFrom(const CStr& path);
    bool SaveVolumesTo(const CStr& path) const;

    // A cell out of order refuses OK with the warning 1713 before the fields are asked.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void OnOK() override;
#pragma GCC diagnostic pop

    CHOAVolumeGrid* GetGrid() const { return m_grid; }
    const std::vector<double>& GetEditedVolumes() const { return m_edited; }

protected:
    bool CanCloseOnOK() override;

private:
    std::vector<double>& m_volumes;
    std::vector<double> m_edited;
    CHOAVolumeGrid* m_grid = nullptr;  // the view owns it
    DVolumeAds m_rangeMinimum;
    DVolumeAds m_rangeMaximum;
    UINVolumePoints m_rangePoints;
};
