#pragma once
// The common part of the record start and the store recording: the recording data and
// the step's reference to its recording in the script's registry.

#include <functional>

#include "scripts/editing/RecordData.h"
#include "scripts/steps/AnlStep.h"

class CScrAnlRecordingStep : public CScrAnlStep {
public:
    explicit CScrAnlRecordingStep(const CStr& defaultName);

    void RegisterRecording(CRecordingRegistry& registry) override;
    void ReleaseRecording(CRecordingRegistry& registry) override;
    bool CanImport(const CRecordingRegistry& registry) const override;
    CStr GetImportName() const override;
    bool HasEditor() const override;

    CScrAnlRecordData data;

protected:
    // Calls write with the script's registry; a step compiled alone (no registry) gets
    // one that holds its own recording only, so its records still agree.
    void WithRegistry(CRecordingRegistry* registry, const std::function<void(const CRecordingRegistry&)>& write) const;
    // The name and flags of a body older than the recording data's record: a name of
    // kOldNameBytes ANSI bytes, then the fields in between, then count flags.
    static constexpr int kOldNameBytes = 64;
    struct SOldSelection {
        CStr name;
        std::vector<std::int16_t> flags;
    };
    bool ReadOldFlags(std::istream& in, std::size_t count, SOldSelection& old) const;
    void ApplyOld(SOldSelection& old);
};
