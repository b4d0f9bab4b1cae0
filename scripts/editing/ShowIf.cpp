/*
 * Holds a set of conditions on an instrument kind's items, tests it against the values a run
 * recorded, and renders it as a 32-byte record or as report rows. The number of conditions comes
 * from a table shared by the sets of a kind, so SetConditionVersions has to run before a set is
 * constructed or read. Reading uses the same table to find how many items an older stored set held
 * and pads the rest. The second class wraps one such set, and its tests and output methods let the
 * always flag override the conditions.
 */
#include "scripts/editing/ShowIf.h"

#include <algorithm>

#include "core/io/BinaryIO.h"
#include "reports/model/tables/ReportParamTable.h"
#include "scripts/editing/EditingStringIds.h"
#include "scripts/steps/AnlStep.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

// kDegasStationKind has its own slot and any other kind value shares slot 0. The function-local
// static is built on first use, so a call during start-up finds it ready.
std::vector<std::uint16_t>& VersionTable(std::int32_t kind)
{
    static std::vector<std::uint16_t> tables[2];
    return tables[kind == kDegasStationKind ? 1 : 0];
}

// The last entry is today's count: a table of 6, 8 gives 8, and an empty table gives 0, hence sets
// without conditions.
std::size_t CurrentItemCount(std::int32_t kind)
{
    const auto& table = GetConditionVersions(kind);
    return table.empty() ? 0 : table.back();
}

}  // namespace

void SetConditionVersions(std::int32_t kind, std::vector<std::uint16_t> itemCounts)
{
    VersionTable(kind) = std::move(itemCounts);
}

const std::vector<std::uint16_t>& GetConditionVersions(std::int32_t kind) { return VersionTable(kind); }

// m_kind has to be set before SetDefaults runs, because the kind decides how many conditions are
// allocated.
CScrShowIfData::CScrShowIfData(std::int32_t kind) : m_kind(kind) { SetDefaults(); }

void CScrShowIfData::SetDefaults()
{
    always = 1;
    conditions.assign(CurrentItemCount(m_kind), kDontCare);
}

// Each condition is written as 2 bytes and always as another 2, and the size counts one byte
// beyond that body. Eight conditions give 18 bytes from WriteBody and 19 here.
std::size_t CScrShowIfData::GetStoredSize() const { return 2 * conditions.size() + 3; }

std::uint16_t CScrShowIfData::ReadBody(std::istream& in)
{
    const auto& table = GetConditionVersions(m_kind);
    const std::uint8_t version = GetVersionMember();
    conditions.assign(CurrentItemCount(m_kind), kDontCare);
    // With a table of 6, 8 a version 0 set reads six conditions and leaves items 6 and 7 at
    // kDontCare. A version past the table reads no conditions, just the always flag.
    const std::size_t stored = version < table.size() ? std::min<std::size_t>(table[version], conditions.size()) : 0;
    ReadLE(in, always);
    for (std::size_t i = 0; i < stored; ++i) {
        std::uint16_t condition = kDontCare;
        // On a failed read this condition and the later ones keep kDontCare.
        if (!ReadLE(in, condition))
            break;
        conditions[i] = condition;
    }
    return StreamOk(in);
}

std::uint16_t CScrShowIfData::WriteBody(std::ostream& out) const
{
    WriteLE(out, always);
    for (const std::int32_t condition : conditions)
        WriteLE(out, static_cast<std::uint16_t>(condition));
    return StreamOk(out);
}

// The version is the index of the table's last entry, so ReadBody can look the count up again;
// appending an entry raises it by one.
std::uint8_t CScrShowIfData::GetVersion() const
{
    const auto& table = GetConditionVersions(m_kind);
    return table.empty() ? 0 : static_cast<std::uint8_t>(table.size() - 1);
}

CScrShowIfBase::CScrShowIfBase(std::int32_t kind) : m_showIf(kind) {}

CScrShowIfBase::~CScrShowIfBase() = default;

