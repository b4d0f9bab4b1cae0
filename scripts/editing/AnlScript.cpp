/*
 * Keeps an ordered list of steps, loads and saves it, compiles it into script records and renders
 * it as text and report rows. The vector's size is the capacity, and m_count tells how many
 * leading entries are in use; the editing methods keep those entries filled without gaps. Steps
 * release their recordings in the registry before they are deleted, and WriteBinary takes its
 * recording count from that registry. WriteBinary also numbers the operator prompts across the
 * steps, and GetRunningText walks the same counts to turn such a number back into a step.
 */
#include "scripts/editing/AnlScript.h"

#include <algorithm>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "scripts/editing/EditingStringIds.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/AnlStep.h"
#include "scripts/steps/StepTexts.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

// A version-1 script holds its library name as this many ANSI bytes.
constexpr int kAnsiLibraryNameBytes = 32;
constexpr std::uint16_t kCapacityStep = 10;

// The two column widths fill the table exactly: 775 - 75 = 700 = 100 + 600.
constexpr std::int32_t kTableLeft = 75;
constexpr std::int32_t kTableRight = 775;
constexpr std::int32_t kNumberColumnWidth = 100;
constexpr std::int32_t kStepColumnWidth = 600;
constexpr std::uint8_t kClearedColumnFlags = 2 | 4;

constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kBlack = 0;

}  // namespace

CScrAnlScript::CScrAnlScript(std::int32_t kind) : m_kind(kind), m_registry(kind) {}

// The steps must go here, while the registry member still exists, because each one releases its
// recording in it.
CScrAnlScript::~CScrAnlScript() { DeleteSteps(0); }

void CScrAnlScript::SetDefaults() { Clear(); }

void CScrAnlScript::DeleteSteps(std::size_t first)
{
    // The walk covers the whole capacity, not m_count: a failed ReadBody leaves steps in place
    // while m_count is still 0. Adjusting m_count is left to the caller.
    for (std::size_t i = first; i < m_steps.size(); ++i) {
        if (m_steps[i]) {
            m_steps[i]->ReleaseRecording(m_registry);
            m_steps[i].reset();
        }
    }
}

void CScrAnlScript::Clear()
{
    DeleteSteps(0);
    m_count = 0;
}

std::unique_ptr<CScrAnlStep> CScrAnlScript::InsertStep(std::unique_ptr<CScrAnlStep> step, std::uint16_t index)
{
    if (!step || index > m_count || m_count == kMaxSteps)
        return step;
    if (m_count == m_steps.size()) {
        // Capacity grows by ten up to the limit: 20 becomes 30, but 65530 becomes 65535. The
        // full-script test above ensures that at least one entry is gained.
        const std::size_t grown = std::min<std::size_t>(m_steps.size() + kCapacityStep, kMaxSteps);
        m_steps.resize(grown);
    }
    // Moving from the back keeps entries from overwriting each other. Inserting at 1 among 3 steps
    // moves 2 to 3, then 1 to 2, and leaves entry 1 free; the growth above guarantees that entry 3
    // exists.
    std::move_backward(m_steps.begin() + index, m_steps.begin() + m_count, m_steps.begin() + m_count + 1);
    m_steps[index] = std::move(step);
    ++m_count;
    return nullptr;
}

void CScrAnlScript::DeleteStep(std::uint16_t index)
{
    if (index >= m_count)
        return;
    m_steps[index]->ReleaseRecording(m_registry);
    m_steps[index].reset();
    // Closes the gap: deleting 1 of 4 steps moves 2 to 1 and 3 to 2, and the moved-from entry 3 is
    // left null as spare capacity.
    std::move(m_steps.begin() + index + 1, m_steps.begin() + m_count, m_steps.begin() + index);
    --m_count;
}

void CScrAnlScript::SwapSteps(std::uint16_t index)
{
    // The sum is computed as int, so index 65535 gives 65536 and fails the test instead of
    // wrapping to 0.
    if (index + 1 < m_count)
        std::swap(m_steps[index], m_steps[index + 1]);
}

CScrAnlStep* CScrAnlScript::GetStep(std::size_t index) const
{
    return index < m_count ? m_steps[index].get() : nullptr;
}

std::uint8_t CScrAnlScript::GetVersion() const { return 2; }

