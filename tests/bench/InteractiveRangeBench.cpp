// One live move of the range over a 1,000-point isotherm in an interactive report editor:
// the range and the exclusions written into the edited report, the report recomputed, the
// points inside the range marked and the isotherm curves refilled (no painting).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/TableReportList.h"
#include "core/files/FileSpec.h"
#include "isotherm/numeric/NumVector.h"
#include "reports/framework/gui/InteractiveReport.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "storage/gui/editors/VXIEditor.h"
#include "tests/bench/BenchApplication.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/reports/framework/NumberedReportType.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 1000;

class CBenchEditor : public CVXIEditor, public CInteractiveReport {
public:
    using CInteractiveReport::OnUnitsChanged;
    using CInteractive::ShowMessage;
    using CVXIEditor::ShowMessage;

    CBenchEditor(const res::DialogTemplate& dialog, CTestReportType& edited, CTestReportType& isotherm,
                 const std::shared_ptr<GADList>& isotherms)
        : CVXIEditor(dialog, nullptr, nullptr, nullptr, CFileSpec()),
          CInteractiveReport(&edited, &isotherm, isotherms, this)
    {
        Regenerate(true);
    }
    // An editor recomputes its report before its views are refreshed.
    void UpdateViews() override
    {
        GetEditedReport()->DoInitReport(*GetIsotherms(), 1);
        CInteractiveReport::UpdateViews();
    }
};

void BM_InteractiveRangeMove(benchmark::State& state)
{
    EnsureBenchApplication();
    CTestReportType edited(105, true);
    CTestReportType isotherm(102, false);
    const CTableReportList reports({&edited});
    auto isotherms = std::make_shared<GADList>();
    auto data = std::make_unique<GAD>(nullptr, reports);
    for (int i = 0; i < kPoints; ++i) {
        const double relative = (i + 1) / double(kPoints + 1);
        data->Points.InsertRow(CPressureData(760.0 * relative, relative, 100.0 * relative), data->Points.GetCount());
    }
    data->AdsorptionCount = kPoints;
    isotherms->Insert(0, std::move(data));
    const testgui::TestTemplate dialog{300, 200};
    CBenchEditor editor(dialog.dialog, edited, isotherm, isotherms);
    CNumVector<short> flags(kPoints);
    for (int i = 0; i < kPoints; i += 7)
        flags[static_cast<std::size_t>(i)] = 1;
    int step = 0;
    for (auto _ : state) {
        const double from = 0.05 + 0.001 * (step++ % 100);
        editor.OnRangeSelectionChanged(0, false, from, from + 0.25, flags);
    }
}
BENCHMARK(BM_InteractiveRangeMove)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
