#include "conditions/ConditionsLibrary.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/dosing/GasAdsPressureOpt.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/points/ReportID.h"
#include "conditions/pot/PoTable.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTable.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "storage/sections/DocumentTypes.h"
#include "conditions/analysiscond/AnalysisCondEditorMaker.h"

namespace {

// A stand-alone analysis-condition file also holds adsorptive blocks (rank 1); a sample
// document, which holds the conditions as a section, ranks higher still.
constexpr std::int32_t kAnalysisCondDocumentRank = 2;
constexpr unsigned int kAnalysisCondFileName = 38554;  // what a file of the kind is, for a refusal

}  // namespace

void RegisterConditionsLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterPressureTableDescriptions();  // with the points' descriptions
    RegisterAnalysisPressureTableDescription();
    RegisterAdsorptiveDescriptions();
    RegisterPoAndTDCDescriptions();
    RegisterPoTableDescriptions();
    RegisterCollPoAndTDescriptions();
    RegisterEquilibrationDescriptions();
    RegisterAnalysisPrepDescriptions();
    RegisterDoseOptDescriptions();
    RegisterAnalysisBackfDescriptions();
    RegisterFreeSpaceConditionsType();
    RegisterFreeSpaceBlockType();
    RegisterPressureOptDescriptions();
    RegisterAnalysisCondDescriptions();
    // So does the first registration of a document type.
    RegisterDocumentType(CGasAdsAnalysisCond::kTypeId, CreateAnalysisCondDocument, kAnalysisCondDocumentRank,
                         kAnalysisCondFileName);
    // The report options (reports/model) name their selected reports by the points' report
    // identities, which rank above the report model.
    RegisterReportOptionsBaseDescription([](int number) { return ReportTypeText(static_cast<ReportID>(number)); });
}

NHooks::HookList ConditionsLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<SAnalysisCondEditorMakers, SAnalysisCondEditorMakersTag>(
            "SetAnalysisCondEditorMakers", "the analysis conditions open their editors, windows of conditions/gui"),
    };
    return hooks;
}
