/*
 * Owns the reports of a run in order and stores each one after its kind, from which MakeReport
 * creates the right class on reading. The slots below m_count each hold a report, and those from
 * m_count on are empty spare room; the loops rely on this and use the slots without a null test.
 * Every change of the list must therefore keep the filled slots together at the front.
 */
#include "service/reports/ScrRptList.h"

#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptLog.h"
#include "service/summary/ScrRptSummary.h"

CScrRptList::CScrRptList(std::int32_t instrumentKind) : m_kind(instrumentKind) {}

CScrRptList::~CScrRptList() = default;

// Destroys the reports but keeps the slots for later use.
void CScrRptList::Clear()
{
    for (auto& slot : m_slots)
        slot.reset();
    m_count = 0;
}

std::size_t CScrRptList::GetStoredSize() const
{
    // The version byte and the u16 count; each report adds 2 bytes for its kind.
    std::size_t size = 3;
    for (std::uint16_t i = 0; i < m_count; ++i)
        size += 2 + m_slots[i]->GetStoredSize();
    return size;
}

// An unknown kind gives null, which ReadBody treats as a failed read.
std::unique_ptr<CScrRpt> CScrRptList::MakeReport(std::uint16_t kind) const
{
    switch (kind) {
    case CScrRpt::kLog:
        return std::make_unique<CScrRptLog>();
    case CScrRpt::kData:
        return std::make_unique<CScrRptData>(m_kind);
    case CScrRpt::kSummary:
        return std::make_unique<CScrRptSummary>(m_kind);
    default:
        return nullptr;
    }
}

std::uint16_t CScrRptList::ReadBody(std::istream& in)
{
    std::uint16_t count = 0;
    if (!ReadLE(in, count))
        return 0;
    Clear();
    if (m_slots.size() < count)
        m_slots.resize(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint16_t kind = 0;
        std::unique_ptr<CScrRpt> report = ReadLE(in, kind) ? MakeReport(kind) : nullptr;
        if (!report || !report->Read(in)) {
            Clear();
            return StreamOk(in);
        }
        m_slots[i] = std::move(report);
        // Raised only once the slot is filled, so the count never covers an empty slot.
        m_count = static_cast<std::uint16_t>(i + 1);
    }
    return StreamOk(in);
}

std::uint16_t CScrRptList::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_count);
    for (std::uint16_t i = 0; i < m_count; ++i) {
        WriteLE(out, m_slots[i]->GetKind());
        if (!m_slots[i]->Write(out))
            break;
    }
    return StreamOk(out);
}

// Takes the report only when it is inserted; on a refused position the caller still owns it. A
// position equal to the count appends.
void CScrRptList::InsertAt(std::unique_ptr<CScrRpt>& report, std::uint16_t position)
{
    if (!report || position > m_count)
        return;
    if (m_count >= m_slots.size())
        m_slots.resize(m_slots.size() + kGrowth);
    // Moves from the top down so that nothing is overwritten: inserting at 1 of 3 moves slot 2 to
    // 3, then slot 1 to 2.
    for (std::uint16_t i = m_count; i > position; --i)
        m_slots[i] = std::move(m_slots[i - 1]);
    m_slots[position] = std::move(report);
    ++m_count;
}

void CScrRptList::RemoveAt(std::uint16_t position)
{
    if (position >= m_count)
        return;
    for (std::uint16_t i = position; i + 1 < m_count; ++i)
        m_slots[i] = std::move(m_slots[i + 1]);
    --m_count;
    // Destroys the report when it was the last one, as the loop did not run then; otherwise the
    // slot was already emptied by the move.
    m_slots[m_count].reset();
}

void CScrRptList::Swap(std::uint16_t a, std::uint16_t b)
{
    if (a < m_count && b < m_count)
        std::swap(m_slots[a], m_slots[b]);
}

std::uint16_t CScrRptList::CountEnabled() const
{
    std::uint16_t n = 0;
    for (std::uint16_t i = 0; i < m_count; ++i)
        if (m_slots[i]->IsEnabled())
            ++n;
    return n;
}

CReportDataItemBase* CScrRptList::AddToReport(CReportModel& model, CReportTypeData& page,
                                              CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = previous;
    // Disabled reports are listed too, since the enabled state is itself a setting.
    for (std::uint16_t i = 0; i < m_count; ++i)
        last = m_slots[i]->AddToReport(model, page, last);
    return last;
}
