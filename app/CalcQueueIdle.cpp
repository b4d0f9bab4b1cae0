#include "app/CalcQueueIdle.h"

#include "core/calcqueue/CalcQueue.h"

bool CCalcQueueIdle::OnIdle(long count) {
    if (count < 2) return true;
    return RunCalcQueues();
}
