#pragma once
// The start-up of the instrument units: the two process-wide start-up unit types
// (0 analyser units, "Units"/"Unit %d"; 1 degassing stations, "Dravels"/"Dravel %d") with
// the instrument systems in their slots and the menu positions of those, and the
// scheduling: the start-up runs from the message loop one unit after the other, the next
// 1,000 ms after the previous one ended; a lost unit joins the queue again after its
// restart delay; closing the program asks while work must survive a reboot.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "instrument/startup/InstrumentComBase.h"

class CInstConfigBase;
class CInstrumentSystemBase;
class IInstrumentShell;

class CInitStartupType {
public:
    static constexpr int kSlots = CInstrumentComUnitSlots::kSlots;
    static constexpr unsigned kCloseMessageId = 1990;
    static constexpr unsigned kDefaultCloseQuestionId = 1988;

    using StartFunction = void (*)(int typeIndex);
    using PrepareFunction = void (*)();
    using CountCallback = void (*)(void* argument);

    // The type's slots are the process's slots of its index (0 or 1).
    explicit CInitStartupType(int typeIndex);
    virtual ~CInitStartupType();

    // Removes the system's menu (when the type holds it), clears its slot and deletes it.
    virtual void RemoveSystem(CInstrumentSystemBase* system, bool closeProgramWhenLast);
    // Puts the system into slot index (0 to capacity - 1) and adds its menu.
    virtual void AddSystem(int index, CInstrumentSystemBase* system, unsigned menuBase);
    virtual CStr GetListKey() const = 0;
    virtual CStr GetItemName(int number) const = 0;

    // Null for an index outside the slots.
    CInstrumentSystemBase* GetSystem(int slot) const;
    void Init(StartFunction start, PrepareFunction prepare, int capacity);
    void SetCapacity(int capacity);
    void ReadCount(CountCallback callback, void* argument);
    void AddSystemAt(int index, CInstrumentSystemBase* system);
    // 1 when the program may close; asked is set when the user was asked.
    int QueryClose(unsigned messageId, bool& asked);
    // Closes the main window with message 1990 when no slot holds a system.
    void CloseIfEmpty();
    // Deletes the systems still held and forgets the start function, then clears the
    // delayed start-ups.
    void Reset();

    int GetCapacity() const { return m_capacity; }
    int GetCount() const { return m_count; }
    unsigned GetMenuBase() const { return m_menuBase; }
    StartFunction GetStartFunction() const { return m_start; }
    void SetSchedule(StartFunction start, unsigned menuBase);
    // The main window's side for this type's start-ups and systems (not owned); null: none
    // is shown and the program is never closed.
    void SetShell(IInstrumentShell* shell) { m_shell = shell; }
    IInstrumentShell* GetShell() const { return m_shell; }
    bool IsEmpty() const;
    bool Holds(const CInstrumentSystemBase* system) const;
    // Clears the slot without deleting its system (the program's end deletes it).
    void ForgetSystem(int slot) { m_slots.Set(slot, nullptr); }

protected:
    // The menu-bar position of slot i's menu.
    virtual int MenuPosition(int slot) const = 0;

    CInstrumentComUnitSlots& m_slots;

private:
    void ReleaseSystems();

    StartFunction m_start = nullptr;
    IInstrumentShell* m_shell = nullptr;
    int m_capacity = 0;
    int m_count = 0;
    unsigned m_menuBase = 0;
};

class CInitStartupAnalyzer : public CInitStartupType {
public:
    CInitStartupAnalyzer() : CInitStartupType(0) {}
    void RemoveSystem(CInstrumentSystemBase* system, bool closeProgramWhenLast) override;
    CStr GetListKey() const override { return u"Units"; }
    CStr GetItemName(int number) const override;

protected:
    // 1 + the occupied slots before it, + 1 under a maximized document window.
    int MenuPosition(int slot) const override;
};

class CInitStartupPrepUnit : public CInitStartupType {
public:
    CInitStartupPrepUnit() : CInitStartupType(1) {}
    CStr GetListKey() const override { return u"Dravels"; }
    CStr GetItemName(int number) const override;

protected:
    int MenuPosition(int slot) const override { return slot; }
};

// What the model's start-up gives the scheduling: how to start a unit, and how long a
// lost unit waits before it is started again.
class CDelayedStartupConfig {
public:
    virtual ~CDelayedStartupConfig() = default;
    virtual std::uint32_t GetRestartDelay(int unit) const = 0;
    virtual void StartUnit(int unit, bool restart) = 0;
};

// Type 0 or 1; the first call makes both.
CInitStartupType& GetInitStartupType(int index);
// The type the configuration was recorded with; type 0 when it was not.
CInitStartupType& FindInitStartupType(const std::shared_ptr<CInstConfigBase>& config);
// Records the configuration's type (an earlier record stays).
void RecordConfigStartupType(const std::shared_ptr<CInstConfigBase>& config, int typeIndex);

// Stores the start function, menu base and the main window's shell in the type and posts
// message 1334 + index to the main window.
void ScheduleStartup(int typeIndex, CInitStartupType::StartFunction start, unsigned menuBase,
                     IInstrumentShell* shell);
inline constexpr unsigned kStartupTypeMessage = 1334;
// Calls the type's stored start function with the index.
void RunScheduledStartup(int typeIndex);
// 1 when every type lets the program close (asking at most once).
int MayCloseInstruments(unsigned messageId);
// Program end: every system's end is logged (2533) and the system deleted; then the
// run-once scope and the instrument kinds' script-step libraries are released.
void ShutdownAllInstruments();
inline constexpr unsigned kShutdownEventId = 2533;

// Takes the configuration (owned; replaces the pointer).
void SetDelayedStartupConfig(CDelayedStartupConfig* config);
CDelayedStartupConfig* GetDelayedStartupConfig();
void AddPendingUnit(int unit);
void QueuePendingUnit(int unit, bool restart);
void QueueNextStartup();
// A start-up ended without handing over to the next one (the unit closed after a connect
// time-out or a failed restart): the start-up is no longer running, and the next one is
// queued only when a unit waits, so such an ending never closes the program.
void ReleaseStartup();
void QueueUnitRestart(int unit);
void RunNextStartup();
void ClearDelayedStartups();
bool IsStartupRunning();
// The units waiting, in order (unit, restart).
struct SPendingUnit {
    std::uint16_t unit = 0;
    bool restart = false;
};
std::vector<SPendingUnit> GetPendingUnits();
std::size_t GetDelayedStartupCount();
inline constexpr std::uint32_t kNextStartupDelayMs = 1000;
inline constexpr std::uint32_t kDefaultRestartDelayMs = 60000;
