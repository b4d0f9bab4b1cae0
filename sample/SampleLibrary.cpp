/*
 * Gathers what the sample sections contribute at program start: their type registrations, and a
 * table of the hooks through which they reach windows that rank above them. RegisterSampleLibrary
 * only forwards to the registration function of each section. SampleLibraryHooks pairs each hook's
 * type and tag with a name and a reason. The plain entries leave the test for an installed hook to
 * NHooks, while the three section editor entries bring their own test, because their hook is a set
 * of makers and not one value.
 */
#include "sample/SampleLibrary.h"

#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasTableTypes.h"
#include "sample/info/SampleInformationTypes.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeTypes.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/base/SectionEditorMakers.h"
#include "sample/log/SampleLogHooks.h"
#include "sample/info/SmpInfoEditorHook.h"
#include "sample/ports/PortSampleShell.h"

void RegisterSampleLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterDegasTableTypes();
    CDegasCond::RegisterType();
    RegisterSampleTubeTypes();
    RegisterSampleInformationTypes();
    RegisterGasAdsReportOptDescription();
}

NHooks::HookList SampleLibraryHooks()
{
    // Static, so the entries are built at the first call and stay alive until the program ends,
    // however the returned list refers to them.
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<SSampleShellHooks, SSampleShellHooksTag>(
            "SetSampleShellHooks", "the sample documents ask the main window (app/) which document window shows a file and whether it holds unsaved changes"),
        NHooks::Hook<SampleReportOutput, SSampleReportOutputTag>(
            "SetSampleReportOutput", "the sample documents hand a finished report to the report windows (reports/output/gui), which rank above them"),
        NHooks::Hook<SampleLogCommentPrompt, SSampleLogCommentPromptTag>(
            "SampleLogCommentPromptHook", "the sample log asks for a comment in its dialog, a window of sample/gui"),
        NHooks::Hook<SmpInfoEditorOpener, SSmpInfoEditorOpenerTag>(
            "SetSmpInfoEditorOpener", "the sample information opens its editor, a window of sample/info/gui"),
        NHooks::HookWith<TSectionEditorMakers<CDegasCond>, TSectionEditorMakersTag<CDegasCond>>(
            "SectionEditorMakers<CDegasCond>", "the degas conditions open their editors, windows of sample/degas/gui",
            [] {
                // One missing maker is enough to make this test false: with inWindow and novice
                // set but inDocumentWindow empty, the result is false. The cast turns the combined
                // test into the plain bool the entry expects.
                const auto& makers = SectionEditorMakers<CDegasCond>();
                return static_cast<bool>(makers.inWindow && makers.inDocumentWindow && makers.novice);
            }),
        NHooks::HookWith<TSectionEditorMakers<CSampleTube>, TSectionEditorMakersTag<CSampleTube>>(
            "SectionEditorMakers<CSampleTube>", "the sample tube opens its editors, windows of sample/tube/gui",
            [] {
                // The same rule for the tube: all three makers, or the test fails. Each class has
                // its own set, so the degas makers do not count here.
                const auto& makers = SectionEditorMakers<CSampleTube>();
                return static_cast<bool>(makers.inWindow && makers.inDocumentWindow && makers.novice);
            }),
        NHooks::HookWith<TSectionEditorMakers<CGasAdsReportOpt>, TSectionEditorMakersTag<CGasAdsReportOpt>>(
            "SectionEditorMakers<CGasAdsReportOpt>", "the report options open their editors, windows of sample/reportopt/gui",
            [] {
                // A maker added to the set later has to be added to all three of these tests, or
                // its absence goes unnoticed.
                const auto& makers = SectionEditorMakers<CGasAdsReportOpt>();
                return static_cast<bool>(makers.inWindow && makers.inDocumentWindow && makers.novice);
            }),
        NHooks::Hook<IPortSampleShell*, SPortSampleShellTag>(
            "SetPortSampleShell", "the per-port sample lists ask the document windows and the file selector (storage/gui, app/) for the files they show"),
    };
    return hooks;
}
