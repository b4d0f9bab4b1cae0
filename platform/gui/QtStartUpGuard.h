#pragma once
// CQtStartUpGuard: Qt's own start-up failures (no display to open, no platform plugin that
// loads) are not crashes of the program. While the guard stands -- around the making of the
// QApplication -- Qt's messages are held back; a fatal one writes the guard's line to
// standard error and ends the process with kExitCode at once, before Qt's abort could
// leave a crash dump. Once the application stands, End passes the held messages on to the
// handler that was installed before and puts that handler back.

#include <string>

namespace platform {

class CQtStartUpGuard {
public:
    static constexpr int kExitCode = 2;

    // failureLine: one plain line (without its line end) that says what failed and what to do.
    explicit CQtStartUpGuard(std::string failureLine);
    ~CQtStartUpGuard();
    CQtStartUpGuard(const CQtStartUpGuard&) = delete;
    CQtStartUpGuard& operator=(const CQtStartUpGuard&) = delete;

    // The start-up went well; also done by the destructor.
    void End();

private:
    bool m_ended = false;
};

}  // namespace platform
