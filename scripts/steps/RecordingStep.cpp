/*
 * Connects a step's recording data to the registry that the script's recordings share, and
 * converts selections from older layouts. For an old body, ReadOldFlags must fill the list before
 * ApplyOld hands it to the data.
 */
#include "scripts/steps/RecordingStep.h"

#include "core/io/BinaryIO.h"
#include "scripts/steps/AnalyserChannels.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"

CScrAnlRecordingStep::CScrAnlRecordingStep(const CStr& defaultName)
    : data(kAnalyserKind, kAnalyserChannelCount, AnalyserChannelNumbers(), defaultName)
{
}

void CScrAnlRecordingStep::RegisterRecording(CRecordingRegistry& registry) { data.RegisterRecording(registry); }
void CScrAnlRecordingStep::ReleaseRecording(CRecordingRegistry& registry) { data.ReleaseRecording(registry); }
bool CScrAnlRecordingStep::CanImport(const CRecordingRegistry& registry) const { return data.CanImport(registry); }
CStr CScrAnlRecordingStep::GetImportName() const { return data.name; }
bool CScrAnlRecordingStep::HasEditor() const { return true; }

void CScrAnlRecordingStep::WithRegistry(CRecordingRegistry* registry,
                                        const std::function<void(const CRecordingRegistry&)>& write) const
{
    if (registry != nullptr) {
        write(*registry);
        return;
    }
    // This registry lives only until the function returns, so write must not keep a reference to
    // it.
    CRecordingRegistry own(kAnalyserKind);
    data.RegisterRecording(own);
    write(own);
}

bool CScrAnlRecordingStep::ReadOldFlags(std::istream& in, std::size_t count, SOldSelection& old) const
{
    // The list gets one entry per analyser channel whatever the body holds; channels past the
    // stored count stay 0.
    old.flags.assign(static_cast<std::size_t>(kAnalyserChannelCount), 0);
    for (std::size_t i = 0; i < count && i < old.flags.size(); ++i)
        ReadLE(in, old.flags[i]);
    return !in.fail();
}

// No length goes with the pointer, so the list must already have its full channel count.
void CScrAnlRecordingStep::ApplyOld(SOldSelection& old) { data.Set(old.name, old.flags.data()); }
