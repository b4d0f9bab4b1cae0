#pragma once
// CDelayedStartup: one pending step of the start-up schedule on a one-shot timer: the
// next start-up 1,000 ms after the previous one ended, or a lost unit's restart after its
// restart delay. It removes and deletes itself when it has fired.

#include <cstdint>
#include <memory>

#include "instrument/link/TimeOneShot.h"

struct SDelayedStartupState {
    std::uint16_t unit = 0;
    bool restart = false;
    CTimeOneShot timer;
};

class CDelayedStartup : public CTimeOneShotEvH {
public:
    // The next start-up (unit 0, no restart, 1,000 ms).
    CDelayedStartup();
    // The unit's restart after the restart delay of the delayed-start-up configuration.
    explicit CDelayedStartup(std::uint16_t unit);

    void OnTimer() override;
    const SDelayedStartupState& GetState() const { return *m_state; }

private:
    std::shared_ptr<SDelayedStartupState> m_state = std::make_shared<SDelayedStartupState>();
};
