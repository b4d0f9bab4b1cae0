#include "storage/subset/StorageFaultSeam.h"

#include <array>
#include <atomic>

namespace NStorageFaultSeam {
namespace {

constexpr std::size_t kSteps = 3;

struct SFaultSeamState {
    std::array<std::atomic<int>, kSteps> counts{};
    std::atomic<int> armedStep{-1};
    std::atomic<int> armedAt{0};
    std::atomic<int> error{0};
    std::atomic<bool> fired{false};
};

SFaultSeamState& FaultSeamState()
{
    static SFaultSeamState state;
    return state;
}

std::size_t Index(EStep step)
{
    return static_cast<std::size_t>(step);
}

}  // namespace

void Arm(EStep step, int n, int error)
{
    Reset();
    FaultSeamState().error = error;
    FaultSeamState().armedAt = n;
    FaultSeamState().armedStep = static_cast<int>(Index(step));
}

void Reset()
{
    SFaultSeamState& state = FaultSeamState();
    state.armedStep = -1;
    state.fired = false;
    for (auto& count : state.counts)
        count = 0;
}

int Count(EStep step)
{
    return FaultSeamState().counts[Index(step)];
}

bool Fired()
{
    return FaultSeamState().fired;
}

int Inject(EStep step)
{
    SFaultSeamState& state = FaultSeamState();
    const int n = ++state.counts[Index(step)];
    if (state.armedStep != static_cast<int>(Index(step)) || n != state.armedAt)
        return 0;
    state.fired = true;
    return state.error;
}

}  // namespace NStorageFaultSeam
