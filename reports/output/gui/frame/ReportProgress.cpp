#include "reports/output/gui/frame/ReportProgress.h"

#include <QApplication>
#include <QProgressDialog>

#include "core/gui/QtText.h"

namespace {

constexpr unsigned int kCancelText = 34563;
// The program runs at most this often while the work goes on.
constexpr std::int64_t kPumpEveryMs = 40;
constexpr int kSteps = 1000;

bool g_showAtOnce = false;

}  // namespace

CReportProgress::CReportProgress(QWidget* owner, const CStr& title) : m_owner(owner), m_title(title)
{
    m_clock.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
}

CReportProgress::~CReportProgress()
{
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
    delete m_box.data();
}

void CReportProgress::SetShowAtOnceForTests(bool atOnce)
{
    g_showAtOnce = atOnce;
}

void CReportProgress::SetLabel(const CStr& label)
{
    m_label = label;
    if (m_box)
        m_box->setLabelText(ToQString(label));
}

bool CReportProgress::IsShown() const
{
    return m_box && m_box->isVisible();
}

void CReportProgress::Show()
{
    m_box = new QProgressDialog(m_owner.data());
    m_shown = true;
    m_box->setWindowTitle(ToQString(m_title));
    m_box->setLabelText(ToQString(m_label));
    m_box->setCancelButtonText(ToQString(CStr(kCancelText)));
    m_box->setRange(0, kSteps);
    m_box->setAutoClose(false);
    m_box->setAutoReset(false);
    m_box->setMinimumDuration(0);
    m_box->setWindowModality(Qt::ApplicationModal);
    m_box->show();
    // The box takes the keyboard, so that Esc cancels whatever window the command came from.
    m_box->raise();
    m_box->activateWindow();
    // The box's Cancel is for clicking: the wait cursor goes once it shows.
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
}

bool CReportProgress::Step(std::uint64_t done, std::uint64_t total)
{
    // A box gone with its owner stops the work as its Cancel would.
    if ((m_box && m_box->wasCanceled()) || (m_shown && !m_box))
        m_cancelled = true;
    if (m_cancelled)
        return false;
    const std::int64_t now = m_clock.elapsed();
    if (m_lastPump >= 0 && now - m_lastPump < kPumpEveryMs && !g_showAtOnce)
        return true;
    m_lastPump = now;
    if (!m_box && (g_showAtOnce || now >= kShowAfterMs))
        Show();
    if (m_box) {
        const auto value = total == 0 ? 0 : static_cast<int>(static_cast<double>(std::min(done, total)) * kSteps / static_cast<double>(total));
        if (value != m_box->value())
            m_box->setValue(value);
        // The box is modal: input reaches it alone.
        QCoreApplication::processEvents();
        m_cancelled = !m_box || m_box->wasCanceled();
    } else {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return !m_cancelled;
}
