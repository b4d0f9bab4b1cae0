/*
 * Maps a status mode and a port count to zero-based port numbers and to a row count.
 */
#include "operation/analysis/gui/StatusViewPorts.h"

std::vector<std::uint8_t> StatusModePorts(int statusMode, int portCount) {
    int count = 0;
    if (statusMode == 1)
        count = 1;
    else if (statusMode == 5)
        count = portCount - 1;
    else if (statusMode == 6)
        count = portCount;
    std::vector<std::uint8_t> ports;
    for (int port = 0; port < count; ++port) ports.push_back(static_cast<std::uint8_t>(port));
    return ports;
}

int StatusModeRows(int statusMode, int portCount) {
    if (statusMode == 1) return 1;
    // A mode other than 1, 5 and 6 gets portCount rows, though StatusModePorts gives it no ports.
    return statusMode == 5 ? portCount - 1 : portCount;
}
