/*
 * Runs instrument start-ups one at a time and manages the systems they leave in the slots.
 * ScheduleStartup stores a start function and posts a message; RunScheduledStartup then calls that
 * function, which fills the pending queue and sets a timer. When the timer fires, RunNextStartup
 * takes one unit and hands it to the delayed-start-up configuration. The end of that start must
 * call QueueNextStartup or ReleaseStartup, or the queue stands still. Queue, timers, configuration
 * and running flag are shared by both types.
 */
#include "instrument/system/InitStartupType.h"

#include <algorithm>
#include <ctime>
#include <list>
#include <map>

#include "core/log/LogMessage.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/system/DelayedStartup.h"
#include "instrument/system/InstrumentShell.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

// The whole scheduling state of the process. Entries in configTypes are not erased, so a recorded
// configuration lives until the process ends.
struct SScheduling {
    std::shared_ptr<CInitStartupType> types[2] = {std::make_shared<CInitStartupAnalyzer>(),
                                                  std::make_shared<CInitStartupPrepUnit>()};
    // By the configuration's address; the shared reference keeps the address unique.
    std::map<const CInstConfigBase*, std::pair<std::shared_ptr<CInstConfigBase>, int>> configTypes;
    std::list<SPendingUnit> pending;
    // Owns each timer object until it has fired or ClearDelayedStartups drops it.
    std::list<std::unique_ptr<CDelayedStartup>> delayed;
    std::unique_ptr<CDelayedStartupConfig> delayedConfig;
    // Set from the hand-over to StartUnit until ReleaseStartup, or until RunNextStartup finds
    // nothing to start. It stays set during the wait after QueueNextStartup, so a restart that
    // falls due then only joins the queue.
    bool running = false;
};

SScheduling& Scheduling()
{
    // Never destroyed: the program's end tears the units down (ShutdownAllInstruments, then
    // Reset) while everything they use still stands. An end that skips it (exit() when the
    // display is lost) must not tear them down among the static objects, where what their
    // windows and timers use may be gone already; what they keep on disk is written through
    // at each change, and the process's end frees the rest.
    static SScheduling& scheduling = *new SScheduling;
    return scheduling;
}

int ReadListCount(const CStr& key)
{
    int value = 0;
    GetProgramSettings().GetInt(CIniFile::Private, key, value, 0);
    return value;
}

}  // namespace

// ---- The start-up unit types ---------------------------------------------------------

CInitStartupType::CInitStartupType(int typeIndex) : m_slots(GetUnitSlots(typeIndex)) {}

// The slots belong to the process, not to this object: destroying it deletes whatever systems they
// hold.
CInitStartupType::~CInitStartupType() { ReleaseSystems(); }

// Only AddSystem fills the slots, always with an instrument system.
CInstrumentSystemBase* CInitStartupType::GetSystem(int slot) const
{
    return static_cast<CInstrumentSystemBase*>(m_slots.Get(slot));
}

bool CInitStartupType::IsEmpty() const
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_slots.Get(slot) != nullptr) return false;
    return true;
}

bool CInitStartupType::Holds(const CInstrumentSystemBase* system) const
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (system != nullptr && GetSystem(slot) == system) return true;
    return false;
}

// The count is read before prepare runs, so a change prepare makes to the setting is not seen
// here. The run-once scope is entered before the start because QueryClose asks its question only
// inside that scope.
void CInitStartupType::Init(StartFunction start, PrepareFunction prepare, int capacity)
{
    SetCapacity(capacity);
    if (prepare) prepare();
    if (m_count > 0) {
        if (IInstrumentShell* shell = m_shell) shell->EnterRunOnceScope();
        if (start) start(1);
    }
}

void CInitStartupType::SetCapacity(int capacity)
{
    // Holds the capacity to 0 to 6, then reads the count again under it: a stored 5 with capacity
    // 2 gives a count of 2, and a negative one gives 0.
    m_capacity = std::clamp(capacity, 0, kSlots);
    ReadCount(nullptr, nullptr);
}

