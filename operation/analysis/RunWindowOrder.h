#pragma once
// Which run's window the standard analysis command means while runs go on: it goes round the
// runs in the order of their ports (a window is made for whichever port its page chose, so the
// windows' own order is not the ports'), from the run whose window is in front to the run on
// the next port, after the last back to the first; the run in front is never the one meant.

#include <vector>

struct SRunWindow {
    int port = 0;          // 0-based
    bool inFront = false;  // the workspace's active window
};

// The index in runs of the run meant; -1 when there is none but the one in front.
int NextRunWindow(const std::vector<SRunWindow>& runs);
