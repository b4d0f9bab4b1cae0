#pragma once
// CServiceTestSelectSamplesState: the first state of the service-test wizards, in which
// the operator chooses the run's service-test file. Before the wizard moves on to the
// run, the file's script is written once into a trial buffer of the run's size, so that a
// script that would not fit the analyser (or records more than 128 recordings) keeps the
// operator here; a script without steps is refused as well.

#include <cstdint>
#include <memory>

#include "ui/wizard/WizzardState.h"

class CInstConfigBase;
class CModelessOwner;
class CScrSample;
class CServiceTestSamplesData;

class CServiceTestSelectSamplesState : public CWizzardState {
public:
    static constexpr unsigned kTooLongWarning = 2385;
    static constexpr unsigned kTooManyRecordingsWarning = 0x956;
    static constexpr unsigned kNoStepsError = 2640;

    CServiceTestSelectSamplesState(CWizzardState* wizard, std::shared_ptr<CServiceTestSamplesData> samples,
                                   std::shared_ptr<CInstConfigBase> config, int mode);
    ~CServiceTestSelectSamplesState() override;

    // Active, with button 0 disabled.
    void Activate() override;
    // Next: the trial of the chosen file's script, then key 1.
    void OnButton1() override;
    // The wizard ends (key 3).
    void OnButton3() override;
    void OnButton0() override {}
    void OnButton2() override {}

    // The file of port 0, its script tried; true when the run may start (the file saved).
    bool TryRunFile(CScrSample& file);
    // The error post of a script without steps while it is open; null otherwise.
    CModelessOwner* GetErrorPost() const { return m_errorPost.get(); }

private:
    void Key(int key);

    std::shared_ptr<CInstConfigBase> m_config;
    std::shared_ptr<CServiceTestSamplesData> m_samples;
    std::unique_ptr<CModelessOwner> m_errorPost;
    int m_mode;
};