void CInitStartupType::ReadCount(CountCallback callback, void* argument)
{
    m_count = std::clamp(ReadListCount(GetListKey()), 0, m_capacity);
    if (callback) callback(argument);
}

void CInitStartupType::SetSchedule(StartFunction start, unsigned menuBase)
{
    m_start = start;
    m_menuBase = menuBase;
}

// An index outside the capacity leaves the system unplaced and undeleted, so it stays with the
// caller. Slot 1 with menu base 1020 gives unit number 2 and menu id 1021.
void CInitStartupType::AddSystem(int index, CInstrumentSystemBase* system, unsigned menuBase)
{
    IInstrumentShell* shell = m_shell;
    if (index >= 0 && index < m_capacity) {
        m_slots.Set(index, system);
        if (system) system->AddMenu(index + 1, MenuPosition(index), menuBase + static_cast<unsigned>(index));
    }
    if (shell) shell->DrawMenuBar();
}

void CInitStartupType::AddSystemAt(int index, CInstrumentSystemBase* system) { AddSystem(index, system, m_menuBase); }

// Deletes the system even when no slot holds it; null only redraws the menu bar. The pointer is
// dead for the caller afterwards.
void CInitStartupType::RemoveSystem(CInstrumentSystemBase* system, bool)
{
    for (int i = 0; i < m_capacity; ++i) {
        if (system == nullptr || GetSystem(i) != system) continue;
        const CInitStartupType& owner = FindInitStartupType(system->GetConfig());
        // The menu is found by position, which counts the occupied slots before this one, so it is
        // removed while the slots still stand as they are.
        if (owner.Holds(system)) system->RemoveMenu(MenuPosition(i));
        m_slots.Set(i, nullptr);
    }
    delete system;
    if (IInstrumentShell* shell = m_shell) shell->DrawMenuBar();
}

// Returns 1 unasked without systems, without a shell or outside the run-once scope. In those cases
// asked is left untouched, so the caller must set it to false first.
int CInitStartupType::QueryClose(unsigned messageId, bool& asked)
{
    if (IsEmpty()) return 1;
    IInstrumentShell* shell = m_shell;
    if (!shell || !shell->IsInRunOnceScope()) return 1;
    asked = true;
    // Yes may end a run under way (the simulated analyser goes with the program): No is
    // the default answer.
    CLogMessage question;
    question.AskYesNoDefaultNo(messageId != 0 ? messageId : kDefaultCloseQuestionId);
    return question.IsYes() ? 1 : 0;
}

void CInitStartupType::CloseIfEmpty()
{
    if (!IsEmpty()) return;
    IInstrumentShell* shell = m_shell;
    if (shell && shell->HasMainWindow()) shell->CloseWithMessage(kCloseMessageId);
}

void CInitStartupType::ReleaseSystems()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        CInstrumentSystemBase* held = GetSystem(slot);
        // The slot is emptied before the delete, so code reached from the destructor cannot find a
        // half-destroyed system through the slots.
        m_slots.Set(slot, nullptr);
        delete held;
    }
}

// The delayed start-ups are process-wide: resetting one type also drops the other's timers and the
// configuration. Units already pending and the shell stay.
void CInitStartupType::Reset()
{
    ReleaseSystems();
    m_start = nullptr;
    ClearDelayedStartups();
}

void CInitStartupAnalyzer::RemoveSystem(CInstrumentSystemBase* system, bool closeProgramWhenLast)
{
    CInitStartupType::RemoveSystem(system, closeProgramWhenLast);
    // Must follow the base call, which empties the slot; before it the type would still count as
    // occupied.
    if (closeProgramWhenLast) CloseIfEmpty();
}

CStr CInitStartupAnalyzer::GetItemName(int number) const { return MakeFormat(u"Unit %d") % number; }

