#include "sample/document/SampleReportWriter.h"

#include "core/hooks/HookSlot.h"

void SetSampleReportWriter(SampleReportWriter writer)
{
    HookSlot<SampleReportWriter, SSampleReportWriterTag>() = std::move(writer);
}

const SampleReportWriter& GetSampleReportWriter()
{
    return HookSlot<SampleReportWriter, SSampleReportWriterTag>();
}
