#pragma once
// One instrument script as the user builds it: an ordered list of steps of one
// instrument kind, stored with the name and version of the kind's script library and
// compiled into one record buffer (WriteBinary). It keeps the registry of the
// recordings its steps name: every step that names one holds one reference there from
// the moment it enters the script until it is deleted.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "platform/Messages.h"
#include "storage/scriptservices/RecordingRegistry.h"

class CModelessOwner;
class CSubEditor;
class CVXBaseView;
class CScrAnlStep;
class CScrScript4810;
struct SReportTablePlace;

class CScrAnlScript : public CDataContainer {
public:
    // The most steps a script holds: its count is 16-bit.
    static constexpr std::uint16_t kMaxSteps = 0xFFFF;
    // WriteBinary sets the too-many flag beyond this many recordings.
    static constexpr std::size_t kMaxRecordings = 128;

    explicit CScrAnlScript(std::int32_t kind);
    ~CScrAnlScript() override;
    CScrAnlScript(const CScrAnlScript&) = delete;
    CScrAnlScript& operator=(const CScrAnlScript&) = delete;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override;

    // Releases and deletes every step; the capacity stays.
    void Clear();
    // Takes the step and puts it before the step at the index (the count appends). An
    // index above the count, or a full script, inserts nothing: the step is handed back.
    std::unique_ptr<CScrAnlStep> InsertStep(std::unique_ptr<CScrAnlStep> step, std::uint16_t index);
    void DeleteStep(std::uint16_t index);
    // Swaps the step at the index with the one after it; nothing past the last pair.
    void SwapSteps(std::uint16_t index);
    CScrAnlStep* GetStep(std::size_t index) const;
    std::uint16_t GetStepCount() const { return m_count; }
    std::uint16_t GetCapacity() const { return static_cast<std::uint16_t>(m_steps.size()); }
    CRecordingRegistry& GetRecordingRegistry() { return m_registry; }
    const CRecordingRegistry& GetRecordingRegistry() const { return m_registry; }
    std::int32_t GetKind() const { return m_kind; }

    // Appends the whole script; the number of recordings it declares.
    std::uint16_t WriteBinary(CScrScript4810& script) const;

    // "%d. %s" with index + 1 and the step's description (empty past the end).
    CStr GetStepText(std::uint16_t index) const;
    // The text of an operator prompt by its running number.
    CStr GetRunningText(std::uint16_t runningNumber) const;
    CStr GetPromptText(std::uint16_t index, int code) const;
    // The step's own prompt window, or null; the context is released either way.
    CModelessOwner* CreateStepPrompt(HWND owner, std::uint16_t index, std::uint16_t value,
                                     std::shared_ptr<void> context) const;
    // Whether the step waits for a time above zero.
    bool HasTimedWait(std::uint16_t index) const;
    // Two columns: the step number and the step's report text.
    void AddStepsTable(const SReportTablePlace& place) const;

    // The script editor (scripts/editing/gui) on the view's dialog, owned by the view; a
    // viewer when not editable.
    CSubEditor* CreateEditor(CVXBaseView* view, bool editable);

    static bool IsBlockStart(const CScrAnlStep& step);
    static bool IsBlockStop(const CScrAnlStep& step);
    // Two spaces and two more for each block the step stands in; a stop stands at
    // the depth of its start.
    static CStr GetIndent(std::size_t position, const CScrAnlScript& script);
    // The steps of a list, one after the other: the depth after the step, and the
    // indentation of the step at the depth before it.
    static std::size_t DepthAfter(const CScrAnlStep& step, std::size_t depth);
    static CStr IndentAt(const CScrAnlStep& step, std::size_t depth);
    // Blue for a block start or stop, black otherwise (0x00BBGGRR).
    static std::uint32_t GetRowColour(std::size_t position, const CScrAnlScript& script);

private:
    // Deletes the steps from `first` on after they released their recordings.
    void DeleteSteps(std::size_t first);

    std::int32_t m_kind;
    std::uint16_t m_count = 0;
    std::vector<std::unique_ptr<CScrAnlStep>> m_steps;  // the capacity's entries
    CRecordingRegistry m_registry;
};