bool CScrShowIfBase::Evaluate(const ScrItemValues* values) const
{
    if (m_showIf.always != 0 || values == nullptr)
        return true;
    for (std::size_t i = 0; i < m_showIf.conditions.size(); ++i) {
        const auto found = values->find(static_cast<std::int32_t>(i));
        // An item that was not recorded counts as clear: it fails kSet and passes kClear. Any
        // condition other than these two passes whatever the value.
        const bool set = found != values->end() && found->second != 0;
        const std::int32_t condition = m_showIf.conditions[i];
        if ((condition == CScrShowIfData::kSet && !set) || (condition == CScrShowIfData::kClear && set))
            return false;
    }
    return true;
}

void CScrShowIfBase::GetConditionBlock(std::int32_t* buffer, std::size_t count) const
{
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t value = CScrShowIfData::kDontCare;
        if (m_showIf.always == 0 && i < m_showIf.conditions.size()) {
            const std::int32_t condition = m_showIf.conditions[i];
            if (condition == CScrShowIfData::kSet || condition == CScrShowIfData::kClear)
                value = condition;
        }
        buffer[i] = value;
    }
}

std::array<std::uint8_t, 32> CScrShowIfBase::GetConditionBlock32() const
{
    // GetConditionBlock fills all eight places whatever the set's size, so no value is left
    // uninitialised. A kClear condition for item 1 becomes the bytes 01 00 00 00 at offsets 4 to
    // 7.
    std::int32_t values[8];
    GetConditionBlock(values, 8);
    std::array<std::uint8_t, 32> block{};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto value = static_cast<std::uint32_t>(values[i]);
        for (std::size_t b = 0; b < 4; ++b)
            block[4 * i + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
    return block;
}

void CScrShowIfBase::GetConditionLists(CStr& required, CStr& excluded) const
{
    required.Empty();
    excluded.Empty();
    if (m_showIf.always != 0)
        return;
    const SInstrumentFileNames& names = GetInstrumentFileNames(m_showIf.GetKind());
    for (std::size_t i = 0; i < m_showIf.conditions.size(); ++i) {
        const std::int32_t condition = m_showIf.conditions[i];
        CStr* list = condition == CScrShowIfData::kSet ? &required : condition == CScrShowIfData::kClear ? &excluded : nullptr;
        if (list)
            list->AppendWithSeparator(names.GetStepCaption(static_cast<int>(i)), CStr(L","));
    }
}

void CScrShowIfBase::AddConditionRows(CReportParamTable& table) const
{
    CStr required;
    CStr excluded;
    GetConditionLists(required, excluded);
    // Both lists are empty when always is set and also when no condition is kSet or kClear; either
    // way the report gets the single "no condition" row.
    if (required.IsEmpty() && excluded.IsEmpty()) {
        table.AddRow(kStrNoShowIfCondition, 0);
        return;
    }
    if (!required.IsEmpty())
        table.AddRow(kStrShowIfRequired, required);
    if (!excluded.IsEmpty())
        table.AddRow(kStrShowIfExcluded, excluded);
}

// The active object's dialog works on that object's own set, so this set is copied in, edited
// there and copied back if confirmed.
bool CScrShowIfBase::EditShowIf(HWND parent)
{
    CScriptLibraryObject* active = GetInstrumentFileNames(m_showIf.GetKind()).FindActiveObject();
    // Both casts look at the same object: one side supplies the dialog, the other the set it
    // edits. Without an active object both are null.
    auto* step = dynamic_cast<CScrAnlStep*>(active);
    auto* lender = dynamic_cast<CScrShowIfBase*>(active);
    if (step == nullptr || lender == nullptr)
        return false;
    const CScrShowIfData saved = lender->GetShowIf();
    lender->GetShowIf() = m_showIf;
    const bool confirmed = step->Edit(parent, true, nullptr, false);
    if (confirmed)
        m_showIf = lender->GetShowIf();
    // The lender gets its own set back after a cancel as well as after a confirmation, so the
    // shared catalogue object is unchanged by the loan.
    lender->GetShowIf() = saved;
    return confirmed;
}
