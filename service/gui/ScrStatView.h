#pragma once
// The live window of a statistics item while a service test runs: a drawing view over a
// report window of its own that shows the item's parameter table, refilled from all
// rows of the recording table whenever the table announces new rows. The 1-D and 2-D
// views differ only in their model's name and in the item that fills the table.

#include <functional>
#include <memory>

#include <QRect>

#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "scripts/editing/ScrRptItem.h"
#include "service/rows/ScrCollNotify.h"
#include "ui/frames/VXDrawView.h"

class CReportParamTable;
class CReportTypeData;
class CScrCollTableData;

class CScrStatView : public CVXDrawView, public CScrCollTableDataNotify {
public:
    using Fill = std::function<void(CReportParamTable&, const ScrColumnList*, CScrCollTableData*)>;

    // The view fills the frame's client area (or the rectangle); it watches the table.
    CScrStatView(CVXViewFrame* frame, const QRect& rect, const CStr& modelName, const CStr& title,
                 const ScrColumnList* columns, CScrCollTableData* table, Fill fill);
    ~CScrStatView() override;

    // The table holds new rows: the item's table is filled again when it has any.
    void OnDataChanged() override;
    void OnTableChanged() { OnDataChanged(); }
    // Stops watching the table.
    void OnDestroy();

    void Draw(QPainter& painter) override;
    void OnViewSize(int type, int cx, int cy) override;

    CReportModel& GetModel() { return m_model; }
    CReportParamTable& GetTable() { return *m_table; }
    CReportTypeWin& GetWindow() { return *m_window; }

private:
    CReportTypeData* m_page = nullptr;
    std::unique_ptr<CReportParamTable> m_table;
    std::unique_ptr<CReportTypeWin> m_window;
    CReportModel m_model;
    const ScrColumnList* m_columns;
    CScrCollTableData* m_rows;
    Fill m_fill;
};
