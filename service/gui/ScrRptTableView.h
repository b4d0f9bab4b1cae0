#pragma once
// CScrRptTableView: the live window of a table item ("SVT Table Report Model"): a report
// window of its own showing the item's column table, whose rows are listed again from
// the recording table whenever the table announces new rows.

#include <memory>

#include <QPointer>
#include <QRect>

#include "reports/model/items/ReportModel.h"
#include "scripts/editing/ScrRptItem.h"
#include "service/rows/ScrCollNotify.h"
#include "ui/frames/VXDrawView.h"

class CReportColumnTable;
class CReportTypeData;
class CReportTypeWin;
class CScrRptTable;

class CScrRptTableView : public CVXDrawView, public CScrCollTableDataNotify {
public:
    CScrRptTableView(CVXViewFrame* frame, const QRect& rect, const CScrRptTable& item, const ScrColumnList* columns,
                     CScrCollTableData* table);
    ~CScrRptTableView() override;

    // The table holds new rows: they are listed again when it has any.
    void OnDataChanged() override;
    void OnTableChanged() { OnDataChanged(); }
    // The column table and the window take the client area.
    void OnLayout();
    // Stops watching the table and closes the report window.
    void OnDestroy();

    void Draw(QPainter& painter) override;
    void OnViewSize(int type, int cx, int cy) override;

    CReportModel& GetModel() { return m_model; }
    CReportColumnTable& GetTable() { return *m_table; }
    CReportTypeWin* GetWindow() const;

private:
    const CScrRptTable& m_item;
    CReportModel m_model;
    CReportTypeData* m_page = nullptr;
    CReportDataItemBase* m_last = nullptr;
    std::unique_ptr<CReportColumnTable> m_table;
    QPointer<QWidget> m_window;
    const ScrColumnList* m_columns;
    CScrCollTableData* m_rows;
};
