/*
 * Stores the window hooks and the report output in separate slots selected by type and tag;
 * setting replaces the whole value, and getters return references, not copies.
 */
#include "sample/base/SampleShellHooks.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetSampleShellHooks(SSampleShellHooks hooks)
{
    HookSlot<SSampleShellHooks, SSampleShellHooksTag>() = std::move(hooks);
}

const SSampleShellHooks& GetSampleShellHooks()
{
    return HookSlot<SSampleShellHooks, SSampleShellHooksTag>();
}

void SetSampleReportOutput(SampleReportOutput output)
{
    HookSlot<SampleReportOutput, SSampleReportOutputTag>() = std::move(output);
}

const SampleReportOutput& GetSampleReportOutput()
{
    return HookSlot<SampleReportOutput, SSampleReportOutputTag>();
}