std::size_t CScrAnlScript::GetStoredSize() const
{
    std::size_t size = static_cast<std::size_t>(GetInstrumentFileNames(m_kind).GetLibraryName().GetStreamSize()) + 5;
    // The two extra bytes per step are the type code that precedes its data.
    for (std::uint16_t i = 0; i < m_count; ++i)
        size += m_steps[i]->GetStoredSize() + 2;
    return size;
}

std::uint16_t CScrAnlScript::ReadBody(std::istream& in)
{
    const SInstrumentFileNames& library = GetInstrumentFileNames(m_kind);
    CStr name;
    if (GetVersionMember() == 1)
        name.ReadAnsi(in, kAnsiLibraryNameBytes);
    else
        ReadStoredText(in, name);
    std::uint16_t version = 0;
    std::uint16_t count = 0;
    ReadLE(in, version);
    ReadLE(in, count);
    // The script must belong to this kind's library and must not be newer than the installed one.
    // The check comes before Clear, so a rejected header leaves the present steps untouched.
    if (in.fail() || name.Text() != library.GetLibraryName().Text() || version > library.GetLibraryVersion()) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    // m_count stays 0 from here until every step has been read, so a failure part-way leaves an
    // empty script.
    Clear();
    if (m_steps.size() < count)
        m_steps.resize(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint16_t code = 0;
        ReadLE(in, code);
        const auto* prototype = dynamic_cast<const CScrAnlStep*>(library.GetObject(code));
        if (in.fail() || code >= library.GetObjectCount() || prototype == nullptr) {
            in.setstate(std::ios::failbit);
            break;
        }
        // The stored code selects a prototype in the library; its clone has the right class and
        // then reads its own data from the stream.
        std::unique_ptr<CScrAnlStep> step = prototype->Clone();
        if (!step->Read(in))
            break;
        // Registration follows Read because the recording a step names is part of what it has just
        // loaded.
        step->RegisterRecording(m_registry);
        m_steps[i] = std::move(step);
    }
    if (in.fail()) {
        DeleteSteps(0);
        return 0;
    }
    m_count = count;
    return StreamOk(in);
}

std::uint16_t CScrAnlScript::WriteBody(std::ostream& out) const
{
    // The order here must match ReadBody: name, library version, count, then type code and data
    // for each step. The installed library's version is written, even if the script was read from
    // an older one.
    const SInstrumentFileNames& library = GetInstrumentFileNames(m_kind);
    library.GetLibraryName().Write(out);
    WriteLE(out, library.GetLibraryVersion());
    WriteLE(out, m_count);
    for (std::uint16_t i = 0; i < m_count && out.good(); ++i) {
        WriteLE(out, m_steps[i]->GetTypeCode());
        if (!m_steps[i]->Write(out))
            break;
    }
    return StreamOk(out);
}

std::uint16_t CScrAnlScript::WriteBinary(CScrScript4810& script) const
{
    script.AddRecord32752();
    std::uint16_t runningNumber = 0;
    for (std::uint16_t i = 0; i < m_count; ++i) {
        script.AddRecord32765(i);
        m_steps[i]->AppendRecords(script, runningNumber, const_cast<CRecordingRegistry*>(&m_registry));
        // Each step receives the number of its first prompt. With running counts 2, 0 and 1 the
        // steps start at 0, 2 and 2.
        runningNumber = static_cast<std::uint16_t>(runningNumber + m_steps[i]->GetRunningCount());
    }
    const std::size_t recordings = m_registry.GetCount();
    // 128 recordings still pass; 129 set the flag, yet the records stay appended and the full
    // number is returned.
    if (recordings > kMaxRecordings)
        script.SetTooManyRecordings();
    return static_cast<std::uint16_t>(recordings);
}

CStr CScrAnlScript::GetStepText(std::uint16_t index) const
{
    const CScrAnlStep* step = GetStep(index);
    return CStr(MakeFormat(CStr(L"%d. %s")) % (index + 1) % (step ? step->GetDescription() : CStr()));
}

CStr CScrAnlScript::GetRunningText(std::uint16_t runningNumber) const
{
    std::size_t base = 0;
    for (std::uint16_t i = 0; i < m_count; ++i) {
        const std::uint16_t count = m_steps[i]->GetRunningCount();
        // Undoes the numbering of WriteBinary: with counts 2, 0 and 1, number 2 passes the first
        // two steps and becomes prompt 0 of the third. A number beyond the total gives an empty
        // text.
        if (runningNumber < base + count)
            return m_steps[i]->GetRunningText(static_cast<int>(runningNumber - base));
        base += count;
    }
    return {};
}

