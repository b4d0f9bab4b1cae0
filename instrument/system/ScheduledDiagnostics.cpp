// CInstrumentSystemBase: the unit's diagnostic schedule: its editor, the check on the
// schedule timer and the start of a due frequency.
#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

#include "instrument/config/InstConfigBase.h"
#include "instrument/system/InstrumentShell.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "service/diagnostics/DiagnosticsClock.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"

namespace {

using Schedule = CScrScheduleDiagnosticData;

constexpr std::uint32_t kHourSeconds = 3600;

// The frequency's day condition on the time's local day: the day of the month for Monthly,
// the weekday for Weekly, none for the others.
bool DayHolds(const Schedule& data, int kind, std::int64_t time)
{
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return false;
    if (kind == Schedule::Monthly)
        return local.tm_mday == data.GetMonthDayIndex() + 1;
    if (kind == Schedule::Weekly)
        return local.tm_wday == data.GetWeekday();
    return true;
}

}  // namespace

int CInstrumentSystemBase::EditScheduledDiagnostics()
{
    m_scheduleTimer.Stop();
    IInstrumentShell* shell = Shell();
    if (!m_scheduleData || !shell)
        return 1;
    m_scheduleData->Load(CFileSpec(), 3);
    if (shell->EditScheduledDiagnostics(*m_scheduleData))
        m_scheduleData->Save(CFileSpec());
    else
        m_scheduleData->Load(CFileSpec(), 3);
    // Checked again after Cancel too: the timer stopped for the editor would otherwise
    // wait for the unit's next busy change.
    ScheduleNextDiagnostic();
    return 1;
}

bool CInstrumentSystemBase::IsInDiagnosticWindow(int kind, std::int64_t time) const
{
    return m_scheduleData && DayHolds(*m_scheduleData, kind, time) &&
           m_scheduleData->IsInWindow(kind, Schedule::TimeOfDay(time));
}

void CInstrumentSystemBase::ScheduleNextDiagnostic()
{
    m_scheduleTimer.Stop();
    if (!m_scheduleData)
        return;
    m_scheduleData->ClearPassedDoneFlags();
    if (m_scheduleData->HasNoTests())
        return;
    const std::int64_t now = DiagnosticsNow();
    const std::uint32_t timeOfDay = Schedule::TimeOfDay(now);
    std::optional<std::uint32_t> wait;
    for (int kind = 0; kind < Schedule::kFreqCount; ++kind) {
        if (m_scheduleData->GetTestCount(kind) == 0 || m_scheduleData->IsDone(kind))
            continue;
        if (IsInDiagnosticWindow(kind, now)) {
            RunScheduledDiagnostic(kind);
            return;
        }
        // Another day, or after the window's end today: look again in an hour. Before the
        // start (which outside a window across midnight is anywhere before its start):
        // until the start.
        std::uint32_t seconds = kHourSeconds;
        const std::uint32_t start = Schedule::TimeOfDay(m_scheduleData->GetEntry(kind)->startTime);
        if (DayHolds(*m_scheduleData, kind, now) && timeOfDay < start)
            seconds = start - timeOfDay;
        wait = std::min(wait.value_or(seconds), seconds);
    }
    std::uint64_t ms = kScheduleHourMs;
    if (wait) {
        ms = static_cast<std::uint64_t>(*wait) * 1000;
        if (ms > kLongestScheduleWaitMs)
            ms = kScheduleHourMs;
    }
    m_scheduleTimer.Start(static_cast<std::uint32_t>(ms));
}

void CInstrumentSystemBase::RunScheduledDiagnostic(int kind)
{
    m_scheduleTimer.Stop();
    if (!m_scheduleData)
        return;
    if (m_scheduleData->GetTestCount(kind) == 0) {
        ScheduleNextDiagnostic();
        return;
    }
    // A busy unit waits: its next busy change checks again.
    if (!m_config || m_config->IsBusy())
        return;
    m_scheduleData->SetDone(kind, true);
    m_scheduleData->Save(CFileSpec());
    if (IInstrumentShell* shell = Shell())
        shell->OpenScheduleStartPrompt(*this, kind);
}

void CInstrumentSystemBase::OnStartPromptClosed(int kind)
{
    if (!m_scheduleData || kind != Schedule::Once || !m_scheduleData->IsDone(Schedule::Once))
        return;
    m_scheduleData->ResetOnceEntry();
    m_scheduleData->Save(CFileSpec());
}

void CInstrumentSystemBase::AddStartPrompt(IScheduleStartPrompt* prompt)
{
    if (prompt && std::find(m_startPrompts.begin(), m_startPrompts.end(), prompt) == m_startPrompts.end())
        m_startPrompts.push_back(prompt);
}

void CInstrumentSystemBase::RemoveStartPrompt(IScheduleStartPrompt* prompt) { std::erase(m_startPrompts, prompt); }

void CInstrumentSystemBase::CloseStartPrompts()
{
    // Each prompt closes without starting anything and leaves the list.
    const std::vector<IScheduleStartPrompt*> prompts = std::exchange(m_startPrompts, {});
    for (IScheduleStartPrompt* prompt : prompts) prompt->OnScheduleGone();
}
