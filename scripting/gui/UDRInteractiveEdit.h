#pragma once
// NGasAds::CUDRInteractiveEdit: the interactive page of one configuration (0 to 4) of the
// user-defined report. While it is open the configuration is the selected one, so a run of
// the report runs its script alone. It shows the sample's isotherm with the configuration's
// pressure range, the script's first and second graph reports and the first table of its
// first table report (placeholders where the script made none), and the controls of the
// script's first control set in a band above the panes. A moved range is stored in the
// configuration; a new range or a changed control runs the script again.

#include <array>
#include <memory>

#include "reports/framework/gui/InteractiveReport.h"
#include "scripting/controls/UDRControlSet.h"
#include "storage/gui/editors/VXIEditor.h"

class CReportModel;
class CReportParamTable;
class CReportTypeWin;
class CUDRSubReport;
class GADList;
struct SUDRGraph;

namespace NGasAds {

class CUDRType;
class SUDRConfig;

class CUDRInteractiveEdit : public CVXIEditor, public CInteractiveReport, public IUDRControlOwner {
public:
    static constexpr unsigned int kTemplateId = 1352;
    // The panes: the first graph, the table, the second graph; the range window is the fourth.
    static constexpr std::int32_t kFirstGraphPane = 0;
    static constexpr std::int32_t kTablePane = 1;
    static constexpr std::int32_t kSecondGraphPane = 2;
    static constexpr int kPlaceholders = 3;

    CUDRInteractiveEdit(CUDRType& type, CReportType* isothermReport, const std::shared_ptr<GADList>& isotherms,
                        int index, CVXViewFrame* frame);
    // The configuration is no longer the selected one.
    ~CUDRInteractiveEdit() override;

    // Runs the configuration's script again and refreshes every pane.
    void Recompute();
    // The range or a control changed: recompute, the page is modified.
    void OnControlChanged() override;
    QWidget* GetOwnerWindow() const override { return GetWnd(); }

    void UpdateViews() override;
    // The configuration keeps the range (absolute in base units while the graph shows
    // absolute pressure, else relative), then the framework applies it.
    void ApplyRange(double minimum, double maximum, const CNumVector<short>& flags) override;
    void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) override;
    void FillGraph(std::int32_t pane, CReportGraphData& graph) override;
    void FillOptionsTable(CReportParamTable& table) override;
    // Below the band of the script's controls.
    SPixelRect GetPaneRect(std::int32_t quadrant, std::int32_t width, std::int32_t height, std::int32_t splitX,
                           std::int32_t splitY) override;

    int GetIndex() const { return m_index; }
    SUDRConfig* GetConfig() const { return m_config.get(); }
    CReportTypeWin* GetPlaceholderWindow(int placeholder) const;
    CReportParamTable* GetPlaceholderTable(int placeholder) const;
    // The height in pixels of the band the script's controls take (0 without controls).
    int GetControlBand() const { return m_controlBand; }

    using CInteractiveReport::OnUnitsChanged;
    using CVXIEditor::ShowMessage;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    // Data-item count, then the report run (this configuration alone).
    void RunReport();
    const SUDRGraph* GraphOfPane(std::int32_t pane) const;
    void MakePlaceholder(int placeholder, unsigned int textId);
    void ShowControls();

    CUDRType* m_type;
    std::shared_ptr<GADList> m_isotherms;
    std::shared_ptr<CUDRSubReport> m_output;
    std::shared_ptr<SUDRConfig> m_config;
    int m_index;
    std::unique_ptr<CReportModel> m_placeholderModel;
    std::array<std::shared_ptr<CReportParamTable>, kPlaceholders> m_placeholderTables;
    std::array<std::shared_ptr<CReportTypeWin>, kPlaceholders> m_placeholderWindows;
    int m_controlBand = 0;
};

}  // namespace NGasAds
