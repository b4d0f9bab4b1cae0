/*
 * One pass finds the port in front; a second keeps the lowest port above it and the lowest of the
 * others, the fallback that wraps round.
 */
#include "operation/analysis/RunWindowOrder.h"

int NextRunWindow(const std::vector<SRunWindow>& runs)
{
    // With no window in front, -1 lies below every 0-based port, so the lowest port is next.
    int front = -1;
    for (const SRunWindow& run : runs)
        if (run.inFront)
            front = run.port;
    int next = -1;
    int first = -1;
    for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
        const SRunWindow& run = runs[static_cast<std::size_t>(i)];
        if (run.inFront)
            continue;
        if (first < 0 || run.port < runs[static_cast<std::size_t>(first)].port)
            first = i;
        if (run.port > front && (next < 0 || run.port < runs[static_cast<std::size_t>(next)].port))
            next = i;
    }
    return next >= 0 ? next : first;
}
