#pragma once
// CInteractive: what the interactive report editors share for their graphs and result
// tables. It owns a private report model and up to four panes in a two-by-two grid inside
// the editor's window; a pane shows a graph window (plain or with a draggable range), the
// page window of the options or data table, or a message page in place of its graph. It
// lays the panes out, refreshes them through the editor's hooks, marks the points inside a
// range and passes the range windows' changes on to the editor.
//
// Pane numbers run from 0 to 3; every operation ignores any other number.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/units/BaseUnitsNotify.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/graph/GraphContext.h"
#include "reports/output/gui/interactive/ReportGraphRangeWinNotify.h"
#include "reports/output/pages/PixelRect.h"

class CReportColumnTable;
class CReportDataItemBase;
class CReportGraphData;
class CReportGraphWin;
class CReportParamTable;
class CReportTypeWin;
class CRSGraphCurveData;
class CStr;
class CReportTypeData;
class CVXIEditor;
class QWidget;

class CInteractive : public CReportGraphRangeWinNotify, public CContext, public CBaseUnitsNotify {
public:
    static constexpr std::int32_t kPaneCount = 4;
    // The options or data pane index while there is none.
    static constexpr std::int32_t kNoPane = 4;
    static constexpr unsigned int kMessageText = 3109;
    static constexpr unsigned int kOptionsPageText = 1893;
    // Right edge (1/100 inch) of the tables of message and table pages.
    static constexpr std::int32_t kTableRight = 450;
    static constexpr double kMessageNameFraction = 0.2;
    static constexpr double kDefaultColumnSplit = 0.64;
    static constexpr double kDefaultRowSplit = 0.5;
    static constexpr std::int32_t kDefaultMinimumRightWidth = 450;
    // The least room the graph panes need beside the right column, and in height (an
    // isotherm page stacks two graphs).
    static constexpr std::int32_t kLeastGraphWidth = 360;
    static constexpr std::int32_t kLeastGraphHeight = 480;
    // How a group of the editor's other controls follows the splits.
    enum EAnchor : std::int32_t { kFollowX = 1, kFollowY = 2, kFollowBoth = 3 };

    explicit CInteractive(CVXIEditor* editor);
    ~CInteractive() override;
    CInteractive(const CInteractive&) = delete;
    CInteractive& operator=(const CInteractive&) = delete;

    // ---- The range windows' notification ----------------------------------------------
    // Passed on to OnSlotRangeChanged while the pane is live, else once the drag ended.
    void OnRangeChanged(std::int32_t pane, bool ended, double from, double to) override;

    // ---- Operations the editors may replace ---------------------------------------------
    // Refills the options and data tables and every graph pane, then the message pages.
    virtual void UpdateViews();
    // The quadrant's rectangle, moved by the editor window's scroll position.
    virtual SPixelRect GetPaneRect(std::int32_t quadrant, std::int32_t width, std::int32_t height,
                                   std::int32_t splitX, std::int32_t splitY);
    // The editor's hooks, empty here.
    virtual void OnSlotRangeChanged(std::int32_t pane, double from, double to) {}
    virtual void AttachGraph(std::int32_t pane, CReportModel& model, CReportGraphData& graph) {}
    virtual void FillGraph(std::int32_t pane, CReportGraphData& graph) {}
    virtual void FillOptionsTable(CReportParamTable& table) {}
    virtual void FillDataTable(CReportColumnTable& table) {}
    // The curve's selection mask: 1 for each point with from <= x <= to, else 0.
    virtual void MarkPointsInRange(CRSGraphCurveData& curve, double from, double to);
    // The same, a point with a non-zero exclusion flag getting 0; points beyond the flags
    // count as not excluded.
    virtual void MarkPointsInRangeExcept(CRSGraphCurveData& curve, double from, double to,
                                         const std::vector<short>& exclusions);
    // The editor's own range window, laid out in the fourth place when the caller gives
    // none; none here.
    virtual CReportGraphWin* GetRangeWindow() { return nullptr; }
    // The interactive flag of the editor's report types; nothing here.
    virtual void SetInteractive(bool on) {}
    // The units changed: the editor rebuilds its data table (nothing here).
    virtual void OnUnitsChanged(CReportColumnTable& table) {}

    // The user's active units changed: the data table is rebuilt and every pane refreshed.
    void OnUnitsChanged() override;

