/*
 * Implements the steps that open and close blocks in a script. The conditional start keeps its
 * show-if data, puts it into words for its description, details and report text, and makes its own
 * stop step from the type code in its ids. The stops have an empty body and append one record
 * without arguments. Predicates such as IsIfStart and IsIfStop mark the ends of a block for the
 * placement check.
 */
#include "scripts/editing/ControlSteps.h"

#include "scripts/editing/EditingStringIds.h"
#include "scripts/records/Script4810.h"

CScrAnlDoIfStart::CScrAnlDoIfStart(std::int32_t kind, const SIds& ids) : CScrShowIfBase(kind), m_ids(ids) {}

CScrAnlDoIfStart::CScrAnlDoIfStart(const CScrAnlDoIfStart& other)
    : CScrAnlStep(other), CScrShowIfBase(other.GetShowIf().GetKind()), m_ids(other.m_ids)
{
    // The show-if base was built above from the kind alone; this assignment brings over the
    // conditions, without which the copy would lose them.
    GetShowIf() = other.GetShowIf();
}

void CScrAnlDoIfStart::SetDefaults() { GetShowIf().SetDefaults(); }

// One byte is counted beyond the show-if data; a stop step, whose body is empty, reports just that
// byte.
std::size_t CScrAnlDoIfStart::GetStoredSize() const { return GetShowIf().GetStoredSize() + 1; }

std::uint16_t CScrAnlDoIfStart::ReadBody(std::istream& in)
{
    GetShowIf().Read(in);
    return StreamOk(in);
}

std::uint16_t CScrAnlDoIfStart::WriteBody(std::ostream& out) const
{
    GetShowIf().Write(out);
    return StreamOk(out);
}

bool CScrAnlDoIfStart::HasEditor() const { return true; }
std::uint16_t CScrAnlDoIfStart::GetTypeCode() const { return m_ids.typeCode; }

bool CScrAnlDoIfStart::MayInsert(Steps steps, std::size_t position) const
{
    // Passes the two predicates that mark a conditional's ends, so record and repeat blocks play
    // no part in this check.
    return AllBlocksClosedBefore(steps, position, &CScrAnlStep::IsIfStart, &CScrAnlStep::IsIfStop);
}

CStr CScrAnlDoIfStart::GetName() const { return CStr(kStrIfStartName); }

CStr CScrAnlDoIfStart::ConditionText(std::size_t item, const wchar_t* separator) const
{
    const std::int32_t condition = GetShowIf().conditions[item];
    // Only 0 and 1 require anything; the instrument takes every other value as don't care.
    if (condition != CScrShowIfData::kSet && condition != CScrShowIfData::kClear)
        return {};
    // Both texts are found by adding to a base id: with labelBase 3000, item 2 and condition 1
    // give strings 3002 and 3087. The test above keeps the second id to 3086 or 3087.
    return CStr(static_cast<unsigned int>(m_ids.labelBase + item)) + separator +
           CStr(static_cast<unsigned int>(kStrConditionSet + condition));
}

CStr CScrAnlDoIfStart::GetDescription() const
{
    if (GetShowIf().always != 0)
        return CStr(kStrIfAlways);
    CStr text(kStrIfStartName);
    for (std::size_t i = 0; i < GetShowIf().conditions.size(); ++i) {
        const CStr condition = ConditionText(i, L" ");
        // The first item that requires something ends the search, which keeps the description
        // short; GetDetails lists them all.
        if (!condition.IsEmpty())
            return text + L" " + condition;
    }
    return text;
}

CStr CScrAnlDoIfStart::GetDetails() const
{
    if (GetShowIf().always != 0)
        return CStr(kStrIfAlways);
    CStr text(kStrIfStartName);
    bool first = true;
    for (std::size_t i = 0; i < GetShowIf().conditions.size(); ++i) {
        const CStr condition = ConditionText(i, L":");
        if (condition.IsEmpty())
            continue;
        text += CStr(first ? L" - " : L", ") + condition;
        // Cleared after the first item added, not the first one visited, so leading don't-care
        // items leave no stray comma. Items 1 and 3 give the name, " - ", item 1, ", " and item 3.
        first = false;
    }
    return text;
}

CStr CScrAnlDoIfStart::GetReportText() const { return GetDetails(); }
bool CScrAnlDoIfStart::IsIfStart() const { return true; }

std::unique_ptr<CScrAnlStep> CScrAnlDoIfStart::CreateClosingStep() const
{
    return std::make_unique<CScrAnlDoIfStop>(m_ids.stopTypeCode);
}

void CScrAnlBlockStop::SetDefaults() {}
std::size_t CScrAnlBlockStop::GetStoredSize() const { return 1; }
std::uint16_t CScrAnlBlockStop::ReadBody(std::istream& in) { return StreamOk(in); }
std::uint16_t CScrAnlBlockStop::WriteBody(std::ostream& out) const { return StreamOk(out); }
std::uint16_t CScrAnlBlockStop::GetTypeCode() const { return m_typeCode; }
// A stop cannot be inserted by itself; the conditional's stop comes from its start's
// CreateClosingStep.
bool CScrAnlBlockStop::MayInsert(Steps, std::size_t) const { return false; }

std::unique_ptr<CScrAnlStep> CScrAnlDoIfStop::Clone() const { return std::make_unique<CScrAnlDoIfStop>(*this); }
// The running number and the registry are left unused, since the record is the same wherever the
// step stands.
void CScrAnlDoIfStop::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    script.AddRecord32759();
}
CStr CScrAnlDoIfStop::GetName() const { return CStr(kStrIfStopName); }
bool CScrAnlDoIfStop::IsIfStop() const { return true; }

std::unique_ptr<CScrAnlStep> CScrAnlRecordStop::Clone() const { return std::make_unique<CScrAnlRecordStop>(*this); }
void CScrAnlRecordStop::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    script.AddRecord32763();
}
CStr CScrAnlRecordStop::GetName() const { return CStr(kStrRecordStopName); }
bool CScrAnlRecordStop::IsRecordStop() const { return true; }

std::unique_ptr<CScrAnlStep> CScrAnlRepeatStop::Clone() const { return std::make_unique<CScrAnlRepeatStop>(*this); }
void CScrAnlRepeatStop::AppendRecords(CScrScript4810& script, std::uint16_t, CRecordingRegistry*) const
{
    script.AddRecord32755();
}
CStr CScrAnlRepeatStop::GetName() const { return CStr(kStrRepeatStopName); }
bool CScrAnlRepeatStop::IsRepeatStop() const { return true; }
