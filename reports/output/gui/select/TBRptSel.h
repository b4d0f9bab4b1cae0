#pragma once
// CTBRptSel: the report selector bar at the right edge of a report frame on screen (dialog
// template 1013): the model's reports in a list (1003) with buttons to show (1004), delete
// (1005), hide (1006), save (1025), print (1026), restyle (1027) and close (1028). It acts
// through the frame; a double click shows, the Delete key deletes after confirmation 1014.

#include <QWidget>
#include <cstdint>

class CReportFrame;
class CReportModel;

class CTBRptSel : public QWidget {
public:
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
};
