#pragma once
// CManuIsothermReport: the reference-isotherm report (number 111), stored in block 322
// of the sample's report options and offered in service mode. It draws the sample's
// isotherm, and the overlays' when asked, on up to four fixed graphs with the tolerance
// bands, the reference box and the low-pressure lines that the sample file's
// reference-material flags choose.

#include <array>
#include <cstdint>
#include <memory>

#include "core/options/OptionFlags.h"
#include "reports/framework/ReportType.h"
#include "reports/micropore/ReferenceGraph.h"

class CReportGraphData;

enum EManufactIso : std::uint16_t { ManufactIsoGraph1, ManufactIsoGraph2, ManufactIsoGraph3, ManufactIsoGraph4,
                                    ManufactIsoCount };

class CManuIsothermReport : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 111;
    static constexpr std::uint16_t kBlockId = 322;
    static constexpr std::uint8_t kVersion = 2;
    static constexpr unsigned int kEditorTemplate = 5172;
    static constexpr unsigned int kNameText = 6481;
    static constexpr unsigned int kOptionsTitleText = 6495;
    // Offered in service mode only.
    static constexpr std::uint32_t kOptionIndex = kServiceModeOption;
    static constexpr std::size_t kStoredSize = 19;
    static constexpr int kGraphCount = ManufactIsoCount;
    static constexpr int kMaxDataSets = 26;
    static constexpr int kPaletteSize = 16;
    // Graph 1 shows the isotherm normalised to the reference quantity, with the box
    // around that quantity.
    static constexpr int kReferenceGraph = 1;
    // Reference-material flags of the sample file.
    static constexpr std::int32_t kFlag1055 = 1055, kFlag1056 = 1056, kFlag1057 = 1057, kFlag1058 = 1058,
                                  kFlag1059 = 1059;

    CManuIsothermReport(CCoordSubset* owner, std::uint32_t optionIndex);
    CManuIsothermReport(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CManuIsothermReport() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    // The run takes the overlays when they are plotted.
    bool UsesAllDataItems() const override { return m_plotOverlays != 0; }
    bool ValidationFailed(GADList&) override { return false; }

    // ---- Options (stored) --------------------------------------------------------------
    std::int16_t GetGraphShown(EManufactIso graph) const { return m_graphShown[graph]; }
    void SetGraphShown(EManufactIso graph, std::int16_t on) { m_graphShown[graph] = on; }
    std::int16_t GetPlotOverlays() const { return m_plotOverlays; }
    void SetPlotOverlays(std::int16_t on) { m_plotOverlays = on; }
    double GetReferenceQuantity() const { return m_referenceQuantity; }
    void SetReferenceQuantity(double quantity) { m_referenceQuantity = quantity; }
    // The members as the editor's fields bind them.
    std::uint16_t* GraphShownMember(EManufactIso graph)
    {
        return reinterpret_cast<std::uint16_t*>(&m_graphShown[graph]);
    }
    std::uint16_t* PlotOverlaysMember() { return reinterpret_cast<std::uint16_t*>(&m_plotOverlays); }
    double* ReferenceQuantityMember() { return &m_referenceQuantity; }

    // Graphs 0, 1 and 3 shown off, graph 2 on; overlays plotted; reference 400.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Run (ManuIsothermReportRun.cpp) ----------------------------------------------
    // The lines and ranges of the graphs by the first of the sample file's reference-
    // material flags that is set. Each graph's lines are emptied first, so a second run
    // draws the same lines.
    void SetupReferenceLines(const GADList& isotherms);
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    int GetPageCount() const override;
    CStr GetPageTitle(int page) const override;
    bool HasErrorPage() const override { return m_errorPage != 0; }
    bool IsUnusable(int index) const;
    const SReferencePoints* GetPointSet(int index) const;
    const SReferenceGraph& GetGraph(int graph) const { return m_graphs[static_cast<std::size_t>(graph)]; }

    // ---- Pages (ManuIsothermReportPages.cpp) ------------------------------------------
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    // The overlay curves' colour of isotherm j: the palette repeats every 16.
    static std::uint32_t PaletteColor(int j);

private:
    friend void RegisterManuIsothermReportDescription();

    // The graph of a page past the error page; -1 for none.
    int GraphOfPage(int page) const;
    CReportGraphData* WriteGraph(int graph, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                 CReportDataItemBase* after);

    // ---- Run-time state (not stored) ----
    std::array<SReferenceGraph, kGraphCount> m_graphs;
    std::uint8_t m_errorPage = 0;
    std::array<std::uint8_t, kMaxDataSets> m_unusable{};
    std::array<std::unique_ptr<SReferencePoints>, kMaxDataSets> m_pointSets;
    int m_setCount = 0;

    // ---- Options (stored) ----
    std::array<std::int16_t, ManufactIsoCount> m_graphShown{0, 0, 1, 0};
    std::int16_t m_plotOverlays = 1;
    double m_referenceQuantity = 400.0;
};

// 3465 ("1") to 3465 ("4"): the graphs by their number; 3433 past them.
CStr GetManufactIsoText(const EManufactIso& value);
void RegisterManuIsothermReportDescription();
