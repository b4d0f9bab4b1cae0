#pragma once
// CTBRptSel: the report selector bar at the right edge of a report frame on screen (dialog
// template 1013): the model's reports in a list (1003) with buttons to show (1004), delete
// (1005), hide (1006), save (1025), print (1026), restyle (1027) and close (1028). It acts
// through the frame; a double click shows, the Delete key deletes after confirmation 1014.
//
// The bar is a view of its frame: the buttons' letters reach it wherever in the window the
// keyboard is (the frame offers them to its views). It is one member of the report's focus
// ring, after the page's items: Tab goes from the last item into the list, on through the
// buttons and from the last one back to the tab strip; Shift+Tab the other way. The arrow
// keys in the list bring a shown report's page to the front, as a click does.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/frames/VXFrameInterface.h"

class CReportFrame;
class CReportModel;
class CReportTypeData;
class CFocusItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class DialogTemplateInstance;
}

class CTBRptSel : public QWidget, public CVXFrameInterface {
public:
    static constexpr unsigned int kTemplate = 1013;
    static constexpr unsigned int kConfirmDeleteTemplate = 1014;
    static constexpr int kListId = 1003;
    static constexpr int kShowId = 1004;
    static constexpr int kDeleteId = 1005;
    static constexpr int kHideId = 1006;
    static constexpr int kSaveAsId = 1025;
    static constexpr int kPrintId = 1026;
    static constexpr int kStylesId = 1027;
    static constexpr int kCloseId = 1028;

    CTBRptSel(CReportModel& model, CReportFrame& frame);
    ~CTBRptSel() override;

    // Builds the bar's window from its template as a child of the frame and fills the
    // list; false when the window cannot be made.
    bool Create();
    // Rebuilds the list; nothing while locked or before the window exists.
    void Refresh();
    // Enables or disables one of the bar's controls (a sample report keeps its save and
    // print buttons disabled).
    void EnableControl(int id, bool enable);
    bool IsControlEnabled(int id) const;

    // The report list (1003); null before Create.
    QTreeWidget* GetList() const { return m_list; }
    // The reports of the selected rows, in row order.
    std::vector<CReportTypeData*> SelectedReports() const;

    // Puts the bar into the focus ring of the ring's member, just before that member (the
    // tab strip, which leads the ring): after whatever joined the ring before.
    void JoinFocusRing(CFocusItem& member);

    // ---- CVXFrameInterface ----------------------------------------------------------------
    bool ActivateView() override;
    // The list; the last button that takes the focus.
    void FocusFirstField() override;
    void FocusLastField() override;
    QWidget* GetViewWindow() const override;
    bool AcceptsFocus() const override { return m_list != nullptr; }
    // A button's letter clicks it.
    bool ProcessMnemonic(QChar key) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CFocusStop;

    // The controls that Tab stops at now, in the template's order.
    std::vector<QWidget*> TabStops() const;
    // Tab (Shift+Tab) from the control: the next (previous) control, or on along the ring
    // past the last (first) one.
    void StepFocus(QWidget* from, bool forward);
    // The arrow keys moved the list's current row: its report's page comes to the front.
    void OnCurrentRowChanged(QTreeWidgetItem* item);
    void ConnectButton(int id, void (CTBRptSel::*action)());
    void OnShow();
    void OnRowClicked(QTreeWidgetItem* item);
    void OnDelete();
    void OnHide();
    void OnSaveAs();
    void OnPrint();
    void OnStyles();
    void OnClose();

    CReportModel& m_model;
    CReportFrame& m_frame;
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    QTreeWidget* m_list = nullptr;  // a child of the bar
    std::uint16_t m_refreshLock = 0;  // 0: refresh allowed
    std::unique_ptr<CFocusStop> m_focusStop;
};