// For slot 2 with slot 0 taken and slot 1 empty the position is 2, or 3 under a maximized window.
// It therefore changes as earlier units come and go and must not be stored.
int CInitStartupAnalyzer::MenuPosition(int slot) const
{
    int position = 1;
    for (int i = 0; i < slot && i < kSlots; ++i)
        if (GetSystem(i) != nullptr) ++position;
    IInstrumentShell* shell = GetShell();
    if (shell && shell->IsActiveChildMaximized()) ++position;
    return position;
}

CStr CInitStartupPrepUnit::GetItemName(int number) const { return MakeFormat(u"Dravel %d") % number; }

// ---- Process-wide ----------------------------------------------------------------------

CInitStartupType& GetInitStartupType(int index) { return *Scheduling().types[index == 1 ? 1 : 0]; }

CInitStartupType& FindInitStartupType(const std::shared_ptr<CInstConfigBase>& config)
{
    const auto& map = Scheduling().configTypes;
    const auto found = config ? map.find(config.get()) : map.end();
    return GetInitStartupType(found != map.end() ? found->second.second : 0);
}

void RecordConfigStartupType(const std::shared_ptr<CInstConfigBase>& config, int typeIndex)
{
    if (config) Scheduling().configTypes.emplace(config.get(), std::make_pair(config, typeIndex));
}

void ScheduleStartup(int typeIndex, CInitStartupType::StartFunction start, unsigned menuBase,
                     IInstrumentShell* shell)
{
    // Function and shell are stored before the message is posted, since its handling relies on
    // both.
    GetInitStartupType(typeIndex).SetSchedule(start, menuBase);
    GetInitStartupType(typeIndex).SetShell(shell);
    platform::PostMessage(platform::GetMainWnd(), kStartupTypeMessage + static_cast<unsigned>(typeIndex));
}

void RunScheduledStartup(int typeIndex)
{
    // Other indexes are dropped here, because GetInitStartupType would turn them into type 0 and
    // start the analysers.
    if (typeIndex < 0 || typeIndex > 1) return;
    if (CInitStartupType::StartFunction start = GetInitStartupType(typeIndex).GetStartFunction()) start(typeIndex);
}

int MayCloseInstruments(unsigned messageId)
{
    for (int index : {0, 1}) {
        bool asked = false;
        if (GetInitStartupType(index).QueryClose(messageId, asked) == 0) return 0;
        // One answer counts for both types; a type that agreed without asking passes the question
        // on to the next.
        if (asked) break;
    }
    return 1;
}

void ShutdownAllInstruments()
{
    for (int index : {0, 1}) {
        CInitStartupType& type = GetInitStartupType(index);
        for (int slot = 0; slot < CInitStartupType::kSlots; ++slot) {
            CInstrumentSystemBase* system = type.GetSystem(slot);
            if (!system) continue;
            // Logged before the delete because both the log and the name come from the system.
            if (auto log = system->GetInstrumentLog()) {
                CTimeStamp now;
                now.SetTime(static_cast<std::int64_t>(std::time(nullptr)));
                log->LogMessageEvent(now, CStr(LoadFormat(kShutdownEventId) % system->GetName()), true);
            }
            type.ForgetSystem(slot);
            delete system;
        }
    }
    // The scope is released once, through the first type that has a shell, and only after all
    // systems are gone.
    for (int index : {0, 1}) {
        if (IInstrumentShell* shell = GetInitStartupType(index).GetShell()) {
            shell->ReleaseRunOnceScope();
            break;
        }
    }
    // The script-step libraries of both instrument kinds go with the instruments.
    FreeInstrumentLibraries();
}

void SetDelayedStartupConfig(CDelayedStartupConfig* config)
{
    // The earlier configuration is not deleted: its owner may still run it.
    static_cast<void>(Scheduling().delayedConfig.release());
    Scheduling().delayedConfig.reset(config);
}

CDelayedStartupConfig* GetDelayedStartupConfig() { return Scheduling().delayedConfig.get(); }

void AddPendingUnit(int unit) { QueuePendingUnit(unit, false); }

