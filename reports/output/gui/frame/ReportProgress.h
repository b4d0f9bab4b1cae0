#pragma once
// CReportProgress: the progress of a report that may take long, with a Cancel. For its first
// seconds nothing shows (a short report flashes no box) and the program takes no input but
// keeps painting; after that an application-modal box over the owner shows the progress
// and its Cancel, so no other command can start meanwhile. The work asks Step often; Step
// lets the program run a little at most every few hundredths of a second and says whether
// to go on. Cancel, Esc and closing the box stop the work.

#include <QElapsedTimer>
#include <QPointer>
#include <cstdint>
#include <memory>

#include "core/text/Str.h"

class QProgressDialog;
class QWidget;

class CReportProgress {
public:
    // The box shows after this long.
    static constexpr std::int64_t kShowAfterMs = 2000;

    // title: the box's caption (the report's title).
    CReportProgress(QWidget* owner, const CStr& title);
    ~CReportProgress();
    CReportProgress(const CReportProgress&) = delete;
    CReportProgress& operator=(const CReportProgress&) = delete;

    void SetLabel(const CStr& label);
    // done of total (any unit); false once the user cancelled.
    bool Step(std::uint64_t done, std::uint64_t total);
    bool WasCancelled() const { return m_cancelled; }
    // Whether the box has shown (tests).
    bool IsShown() const;

    // Tests: the box shows at once, and every Step lets the program run (a test sees each
    // stage however fast the work goes).
    static void SetShowAtOnceForTests(bool atOnce);

private:
    void Show();

    QPointer<QWidget> m_owner;
    CStr m_title;
    CStr m_label;
    // A child of the owner: should the owner go while the work pumps events, the box goes
    // with it and this pointer forgets it.
    QPointer<QProgressDialog> m_box;
    bool m_shown = false;
    QElapsedTimer m_clock;
    std::int64_t m_lastPump = -1;
    bool m_waitCursor = false;
    bool m_cancelled = false;
};