    // ---- Panes ----------------------------------------------------------------------------
    // A new graph item and a range window (live: changes passed on while dragging).
    void CreateGraphSlot(std::int32_t pane, bool live);
    // The same with a plain graph window.
    void CreateStaticGraphSlot(std::int32_t pane, bool live);
    void FinishGraphSlot(std::int32_t pane);
    void CreateMessagePage(std::int32_t pane, const CStr& title);
    // The options page (its name the text of kOptionsPageText) in the pane.
    void CreateOptionsPage(std::int32_t pane, double nameFraction);
    void CreateTablePage(std::int32_t pane, double nameFraction, const CStr& pageName);
    // The pane's range window (when it has one) shows from..to and tells this part, by pane.
    void SetRange(std::int32_t pane, double from, double to);
    // The message page in place of the pane's window; an empty message clears the title.
    void ShowMessage(const CStr& message, const CStr& title, std::int32_t pane);
    void HideMessage(std::int32_t pane);
    // Places the panes in the editor's window; the caller's windows fill panes that have
    // nothing of their own.
    void LayoutWindows(std::int32_t width, std::int32_t height, QWidget* window0 = nullptr,
                       QWidget* window1 = nullptr, QWidget* window2 = nullptr, QWidget* window3 = nullptr);
    // The options window for the options pane, the data window for the data pane, else the
    // pane's graph window.
    QWidget* GetPaneWindow(std::int32_t pane) const;

    // A group of the editor's other controls follows the splits by mode.
    void AddAnchorGroup(std::vector<QWidget*> controls, EAnchor mode);

    CReportModel& GetModel() { return m_model; }
    CVXIEditor* GetEditor() const { return m_editor; }
    CReportGraphData* GetGraphItem(std::int32_t pane) const;
    CReportGraphWin* GetGraphWindow(std::int32_t pane) const;
    CReportTypeWin* GetMessageWindow(std::int32_t pane) const;
    CReportParamTable* GetMessageTable(std::int32_t pane) const;
    bool IsMessageShown(std::int32_t pane) const;
    bool IsLive(std::int32_t pane) const;
    std::int32_t GetOptionsPane() const { return m_optionsPane; }
    std::int32_t GetDataPane() const { return m_dataPane; }
    CReportParamTable* GetOptionsTable() const { return m_optionsTable.get(); }
    CReportTypeWin* GetOptionsWindow() const { return m_optionsWindow.get(); }

protected:
    struct SAnchorGroup {
        std::vector<QWidget*> controls;
        EAnchor mode;
    };

    static bool IsPane(std::int32_t pane) { return pane >= 0 && pane < kPaneCount; }
    QWidget* EditorWindow() const;
    // For a page whose panes fill it: its template's texts (a hint that gives the page its
    // size) would lie under the panes, so they are hidden.
    void HideTextsUnderPanes();
    void MakeGraphSlot(std::int32_t pane, bool live, std::shared_ptr<CReportGraphWin> window);
    // The window the pane shows: its replacement when set, else GetPaneWindow.
    QWidget* ShownWindow(std::int32_t pane) const;
    // A page window for the report, at the table item's rectangle, named, in the editor.
    std::shared_ptr<CReportTypeWin> MakePageWindow(CReportTypeData* page, const CReportDataItemBase* item,
                                                   const CStr& name) const;
    void MakeRoomForPanes(QWidget& editorWindow, std::int32_t width, std::int32_t height, std::int32_t rightWidth);
    bool IsPaneWindow(const QWidget* window) const;
    std::int32_t ControlsBottom(QWidget& editorWindow) const;
    std::int32_t RightColumnWidth(QWidget& editorWindow) const;
    std::int32_t LeastLeftWidth() const;
    void MoveOtherControls(std::int32_t dx, std::int32_t dy, const std::vector<QWidget*>& panes);

    CVXIEditor* m_editor;
    CReportModel m_model;
    std::array<std::uint8_t, kPaneCount> m_live{1, 1, 1, 1};
    std::array<std::shared_ptr<CReportGraphData>, kPaneCount> m_graphs;
    std::array<std::shared_ptr<CReportGraphWin>, kPaneCount> m_graphWindows;
    std::int32_t m_optionsPane = kNoPane;
    std::shared_ptr<CReportParamTable> m_optionsTable;
    std::shared_ptr<CReportTypeWin> m_optionsWindow;
    std::int32_t m_dataPane = kNoPane;
    std::shared_ptr<CReportColumnTable> m_dataTable;
    std::shared_ptr<CReportTypeWin> m_dataWindow;
    std::array<std::shared_ptr<CReportParamTable>, kPaneCount> m_messageTables;
    std::array<std::shared_ptr<CReportTypeWin>, kPaneCount> m_messageWindows;
    std::array<std::uint8_t, kPaneCount> m_messageShown{};
    std::array<std::shared_ptr<QWidget>, kPaneCount> m_replacements;
    double m_columnSplit = kDefaultColumnSplit;
    double m_rowSplit = kDefaultRowSplit;
    std::int32_t m_minimumRightWidth = kDefaultMinimumRightWidth;
    std::int32_t m_lastSplitX = 0;
    std::int32_t m_lastSplitY = 0;
    std::vector<SAnchorGroup> m_anchors;
};
