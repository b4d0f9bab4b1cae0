#pragma once
// CIsothermInteractiveEditor: the isotherm report's interactive page. Beside the collected
// data's free-space controls it shows the sample's isotherm twice (linear and logarithmic)
// with a marker that sets the summary report's single-point pressure the filter chooses,
// and the summary's single-point results. A sample of imported data (collected-data type
// 4) also takes a new isotherm from a text file or the clipboard here. Every change of
// the collected data, the free space or the sample mass refills the isotherm and redraws;
// one that would recompute quantities the user imported is asked first.

#include <cstdint>
#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/gui/GasCollFreespaceEditor.h"
#include "reports/framework/gui/InteractiveReport.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/output/gui/interactive/ReportGraphPointWinNotify.h"

class CReportGraphPointWin;
class CSampleInformationBase;
class CSummaryReportType;
class CStr;
class GAD;
struct zEvent;

class CIsothermInteractiveEditor : public CGasCollFreespaceEditor,
                                   public CInteractiveReport,
                                   public CReportGraphPointWinNotify,
                                   public ICollectedDataListener {
public:
    // The page's own form (the standard free-space controls and the page's controls).
    static constexpr unsigned int kTemplate = CIsothermReportType::kInteractiveTemplate;
    static constexpr int kFirstPlotType = 12200;
    static constexpr int kFirstFilter = 12202;
    static constexpr int kPoAndTButton = 121;
    static constexpr int kImportButton = 122;
    static constexpr int kPasteButton = 124;
    static constexpr int kSampleMass = 241;
    static constexpr std::int32_t kLinearPane = 0;
    static constexpr std::int32_t kLogPane = 2;
    static constexpr std::int32_t kTablePane = 3;
    // The marker's place without a single-point pressure: 2/pi of the first point's.
    static constexpr double kDefaultMarkerFactor = 0.6366197730950255;
    static constexpr unsigned int kImportTitle = 39160;
    static constexpr unsigned int kPoButtonCaption = 6803;
    static constexpr std::uint16_t kSampleDirectoryCategory = 1;

    // Which summary pressure the marker sets (the summary's own indices).
    enum ESummaryFilter : std::uint16_t { AdsorptionVolume = 0, DesorptionVolume = 1, SurfaceArea = 2 };

    // The form is the page's own unless the free-space block asks for its offset layout.
    static unsigned int FormFor(const CGasAdsCollectedData& data);

    CIsothermInteractiveEditor(CIsothermReportType& report, CSummaryReportType* summary, CGasAdsCollectedData& data,
                               const std::shared_ptr<GADList>& isotherms, CVXViewFrame* frame,
                               CSampleInformationBase* info, unsigned int templateId);
    ~CIsothermInteractiveEditor() override;

    void OnResultsChanged() override;
    void UpdateViews() override;
    void OnPointMoved(std::int32_t index, bool ended, double value) override;
    int OnCollectedDataChanged(CGasAdsCollectedData& data) override;
    int OnSampleMassChanged(zEvent* event = nullptr);
    // The free space or the imported points changed: the sample is modified, the isotherm
    // refilled and redrawn.
    void OnDataChanged();
    // False when the user cancelled or the file gave no points.
    bool ImportTextFile();
    // False only when the clipboard's text gave no points; no text changes nothing.
    bool PasteFromClipboard();
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;

    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;
    void FillOptionsTable(CReportParamTable& table) override;

    double GetDefaultMarker() const { return m_defaultMarker; }
    int GetFillResult() const { return m_fillResult; }
    std::uint16_t GetFilter() const { return m_filter; }
    void SetFilter(ESummaryFilter filter) { m_filter = filter; }
    CReportGraphPointWin* GetPointWindow(std::int32_t pane) const;

protected:
    void OnFreeSpaceChanged() override { OnDataChanged(); }
    void OnViewSize(int type, int cx, int cy) override;
    // The text file to import; false when the user cancelled. Tests answer in its place.
    virtual bool ChooseTextFile(CStr& path);
    // The clipboard's text; empty when it holds none. Tests answer in its place.
    virtual CStr ReadClipboardText() const;
    // Data entered by hand never follow the conditions: no run will take them again, and
    // the import completes its points with the free space and nonideality shown here.
    bool ValuesFollowConditions() const override;

private:
    GAD* FirstIsotherm() const;
    std::uint16_t CollectedDataType() const;
    void Refill();
    void Recompute();
    void PlaceMarkers();
    void UpdatePoButtonCaption();
    // A successful import: as any data change, and the other holders of the data are told.
    void AfterImport();
    int OnPlotTypeClicked(zEvent* event);
    int OnPoAndTClicked(zEvent* event);
    int OnImportClicked(zEvent* event);
    int OnPasteClicked(zEvent* event);

    CIsothermReportType& m_report;
    CSummaryReportType* m_summary;
    CGasAdsCollectedData& m_collected;
    CSampleInformationBase* m_info;
    std::uint16_t m_filter = AdsorptionVolume;
    double m_defaultMarker = 0.0;
    int m_fillResult = 0;
    DSampleMass m_sampleMass;
    // The mass typed marks the page; one the user refuses leaves it as modified as it was.
    CRefusableChangeMark m_massMark{this};
    bool m_listening = false;
};
