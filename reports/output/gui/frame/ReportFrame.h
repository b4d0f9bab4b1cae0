#pragma once
// CReportFrame: the MDI child window of one report model. It keeps the model alive, hosts
// the report view (one tab per shown report, the header pane above a movable bar and the
// body below) and, for the screen, the selector bar at its right edge through which the
// user shows, hides, deletes, saves, prints and restyles reports. Frames made for the
// printer or a file live only until the posted close after their work.
//
// A frame on screen whose model can be made again (a sample's reports) makes its reports
// again when the user chooses other units, keeping the reports deleted or hidden, the page
// in front and its scroll positions: titles and numbers then speak the units chosen.
//
// Every open frame is in the list of report frames (ReportFrameList.h) from Create until
// it is destroyed; the main window's "close all report windows" reads that list.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "core/units/BaseUnitsNotify.h"
#include "ui/frames/VXViewFrame.h"

class CReportModel;
class CReportTypeData;
class CRSysView;
class CTBRptSel;
class QWidget;

class CReportFrame : public CVXViewFrame, public CBaseUnitsNotify {
public:
    // Destinations, as the report destination record stores them.
    enum : std::uint16_t { kToScreen = 0, kToPrinter = 1, kToFile = 2 };
    // The framework commands the frame passes to its view.
    static constexpr unsigned kSaveCommand = 57603;
    static constexpr unsigned kSaveAsCommand = 57604;
    static constexpr unsigned kPrintCommand = 57607;

    CReportFrame();
    ~CReportFrame() override;

    // Builds the window, the view with one page per report and, for the screen, the bar.
    // False, with the frame object deleted, without a model or when a window fails.
    bool Create(QWidget* owner, std::shared_ptr<CReportModel> model, std::uint16_t destination);

    // What the bar and the view ask of the frame (none of them does anything without a view).
    void ShowReportType(CReportTypeData* report);
    void HideReportType(CReportTypeData* report);
    void DeleteReportType(CReportTypeData* report);
    void EditDefaultStyles();
    // The shown flag of the report's first index; 0 for a report the model does not hold.
    std::int32_t IsReportTypeShown(const CReportTypeData* report) const;

    // The frame's command routing: Save and Save As reach the view as Save As, Print as
    // Print (both posted). True when handled.
    bool OnCommand(unsigned id);
    // Places the view and the bar in a client area of cx by cy.
    void LayoutChildren(int cx, int cy);
    // Scrolls the pane under the pointer (frame coordinates) by the wheel delta.
    void RouteMouseWheel(int delta, QPoint pointer);
    void ScrollPaneByWheel(int delta);
    void ScrollContentByWheel(int delta);

    // The model the frame keeps alive; null before Create.
    const std::shared_ptr<CReportModel>& GetModel() const { return m_model; }
    CRSysView* GetView() const { return m_view; }
    CTBRptSel* GetSelectorBar() const { return m_selectorBar; }
    // The full path offered when the user saves the report.
    const CStr& GetReportPath() const { return m_path; }
    void SetReportPath(const CStr& path) { m_path = path; }
    const std::vector<std::int32_t>& GetShownFlags() const { return m_shown; }

    // Asks the frame's window to close once the message loop reaches the request.
    void PostClose();

    void OnFrameSize(int type, int cx, int cy) override;
    bool OnFrameMouseWheel(Qt::KeyboardModifiers modifiers, int delta, int x, int y) override;
    // The view and the bar are made by Create once the window stands.
    bool CreateViews() override;

    // ---- Units ----------------------------------------------------------------------------
    // A choice of units makes the reports again once no modal window is up (the units dialog
    // applies each click at once; its Cancel takes them back).
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;
    // Makes the reports again from their source when the units chosen differ from those
    // they were made in. False when nothing was remade.
    bool RemakeReports();

private:
    QString DistinctTitle(const QString& title) const;
    void WidenToPages();
    // The page selected after a report is shown or hidden (null: none).
    CReportTypeData* FollowUpPage(const CReportTypeData* report, bool forShow) const;
    // Deletes the frame with its window.
    void DestroyNow();
    // Shows the model's reports as the shown flags say, with the named report in front.
    void ShowReportsAgain(const CStr& front);
    void ScheduleRemake();

    QWidget* m_owner = nullptr;
    std::shared_ptr<CReportModel> m_model;
    CTBRptSel* m_selectorBar = nullptr;
    CRSysView* m_view = nullptr;
    std::vector<std::int32_t> m_shown;
    std::int32_t m_barWidth = 0;
    std::int32_t m_barHeight = 0;
    CStr m_path;
    // The active units the reports were made in; whether a remake waits.
    std::vector<std::uint16_t> m_unitsMadeIn;
    bool m_remakeScheduled = false;
};

// Every report view window takes the next value as its id; the first is 11001.
std::int32_t NextReportViewId();
