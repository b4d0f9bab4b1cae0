/*
 * Keeps the texts and the percentage of a script run and has the view repaint them. Most
 * notifications just store what they bring; OnStatusEnd and OnScriptInfo then recompute the whole
 * strip through Update. In between, a one-shot timer that OnTimer re-arms refreshes the time of a
 * timed step, measured by a stopwatch that OnStep and OnPrompt restart.
 */
#include "service/gui/ScrWndStatus.h"

#include <algorithm>

#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/steps/AnlStep.h"
#include "service/gui/ScrStatusView.h"

CScrWndStatus::CScrWndStatus(CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config)
    : CScrStateNotify(transport), m_labels{CStr(kScriptLabel), CStr(kStepLabel)}, m_config(std::move(config))
{
    m_updateTimer.SetHandler(this);
    m_stepClock.Restart();
    Attach();
}

CScrWndStatus::~CScrWndStatus()
{
    // The view was given a reference to this model, so it is deleted before the model goes. If the
    // frame has destroyed it already, the QPointer is null and the delete does nothing.
    m_updateTimer.Stop();
    Detach();
    delete m_view.data();
}

CScrStatusView* CScrWndStatus::CreateView(CVXViewFrame* frame, const QRect& placement)
{
    if (!m_view)
        m_view = new CScrStatusView(frame, placement, *this);
    return m_view.data();
}

// ---- Notifications --------------------------------------------------------------------------

void CScrWndStatus::OnRunState(signed char runState) { m_runState = runState; }

void CScrWndStatus::OnClockRunning(bool held)
{
    m_held = held ? 1 : 0;
    if (held && !m_stepClock.IsPaused())
        m_stepClock.Pause();
    else if (!held && m_stepClock.IsPaused())
        m_stepClock.Resume();
}

void CScrWndStatus::OnStep(unsigned short step, unsigned short)
{
    m_step = step;
    m_stepClock.Restart();
    // A step reported while the run is held starts with its clock paused, until
    // OnClockRunning(false) resumes it.
    if (m_held)
        m_stepClock.Pause();
    const CScrAnlStep* item = CurrentItem();
    if (!item)
        return;
    if (m_script->HasTimedWait(m_step))
        OnPrompt(true, 0, 0);
    TakeStepDuration(*item);
}

void CScrWndStatus::OnStepCount(unsigned short count) { m_stepCount = count; }

void CScrWndStatus::OnPrompt(bool show, unsigned char, unsigned short)
{
    // For a step with a timed wait the time counts from the prompt, so the clock restarts here;
    // other prompts leave the clock and the timer alone.
    if (!show || m_runState != 1 || !m_script || !m_script->HasTimedWait(m_step))
        return;
    m_updateTimer.Start(kUpdateMs);
    m_stepClock.Restart();
    if (m_held)
        m_stepClock.Pause();
}

void CScrWndStatus::OnStatusEnd() { Update(); }

void CScrWndStatus::OnScriptInfo(const CStr& name, const CScrAnlScript* script)
{
    m_values[0] = name;
    m_script = script;
    Update();
}

// ---- The texts ----------------------------------------------------------------------------------

const CScrAnlStep* CScrWndStatus::CurrentItem() const { return m_script ? m_script->GetStep(m_step) : nullptr; }

void CScrWndStatus::TakeStepDuration(const CScrAnlStep& item)
{
    double seconds = 0;
    double minutes = 0;
    const bool hasSeconds = item.GetWaitSeconds(seconds);
    const bool hasMinutes = item.GetWaitMinutes(minutes);
    if (!hasSeconds && !hasMinutes)
        return;
    m_updateTimer.Start(kUpdateMs);
    // Positive seconds win over minutes, and the result is in milliseconds: 1.5 minutes become
    // 90000.
    if (hasSeconds && seconds > 0)
        m_stepDuration = static_cast<std::uint32_t>(seconds * 1000);
    else if (hasMinutes && minutes > 0)
        m_stepDuration = static_cast<std::uint32_t>(minutes * 60000);
    else
        m_stepDuration = 0;
}

void CScrWndStatus::MakeTimeText(bool seconds)
{
    const double unit = seconds ? 1000.0 : 60000.0;
    const double planned = m_stepDuration / unit;
    // The time shown stops at the plan: with 90000 ms planned and 120000 elapsed, the minutes text
    // gets 1.5 and 1.5. The step number counts from 0 and is shown from 1.
    const double done = std::min(m_stepClock.Elapsed() / unit, planned);
    m_stepText =
        CStr(LoadFormat(seconds ? kSecondsFormat : kMinutesFormat) % (static_cast<int>(m_step) + 1) % done % planned);
}

bool CScrWndStatus::MakeItemTimeText(const CScrAnlStep& item)
{
    double value = 0;
    if (item.GetWaitSeconds(value))
        MakeTimeText(true);
    else if (item.GetWaitMinutes(value))
        MakeTimeText(false);
    else
        return false;
    return true;
}

void CScrWndStatus::Update()
{
    // The timer stops first and comes back only through TakeStepDuration, so an untimed step is
    // not refreshed.
    m_updateTimer.Stop();
    if (m_runState == kStepsDone)
        return;
    if (m_runState == 1 && m_script) {
        // Steps count from 0, so a step number equal to the count means that the last one is done.
        // Its text stays on show beside the 100 percent.
        if (m_step >= m_stepCount) {
            m_step = 0;
            m_values[1] = m_stepText;
            m_percent = 100;
            m_percentText = CStr(LoadFormat(kPercentFormat) % 100);
            m_runState = kStepsDone;
        } else {
            // Only finished steps count: at m_step 3 of 8 the share is 300 / 8, cut to 37.
            const int percent = m_stepCount ? m_step * 100 / m_stepCount : 0;
            m_percentText = CStr(LoadFormat(kPercentFormat) % percent);
            m_stepText = m_script->GetStepText(m_step);
            if (const CScrAnlStep* item = CurrentItem()) {
                TakeStepDuration(*item);
                MakeItemTimeText(*item);
            }
            m_values[1] = m_stepText;
            m_percent = static_cast<std::uint16_t>(percent);
        }
    } else {
        m_values[1] = CStr();
        m_percent = 0;
        m_percentText = CStr();
        m_held = 0;
    }
    Repaint();
}

void CScrWndStatus::OnTimer()
{
    // A held run does not re-arm the timer; the refresh rests until OnPrompt or TakeStepDuration
    // starts it again.
    if (m_held)
        return;
    m_updateTimer.Start(kUpdateMs);
    const CScrAnlStep* item = CurrentItem();
    if (item && MakeItemTimeText(*item) && !m_values[1].IsEmpty()) {
        m_values[1] = m_stepText;
        Repaint();
    }
}

void CScrWndStatus::Repaint()
{
    if (m_view)
        m_view->update();
}