// A unit waits at most once, and the earlier entry keeps its restart flag: queued with false and
// then with true, it starts with false. Numbers are compared after narrowing to 16 bits.
void QueuePendingUnit(int unit, bool restart)
{
    auto& pending = Scheduling().pending;
    const auto u = static_cast<std::uint16_t>(unit);
    if (std::none_of(pending.begin(), pending.end(), [u](const SPendingUnit& p) { return p.unit == u; }))
        pending.push_back({u, restart});
}

void QueueNextStartup() { Scheduling().delayed.push_back(std::make_unique<CDelayedStartup>()); }

void ReleaseStartup()
{
    SScheduling& s = Scheduling();
    s.running = false;
    // An empty queue gets no timer, because RunNextStartup takes it as the end of the start-up and
    // may close the program.
    if (!s.pending.empty()) QueueNextStartup();
}

void QueueUnitRestart(int unit)
{
    Scheduling().delayed.push_back(std::make_unique<CDelayedStartup>(static_cast<std::uint16_t>(unit)));
}

void RunNextStartup()
{
    SScheduling& s = Scheduling();
    if (s.pending.empty()) {
        s.running = false;
        GetInitStartupType(0).CloseIfEmpty();
        return;
    }
    // Copied and removed before the start, which may itself change the queue.
    const SPendingUnit next = s.pending.front();
    s.pending.pop_front();
    if (s.delayedConfig) {
        // Set before StartUnit, so that a start that fails at once can clear it through
        // ReleaseStartup; set afterwards, it would stay on.
        s.running = true;
        s.delayedConfig->StartUnit(next.unit, next.restart);
    } else {
        s.running = false;
    }
}

void ClearDelayedStartups()
{
    SScheduling& s = Scheduling();
    s.delayed.clear();
    // Deletes the configuration, unlike SetDelayedStartupConfig, so none of its methods may still
    // be running.
    s.delayedConfig.reset();
}

bool IsStartupRunning() { return Scheduling().running; }

std::vector<SPendingUnit> GetPendingUnits() { return {Scheduling().pending.begin(), Scheduling().pending.end()}; }

std::size_t GetDelayedStartupCount() { return Scheduling().delayed.size(); }

// ---- CDelayedStartup -------------------------------------------------------------------

CDelayedStartup::CDelayedStartup()
{
    m_state->timer.SetHandler(this);
    m_state->timer.Start(kNextStartupDelayMs);
}

CDelayedStartup::CDelayedStartup(std::uint16_t unit)
{
    m_state->unit = unit;
    m_state->restart = true;
    m_state->timer.SetHandler(this);
    const CDelayedStartupConfig* config = GetDelayedStartupConfig();
    // The delay is fixed at this moment: 30,000 ms under CDelayedStartupConfig4810, 60,000 ms
    // without a configuration. A configuration set later does not change it.
    m_state->timer.Start(config ? config->GetRestartDelay(unit) : kDefaultRestartDelayMs);
}

void CDelayedStartup::OnTimer()
{
    // The start may clear the delayed start-ups (this one with them): keep what is needed.
    const std::shared_ptr<SDelayedStartupState> state = m_state;
    // Used only to compare addresses, since the object may be gone by then.
    const CDelayedStartup* self = this;
    if (state->restart) {
        QueuePendingUnit(state->unit, true);
        // While another unit is starting, this one just waits in the queue and is reached when
        // that start-up ends.
        if (!IsStartupRunning()) RunNextStartup();
    } else {
        RunNextStartup();
    }
    // Searched afresh because the start may have added or cleared entries. The erase deletes this
    // object, so no member may be used after it; the local state keeps the timer alive until the
    // return.
    auto& delayed = Scheduling().delayed;
    const auto found =
        std::find_if(delayed.begin(), delayed.end(), [self](const std::unique_ptr<CDelayedStartup>& d) { return d.get() == self; });
    if (found != delayed.end()) delayed.erase(found);
}
