#pragma once
// The live window of a graph or histogram item while a service test runs: a drawing view
// over a graph window of its own that shows the item's curves, filled again from the
// recording table whenever the table announces new rows. The graph and histogram views
// differ in their model's name, in the item that builds and fills the graph, and in the
// histogram's graph offering no context menu.

#include <functional>
#include <memory>

#include <QPointer>
#include <QRect>

#include "reports/model/items/ReportModel.h"
#include "scripts/editing/ScrRptItem.h"
#include "service/rows/ScrCollNotify.h"
#include "ui/frames/VXDrawView.h"

class CReportGraphData;
class CReportGraphWin;
class CScrCollTableData;

class CScrGraphItemView : public CVXDrawView, public CScrCollTableDataNotify {
public:
    using Build = std::function<void(CReportGraphData&, CReportModel&)>;
    using Fill = std::function<void(CReportGraphData&, const ScrColumnList*, CScrCollTableData*)>;

    // The graph window fills the frame's client area (or the rectangle); the view watches
    // the table.
    CScrGraphItemView(CVXViewFrame* frame, const QRect& rect, const CStr& modelName, const ScrColumnList* columns,
                      CScrCollTableData* table, Build build, Fill fill, bool contextMenu);
    ~CScrGraphItemView() override;

    // The table holds new rows: the curves are filled again when it has any.
    void OnDataChanged() override;
    void OnTableChanged() { OnDataChanged(); }
    // The graph takes the client area; its window reaches 33 right and 10 down beyond it.
    void OnLayout();
    // Stops watching the table and closes the graph window.
    void OnDestroy();

    void Draw(QPainter& painter) override;
    void OnViewSize(int type, int cx, int cy) override;

    CReportModel& GetModel() { return m_model; }
    CReportGraphData& GetGraph() { return *m_graph; }
    CReportGraphWin* GetWindow() const;

private:
    CReportModel m_model;
    std::unique_ptr<CReportGraphData> m_graph;
    QPointer<QWidget> m_window;
    const ScrColumnList* m_columns;
    CScrCollTableData* m_rows;
    Fill m_fill;
};

class CScrRptGraph;
class CScrRptHistogram;

// "SVT Graph Report Model".
class CScrRptGraphView : public CScrGraphItemView {
public:
    CScrRptGraphView(CVXViewFrame* frame, const QRect& rect, const CScrRptGraph& item, const ScrColumnList* columns,
                     CScrCollTableData* table);
};

// "SVT Histogram Report Model"; its graph has no context menu.
class CScrRptHistogramView : public CScrGraphItemView {
public:
    CScrRptHistogramView(CVXViewFrame* frame, const QRect& rect, const CScrRptHistogram& item,
                         const ScrColumnList* columns, CScrCollTableData* table);
};
