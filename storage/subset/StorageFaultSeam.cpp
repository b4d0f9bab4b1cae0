#include "storage/subset/StorageFaultSeam.h"

#include <array>
#include <atomic>

namespace NStorageFaultSeam {
namespace {

constexpr std::size_t kSteps = 3;

struct SState {
    std::array<std::atomic<int>, kSteps> counts{};
    std::atomic<int> armedStep{-1};
    std::atomic<int> armedAt{0};
    std::atomic<int> error{0};
    std::atomic<bool> fired{false};
};

SState& State()
{
    static SState state;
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
    State().error = error;
    State().armedAt = n;
    State().armedStep = static_cast<int>(Index(step));
}

void Reset()
{
    SState& state = State();
    state.armedStep = -1;
    state.fired = false;
    for (auto& count : state.counts)
        count = 0;
}

int Count(EStep step)
{
    return State().counts[Index(step)];
}

bool Fired()
{
    return State().fired;
}

int Inject(EStep step)
{
    SState& state = State();
    const int n = ++state.counts[Index(step)];
    if (state.armedStep != static_cast<int>(Index(step)) || n != state.armedAt)
        return 0;
    state.fired = true;
    return state.error;
}

}  // namespace NStorageFaultSeam
