// The analysis pressure table's grid with 2000 rows: loading the table into the grid, and
// redrawing every row after the user changes the pressure unit. Both must stay well under
// 100 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/gui/PTable.h"
#include "conditions/tables/PressureTable.h"
#include "core/files/FileSpec.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "platform/gui/grid/GridControlClass.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_BENCH_FILE {

namespace {

// The window side needs an application object; the one made here goes when the timing
// ends, so that later timings can make their own.
class CGridBenchApplication {
public:
    CGridBenchApplication()
    {
        if (QApplication::instance())
            return;
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_own = std::make_unique<QApplication>(m_argc, m_argv);
    }

private:
    int m_argc = 1;
    char m_name[16] = "vestra_bench";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_own;
};

struct SGridPage {
    SGridPage()
    {
        platform::RegisterGridControlClass();
        for (int i = 0; i < CPTable::kMaxTableRows; ++i) {
            CPressureData row;
            *row.GetColumn(NPressureData::relativePressure) = (i + 1) * 0.0004;
            table.InsertRow(row, static_cast<std::uint16_t>(i));
        }
        frame = new CVXViewFrame;
        frame->resize(640, 480);
        page = new CGasAdsPressTableEditor(CGasAdsPressTableEditor::kTemplateId, frame, table, nullptr, CFileSpec(),
                                           nullptr);
        frame->show();
        QApplication::processEvents();
    }
    ~SGridPage() { delete frame; }

    CTableReportList reports;
    CPressureTable table{reports};
    CVXViewFrame* frame = nullptr;
    CGasAdsPressTableEditor* page = nullptr;
};

void PressureTableGridLoad2000Rows(benchmark::State& state)
{
    CGridBenchApplication application;
    SGridPage grid;
    for (auto _ : state) {
        grid.page->GetTable()->Load();
        QApplication::processEvents();
    }
}
BENCHMARK(PressureTableGridLoad2000Rows)->Unit(benchmark::kMillisecond)->Iterations(10);

void PressureTableGridUnitsChange2000Rows(benchmark::State& state)
{
    CGridBenchApplication application;
    SGridPage grid;
    GetBaseUnits().RestoreDefaults();
    const CUnitsType& pressure = GasPressure_T::Instance();
    const std::uint16_t before = GetBaseUnits().GetActiveChoice(pressure);
    bool atm = false;
    for (auto _ : state) {
        atm = !atm;
        GetBaseUnits().SetActiveChoice(pressure, atm ? 35 : before);  // atm, then back
        QApplication::processEvents();
    }
    GetBaseUnits().RestoreDefaults();
}
BENCHMARK(PressureTableGridUnitsChange2000Rows)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
