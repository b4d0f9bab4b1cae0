/*
 * Builds the file layer's shared tables in one fixed sequence and lists the hooks through which
 * higher layers plug in their functions. The two functions are independent: listing the hooks
 * neither sets them nor needs the tables.
 */
#include "storage/StorageLibrary.h"

#include "storage/accounts/AccountEnvironmentNames.h"
#include "storage/files/FileTypeData.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/options/SubsetOptions.h"
#include "storage/reflection/PointType.h"
#include "storage/scriptservices/ServiceTestControllerDescriptors.h"
#include "storage/cache/CacheHooks.h"
#include "storage/sections/SectionServices.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/subsystem/FileSubsystemServices.h"

// Each step is safe to repeat, so a test that rebuilt one table gets it again.
void RegisterStorageLibrary()
{
    BuildFileTypeTable();
    // The results of the Get calls are dropped on purpose; they run so that the tables are made
    // now and not at some later first use. The account names, for example, are a static map filled
    // by the first call.
    GetInstrumentFileNames(kAnalyserKind);
    GetInstrumentFileNames(kDegasStationKind);
    GetAccountEnvironmentNames();
    GetServiceTestControllerDescriptors();
    RegisterPointType();
    BuildSubsetOptionTables();
}

NHooks::HookList StorageLibraryHooks()
{
    // Built once, on the first call, and kept until the program ends. The sample operations are a
    // struct and not a single function, so their entry brings its own test, which counts them as
    // set once isSample is filled.
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<WaitCursorHook, SWaitCursorHookTag>(
            "SetWaitCursorHook", "the file layer shows the wait cursor of the application (app/), a Qt cursor the engine cannot set"),
        NHooks::Hook<DocumentWindowFactory, SDocumentWindowFactoryTag>(
            "SetDocumentWindowFactory", "a stored document opens its window, a window of storage/gui"),
        NHooks::Hook<MainFrameTest, SMainFrameTestTag>(
            "SetMainFrameTest", "the sections ask whether the main window is the program's main frame (app/)"),
        NHooks::HookWith<SSampleDocumentOps, SSampleDocumentOpsTag>(
            "SetSampleDocumentOps", "the file layer asks whether a document is sample-like; the sample documents rank above it",
            [] { return static_cast<bool>(GetSampleDocumentOps().isSample); }),
        NHooks::Hook<OptionsPasswordPrompt, SOptionsPasswordPromptTag>(
            "SetOptionsPasswordPrompt", "the option-presentation commands ask for the password, a dialog of logs/gui"),
    };
    return hooks;
}
