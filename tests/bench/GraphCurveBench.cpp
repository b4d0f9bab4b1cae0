// Drawing a report graph's curves: 8 curves of 10,000 points each (4 of them smoothed,
// straight lines with symbols for the others) are prepared against their axes and drawn
// into a 1200 by 800 image, as a graph page repaints them; and the same curves as a whole
// graph window: views made, ranges gathered, laid out and drawn with axes and frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphCurveView.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "tests/bench/BenchApplication.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kCurves = 8;
constexpr int kPoints = 10000;

// Curve c over two new columns of sine values on axes 1 and 2: the first half smoothed
// lines, the others straight lines with symbols.
void BindCurve(CRSGraphCurveData& curve, int c, std::vector<std::unique_ptr<CDataSetColumn>>& columns)
{
    std::vector<double> x(kPoints);
    std::vector<double> y(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        x[static_cast<std::size_t>(i)] = static_cast<double>(i) / (kPoints - 1);
        y[static_cast<std::size_t>(i)] = 0.5 + 0.4 * std::sin(6.0 * x[static_cast<std::size_t>(i)] + c);
    }
    CDataSetColumn* xs = columns.emplace_back(std::make_unique<CDataSetColumn>(2 * c + 1)).get();
    xs->SetValues(x.data(), x.size());
    CDataSetColumn* ys = columns.emplace_back(std::make_unique<CDataSetColumn>(2 * c + 2)).get();
    ys->SetValues(y.data(), y.size());
    curve.SetColumn(kSlotX, xs, 1);
    curve.SetColumn(kSlotY, ys, 2);
    curve.SetPointFlag(c < kCurves / 2 ? 1 : 0);  // smoothed
    curve.SetDrawMode(c < kCurves / 2 ? 1 : 3);
}

void BM_GraphCurvesDraw8x10000(benchmark::State& state)
{
    EnsureBenchApplication();
    CRSGraphAxisData xData(kAxisBottomX, 1);
    CRSGraphAxisData yData(kAxisLeftY, 2);
    for (CRSGraphAxisData* axis : {&xData, &yData}) {
        axis->autoMinimum = axis->autoMaximum = 0;
        axis->minimum = 0;
        axis->maximum = 1;
    }
    CRSGraphAxisView xAxis(&xData);
    CRSGraphAxisView yAxis(&yData);
    xAxis.SetRect(60, 760, 1160, 40, false);
    yAxis.SetRect(60, 760, 1160, 40, false);

    std::vector<std::unique_ptr<CDataSetColumn>> columns;
    std::vector<std::unique_ptr<CRSGraphCurveData>> curves;
    for (int c = 0; c < kCurves; ++c) {
        CRSGraphCurveData* curve = curves.emplace_back(std::make_unique<CRSGraphCurveData>()).get();
        BindCurve(*curve, c, columns);
    }
    QImage image(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter dc(&image);
        for (const auto& curve : curves) {
            CRSGraphCurveView view(curve.get(), &xAxis, &yAxis);
            view.SetClipRect(60, 40, 1160, 760);
            view.Draw(dc);
        }
    }
}

void BM_GraphWindowLayoutAndDraw8x10000(benchmark::State& state)
{
    EnsureBenchApplication();
    CReportGraphData graph;
    graph.InitTitles();
    graph.SetTitle(CStr(u"Isotherm"));
    graph.AddAxis(kAxisBottomX, 1, CStr(u"Relative pressure"));
    graph.AddAxis(kAxisLeftY, 2, CStr(u"Quantity adsorbed"));
    std::vector<std::unique_ptr<CDataSetColumn>> columns;
    for (int c = 0; c < kCurves; ++c) {
        CRSGraphCurveData* curve = graph.AddCurve(CStr(u"Curve"), nullptr, 1, nullptr, 2);
        BindCurve(*curve, c, columns);
    }
    CReportGraphWin window;
    QImage image(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter dc(&image);
        window.Attach(&graph);  // the views are made and their ranges gathered
        window.LayoutGraph(&dc, {0, 0, 1200, 800});
        window.DrawGraph(dc);
        window.Detach();
    }
}

}  // namespace

BENCHMARK(BM_GraphCurvesDraw8x10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphWindowLayoutAndDraw8x10000)->Unit(benchmark::kMillisecond);

}  // namespace VESTRA_BENCH_FILE
