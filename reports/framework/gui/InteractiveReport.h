#pragma once
// CInteractiveReport: the part of every interactive report editor that shows the sample's
// isotherm with a draggable pressure range laid over it. A moved range is written into the
// edited report type (with the points the user took out of the branch in use) and the
// editor's views are refreshed at once. Its context menu selects the report and manages
// the overlay files and the imported pore data of the sample's report options.
//
// An editor is a form (a CVXIEditor) that also derives from this part; it makes its panes,
// then calls Regenerate at the end of its constructor.

#include <cstdint>
#include <memory>
#include <vector>

#include "reports/output/gui/interactive/Interactive.h"

class CReportGraphRangeWin;
class CReportOptionsBase;
class CReportType;
class GADList;
template <class T>
class CNumVector;

class CInteractiveReport : public CInteractive {
public:
    // Context-menu commands.
    static constexpr unsigned kSelectReportCommand = 34026;
    static constexpr unsigned kShowOverlaysCommand = 34025;
    static constexpr unsigned kChooseOverlaysCommand = 34027;
    static constexpr unsigned kPastePoreDataCommand = 34028;
    static constexpr unsigned kShowPoreDataCommand = 34029;
    static constexpr unsigned kEditPoreDataCommand = 34030;

    // Sets the interactive flag of both report types for the editor's lifetime.
    CInteractiveReport(CReportType* edited, CReportType* isothermReport, std::shared_ptr<GADList> isotherms,
                       CVXIEditor* editor);
    // Clears the interactive flags and destroys the range window.
    ~CInteractiveReport() override;

    // Recomputes the isotherm report, draws the isotherm with the stored range and applies
    // that range once (live: every move of the range is applied, not only its end).
    void Regenerate(bool live);

    // The range window's move: applied (and the graph's first curve marked) when live or
    // when the move ended.
    void OnRangeSelectionChanged(std::int32_t id, bool ended, double from, double to,
                                 const CNumVector<short>& flags) override;
    // Writes the range (display units) and the exclusions into the edited report, then
    // refreshes the views and marks the editor modified.
    virtual void ApplyRange(double minimum, double maximum, const CNumVector<short>& flags);
    // The panes, then the isotherm curves.
    void UpdateViews() override;
    CReportGraphWin* GetRangeWindow() override;
    void SetInteractive(bool on) override;
    // The range window follows the user's pressure unit, then the panes are refreshed.
    using CInteractive::OnUnitsChanged;
    void OnUnitsChanged() override;

    // The context menu: the report's own items inserted at the position; the new count.
    int AddMenuItems(QMenu* menu, int added) override;
    bool HandleCommand(unsigned commandId, long argument) override;

    CReportType* GetEditedReport() const { return m_edited; }
    CReportType* GetIsothermReport() const { return m_isothermReport; }
    const std::shared_ptr<GADList>& GetIsotherms() const { return m_isotherms; }
    CReportGraphData& GetIsothermGraph() const { return *m_graph; }
    CReportGraphRangeWin* GetRangeWin() const { return m_rangeWindow.get(); }
    const std::vector<short>& GetExclusions() const { return m_exclusions; }
    bool IsLiveRange() const { return m_live; }
    bool IsDesorptionBranch() const { return m_desorption; }
    bool IsAbsolutePressure() const { return m_absolute; }

protected:
    // Whether the edited report is one of the pore-size reports that show imported data.
    bool TakesImportedData() const;
    // The report options of the first isotherm's sample; null without one.
    CReportOptionsBase* GetReportOptions() const;
    // The edited report's range in display units.
    void GetDisplayRange(double& minimum, double& maximum) const;
    // Re-creates the page (and this editor) once the current command has returned.
    void PostPageRebuild();

    CReportType* m_edited;
    CReportType* m_isothermReport;
    std::shared_ptr<GADList> m_isotherms;
    std::vector<short> m_exclusions;
    bool m_live = true;
    bool m_desorption = false;
    bool m_absolute = false;
    std::unique_ptr<CReportGraphData> m_graph;
    std::shared_ptr<CReportGraphRangeWin> m_rangeWindow;
    bool m_contextAdded = false;
};
