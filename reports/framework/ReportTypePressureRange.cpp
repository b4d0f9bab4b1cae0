// CReportType::EditPressureRange: the report's range and point exclusions edited in the
// pressure-range dialog, over the sample's isotherm when the report belongs to a sample.
#include "reports/framework/PressureRangeDialogMaker.h"
#include "reports/framework/ReportType.h"

#include <memory>
#include <utility>

#include "core/hooks/HookSlot.h"

#include "conditions/tables/PressureTable.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/range/PressureRange.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"

void SetPressureRangeDialogMaker(SPressureRangeDialogMaker maker)
{
    HookSlot<SPressureRangeDialogMaker, SPressureRangeDialogMakerTag>() = std::move(maker);
}

const SPressureRangeDialogMaker& GetPressureRangeDialogMaker()
{
    return HookSlot<SPressureRangeDialogMaker, SPressureRangeDialogMakerTag>();
}

void RunPressureRangeDialog(const SPressureRangeDialogRequest& request)
{
    const SPressureRangeDialogMaker& maker = GetPressureRangeDialogMaker();
    if (!maker.IsComplete() || request.range == nullptr || !maker.hasWindow(request.editor))
        return;
    const bool withTable = request.table != nullptr && request.tableSwitch != nullptr;
    request.range->PushSnapshot();
    std::uint16_t switchCopy = 0;
    if (withTable) {
        request.table->PushSnapshot();
        switchCopy = *request.tableSwitch;
    }
    SPressureRangeDialogRequest asked = request;
    if (!withTable) {
        asked.table = nullptr;
        asked.tableSwitch = nullptr;
    }
    const bool accepted = maker.run(asked);
    if (!accepted) {
        request.range->RestoreSnapshot();
        if (withTable) {
            request.table->RestoreSnapshot();
            *request.tableSwitch = switchCopy;
        }
    } else {
        if (request.isotherm != nullptr)
            request.isotherm->WriteBackExclusions(request.reportNumber);
        maker.markModified(request.editor);
    }
    // Restoring reads the snapshot but leaves it on the stack: drop it on both paths, or
    // every cancel would leave one behind for a later undo to read.
    request.range->PopSnapshot();
    if (withTable)
        request.table->PopSnapshot();
}

void CReportType::EditPressureRange(CVXBaseView* editor, CPressureRange& range, CPressureTable* table,
                                    std::uint16_t& tableSwitch)
{
    const SPressureRangeDialogMaker& maker = GetPressureRangeDialogMaker();
    if (!maker.IsComplete() || !maker.hasWindow(editor))
        return;
    CCoordSubset* options = GetParent();
    if (options == nullptr)
        return;
    std::unique_ptr<GAD> isotherm;
    if (auto* sample = dynamic_cast<CGasAdsSample*>(options->GetParent())) {
        isotherm = std::make_unique<GAD>(sample, SampleTableReportList());
        if (CGasAdsCollectedData* data = sample->GetGasAdsCollectedData())
            data->FillGAD(*isotherm);  // the check code is not looked at: the points show as they are
    }
    SPressureRangeDialogRequest request;
    request.editor = editor;
    request.isotherm = isotherm.get();
    request.reportNumber = GetReportNumber();
    request.title = GetOptionsTitle();
    request.range = &range;
    request.table = table;
    request.tableSwitch = table != nullptr ? &tableSwitch : nullptr;
    RunPressureRangeDialog(request);
}

void CReportType::EditPressureRange(CVXBaseView* editor, CPressureTable* table, std::uint16_t& tableSwitch)
{
    EditPressureRange(editor, m_pressureRange, table, tableSwitch);
}
