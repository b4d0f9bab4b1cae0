#include "sample/document/SampleDocumentLibrary.h"

#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSampleDescription.h"
#include "sample/tube/SampleTube.h"
#include "sample/base/SectionEditorMakers.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/MethodWizardRecipes.h"
#include "sample/document/SampleReportWriter.h"
#include "sample/document/SampleWindowVisibility.h"

namespace {

// This model's tubes are blank-tube tubes.
constexpr std::uint16_t kModelTubeType = 1;

}  // namespace

void RegisterSampleDocumentLibrary()
{
    SetDefaultSampleTubeType(kModelTubeType);
    // The first description of a class and the first registration of a document type
    // stay, so a repeated call changes nothing.
    RegisterGasAdsDocumentTypes(false);
    RegisterGasAdsSampleDescriptions();
}

NHooks::HookList SampleDocumentLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::HookWith<TSectionEditorMakers<CGasAdsSample>, TSectionEditorMakersTag<CGasAdsSample>>(
            "SectionEditorMakers<CGasAdsSample>",
            "a sample opens its editor and its first tab in its document window, windows of sample/document/gui",
            [] {
                const auto& makers = SectionEditorMakers<CGasAdsSample>();
                return static_cast<bool>(makers.inDocumentWindow && makers.inSectionLayout);
            }),
        NHooks::Hook<SampleWindowVisibility, SSampleWindowVisibilityTag>(
            "SetSampleWindowVisibility", "a sample hides its window while it resets its data; the window is a Qt widget the engine cannot touch"),
        NHooks::Hook<SampleReportWriter, SSampleReportWriterTag>(
            "SetSampleReportWriter", "a sample's report run writes its pages through the report types, which rank above the documents (reports/framework)"),
        NHooks::Hook<SWizardReportTuning, SWizardReportTuningTag>(
            "SetWizardReportTuning", "the method wizard switches the summary's items, which only the summary report type (reports/fits) knows"),
    };
    return hooks;
}
