/*
 * Creates one table item, either on a page or held by the builder, and links it to the item the
 * caller's slot names. Derived constructors call InitItem first and Chain last, because InitItem
 * resets the links that Chain sets.
 */
#include "reports/model/tables/ReportTableBuilder.h"

#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"

namespace {

constexpr std::int32_t kInitialBottom = 50;

}  // namespace

CReportTableBuilder::CReportTableBuilder(CReportTypeData* page, CReportDataItemBase** linkSlot, CReportModel& model)
    : m_linkSlot(linkSlot), m_model(model)
{
    if (page != nullptr) {
        m_table = page->AddTableItem();
    } else {
        m_freeItem.reset(static_cast<CReportTableData*>(CReportTypeData::CreateItem(kItemTable).release()));
        m_table = m_freeItem.get();
    }
}

CReportTableBuilder::~CReportTableBuilder()
{
    // Clears the slot only while it still names the item about to be destroyed. After
    // ReleaseFreeItem, or once a later builder has replaced the entry, it is left alone.
    if (m_freeItem && m_linkSlot != nullptr && *m_linkSlot == m_freeItem.get())
        *m_linkSlot = nullptr;
}

std::unique_ptr<CReportTableData> CReportTableBuilder::ReleaseFreeItem()
{
    return std::move(m_freeItem);
}

void CReportTableBuilder::Chain()
{
    if (m_linkSlot == nullptr)
        return;
    // An empty slot marks the first item: it gets no link but still becomes the one the next
    // builder chains to.
    if (*m_linkSlot != nullptr)
        m_table->LinkTo(*m_linkSlot, kChainLinkKind);
    *m_linkSlot = m_table;
}

void CReportTableBuilder::InitItem(const CStr& title, std::int32_t left, std::int32_t right, bool columnTitles)
{
    m_table->SetRect({left, 0, right, kInitialBottom}, true);
    m_table->ResetLinks();
    m_table->SetOptionBit1(false);
    m_table->ShowColumnTitles(columnTitles);
    m_table->SetOptionBit2(false);
    m_table->SetTitle(title);
}

void CReportTableBuilder::SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    m_table->SetRect({left, top, right, bottom}, true);
}

void CReportTableBuilder::SetInteractive(bool on)
{
    const std::uint8_t flags = m_table->GetFlags();
    m_table->SetFlags(static_cast<std::uint8_t>(on ? (flags | kItemInteractive) : (flags & ~kItemInteractive)));
}
