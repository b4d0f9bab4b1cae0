#pragma once
// CHOAReportEditor: the modal dialog of the heat-of-adsorption report. The user collects
// sample files of one material measured at several bath temperatures, chooses the quantities
// adsorbed ("volumes") at which isosteres are formed and which samples contribute to each,
// sets the header, logo, pages and destination, and starts the report. The report reads all
// of it through IHOAReportEditor and is started through the starter the opener gives
// (the report library's HeatOfAdsorptionReportStarter in the program).
//
// The settings live on in the state file "hoastate" in the program folder: read when the
// editor is made, written when its fields are built, after every Generate and on OK, never
// on Cancel. The user saves and loads named settings files ("*.HOA") of the same form.

#include <functional>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnitsNotify.h"
#include "sample/hoa/HOAReportEditorSource.h"
#include "sample/hoa/HOASettings.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/dialogs/MessageFormDlg.h"

class CFileSpec;
class CHOAGrid;
class CReportDestSubEditor;
struct zEvent;

class CHOAReportEditor : public CMessageFormDlg, public IHOAReportEditor, public CBaseUnitsNotify {
public:
    // The bath temperature (K) of a sample file; the sample documents rank above this editor,
    // so whoever opens it gives the reader.
    using BathTemperatureReader = std::function<double(const CFileSpec& sampleFile)>;

    // Reads the state file (or takes the defaults when there is none) and makes the sample grid.
    // The report is computed and written by the report library, which ranks above this
    // editor: whoever opens it gives `startReport` (without one Generate produces nothing).
    CHOAReportEditor(QWidget* parent, BathTemperatureReader bathTemperature, HOAReportStarter startReport = {});
    ~CHOAReportEditor() override;

    // The state file: "hoastate" in the program folder.
    static CStr StateFilePath();

    // The fields, the destination's file named "HOAReport" when its name is a wildcard, the
    // state file written and the controls enabled.
    bool InitFields() override;

    // ---- IHOAReportEditor -------------------------------------------------------------------
    int GetSampleCount() const override;
    CFileSpec GetSampleFile(int sample) const override;
    double GetSampleTemperature(int sample) const override;
    int GetQuantityCount() const override;
    double GetQuantity(int quantity) const override;
    bool IsTicked(int sample, int quantity) const override;
    bool IsQuantityUsed(int quantity) const override;
    std::uint16_t GetTablePageFlag() const override { return m_settings.parts[0]; }
    std::uint16_t GetIsostereGraphFlag() const override { return m_settings.parts[1]; }
    std::uint16_t GetHeatGraphFlag() const override { return m_settings.parts[2]; }
    std::uint16_t GetHeaderFlag() const override { return m_settings.headerFlag; }
    CStr GetHeaderText() const override { return m_settings.headerText; }
    std::uint16_t GetLogoFlag() const override { return m_settings.logoFlag; }
    CStr GetLogoFile() const override { return m_settings.logoFile; }
    double GetLogoWidth() const override { return m_logoWidth.GetValue(); }
    double GetLogoHeight() const override { return m_logoHeight.GetValue(); }
    CReportDest* GetReportDest() override { return &m_destination; }

    // ---- What the buttons do ------------------------------------------------------------------
    int OnAddSamples(zEvent* event = nullptr);
    int OnRemoveSample(zEvent* event = nullptr);
    int OnRemoveAllSamples(zEvent* event = nullptr);
    int OnEditVolumes(zEvent* event = nullptr);
    int OnGenerate(zEvent* event = nullptr);
    int OnSaveSettings(zEvent* event = nullptr);
    int OnLoadSettings(zEvent* event = nullptr);
    int OnBrowseLogo(zEvent* event = nullptr);

    // Adds the files in order, each path once, in temperature order, every volume ticked, while
    // the list holds fewer than its limit; one warning names what was not added.
    void AddSampleFiles(const std::vector<CStr>& paths);
    // Computes the report and, when that succeeds, produces it and ends the dialog with OK;
    // otherwise the controls come back. Nothing while the destination is in error. True when
    // the report was produced.
    bool Generate();
    bool SaveSettingsTo(const CStr& path);
    // A file that cannot be opened is told (7192) and changes nothing. Samples past the list's
    // limit are left out with a warning.
    void LoadSettingsFrom(const CStr& path);

    // The editor's state as the settings file holds it (the grid's checks included).
    const SHOASettings& CollectSettings();
    bool IsSettingsUnreadable() const { return m_settingsUnreadable; }
    CHOAGrid* GetGrid() const { return m_grid; }
    CReportDestSubEditor* GetDestinationEditor() const { return m_destinationEditor; }

    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    // `path` names the file in the warnings.
    void ReadSettings(const std::string& text, const CStr& path);
    void WriteStateFile();
    void EnableControls(bool enable);
    void UpdateQuantityLabel();
    void AfterRead();
    void AddButton(int id, int (CHOAReportEditor::*handler)(zEvent*));

    BathTemperatureReader m_bathTemperature;
    HOAReportStarter m_startReport;
    SHOASettings m_settings;
    DBitmapWidth m_logoWidth;
    DBitmapHeight m_logoHeight;
    CReportDest m_destination;
    CReportDest m_savedDestination;
    CHOAGrid* m_grid = nullptr;                              // the view owns it
    CReportDestSubEditor* m_destinationEditor = nullptr;     // the view owns it
    bool m_settingsUnreadable = false;
};