CStr CScrAnlScript::GetPromptText(std::uint16_t index, int code) const
{
    const CScrAnlStep* step = GetStep(index);
    return step ? step->GetPromptText(code) : CStr();
}

CModelessOwner* CScrAnlScript::CreateStepPrompt(HWND owner, std::uint16_t index, std::uint16_t value,
                                                std::shared_ptr<void> context) const
{
    const CScrAnlStep* step = GetStep(index);
    return step ? step->CreatePrompt(owner, value, std::move(context)) : nullptr;
}

bool CScrAnlScript::HasTimedWait(std::uint16_t index) const
{
    const CScrAnlStep* step = GetStep(index);
    if (step == nullptr)
        return false;
    // Both start at zero so that a unit the step does not supply cannot count as a wait; a step
    // that supplies a zero time has no timed wait either.
    double seconds = 0;
    double minutes = 0;
    const bool hasSeconds = step->GetWaitSeconds(seconds);
    const bool hasMinutes = step->GetWaitMinutes(minutes);
    return (hasSeconds || hasMinutes) && (seconds > 0 || minutes > 0);
}

void CScrAnlScript::AddStepsTable(const SReportTablePlace& place) const
{
    CReportColumnTable table(&place.page, place.linkSlot, CStr(), 2, kTableLeft, kTableRight, place.model);
    table.SetColumnTitle(0, CStr(kStrStepNumberTitle));
    table.SetColumnTitle(1, CStr(kStrStepTitle));
    const std::int32_t widths[] = {kNumberColumnWidth, kStepColumnWidth};
    for (std::uint16_t column = 0; column < 2; ++column) {
        if (STableColumnInfo* info = table.GetColumnInfo(column)) {
            info->columnWidth = widths[column];
            info->flags = static_cast<std::uint8_t>(info->flags & ~kClearedColumnFlags);
        }
    }
    // An empty script still gets one row of blank cells, so the table is not left with titles
    // alone.
    if (m_count == 0) {
        table.AddText(0, CStr());
        table.AddText(1, CStr());
        return;
    }
    for (std::uint16_t i = 0; i < m_count; ++i) {
        table.AddText(0, CStr(MakeFormat(CStr(L"%d")) % (i + 1)));
        table.AddText(1, m_steps[i]->GetReportText());
    }
}

bool CScrAnlScript::IsBlockStart(const CScrAnlStep& step)
{
    return step.IsRecordStart() || step.IsRepeatStart() || step.IsIfStart();
}

bool CScrAnlScript::IsBlockStop(const CScrAnlStep& step)
{
    return step.IsRecordStop() || step.IsRepeatStop() || step.IsIfStop();
}

CStr CScrAnlScript::GetIndent(std::size_t position, const CScrAnlScript& script)
{
    const CScrAnlStep* step = script.GetStep(position);
    if (step == nullptr)
        return {};
    std::size_t depth = 0;
    // The depth is counted from the first step on each call. Code that goes through a whole list
    // can carry the depth along with DepthAfter and IndentAt instead of repeating this walk for
    // every row.
    for (std::size_t i = 0; i < position; ++i)
        depth = DepthAfter(*script.GetStep(i), depth);
    return IndentAt(*step, depth);
}

std::size_t CScrAnlScript::DepthAfter(const CScrAnlStep& step, std::size_t depth)
{
    if (IsBlockStart(step))
        ++depth;
    // A stop without a start leaves the depth at 0; the unsigned value would otherwise wrap to a
    // huge indentation.
    if (IsBlockStop(step) && depth > 0)
        --depth;
    return depth;
}

CStr CScrAnlScript::IndentAt(const CScrAnlStep& step, std::size_t depth)
{
    // A stop is drawn one level out, under its start: a repeat start, an inner step and the repeat
    // stop have depths 0, 1 and 1 before them and get 2, 4 and 2 spaces.
    if (IsBlockStop(step) && depth > 0)
        --depth;
    CStr indent;
    indent.Append(u' ', static_cast<int>(2 + 2 * depth));
    return indent;
}

std::uint32_t CScrAnlScript::GetRowColour(std::size_t position, const CScrAnlScript& script)
{
    const CScrAnlStep* step = script.GetStep(position);
    // A position past the end has no step and yields black.
    return step && (IsBlockStart(*step) || IsBlockStop(*step)) ? kBlue : kBlack;
}
