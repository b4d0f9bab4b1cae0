/*
 * Gives report items their identity, rectangle, links to one another and common stored record. The
 * geometry calls compare first, change the inclusive rectangle and then, if asked, tell the views
 * which sort of change it was. Links are held as ids and copied names rather than pointers, so
 * they can be stored with the item. Write and Read must agree field for field, since the record
 * carries no tags to find a field by.
 */
#include "reports/model/items/ReportDataItemBase.h"

#include <istream>
#include <ostream>
#include <string>

#include <pugixml.hpp>

#include "core/io/BinaryIO.h"

namespace {

// The running part of every item id.
std::uint32_t g_itemCounter = 0;

}  // namespace

CReportDataItemBase::CReportDataItemBase(EReportItemKind kind) : m_kind(kind)
{
    // Running counter plus the low 15 bits of the address in bits 16 to 30, so ids stay
    // distinct between items of different report runs.
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    // For an address ending in 0x1230 and a counter of 5 the id is 0x12300005. Bit 31 stays clear
    // while the counter is below 0x10000, so the id is not negative when cast for the signed link
    // slots, where a negative value means free.
    m_id = g_itemCounter++ + (static_cast<std::uint32_t>(address & 0x7FFF) << 16);
    // The default name is unique among the living items: the object's address.
    SetName(CStr::FromUtf8(std::to_string(address)));
    // The member initialiser leaves the slot ids at 0, which HasNoLinks would count as links.
    ResetLinks();
}

CReportDataItemBase::~CReportDataItemBase() = default;

void CReportDataItemBase::SetRect(const SReportRect& rect, bool notify)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    if (notify)
        NotifyViews(kHintRect);
}

void CReportDataItemBase::Move(std::int32_t left, std::int32_t top, bool notify)
{
    if (left == m_rect.left && top == m_rect.top)
        return;
    // The far edges go first because their shift is taken from the old left and top. With left 10
    // and right 109, a move to 30 gives right 129 and the width stays 100.
    m_rect.right += left - m_rect.left;
    m_rect.bottom += top - m_rect.top;
    m_rect.left = left;
    m_rect.top = top;
    if (notify)
        NotifyViews(kHintMoved);
}

void CReportDataItemBase::Resize(std::int32_t width, std::int32_t height, bool notify)
{
    if (width == m_rect.Width() && height == m_rect.Height())
        return;
    // One less because the edge is inclusive: left 10 and width 100 give right 109.
    m_rect.right = m_rect.left + width - 1;
    m_rect.bottom = m_rect.top + height - 1;
    if (notify)
        NotifyViews(kHintResized);
}

// Clears this item's own slots; entries in other items that name it stay as they are.
void CReportDataItemBase::ResetLinks()
{
    m_linkMode = kLinkModeReset;
    m_secondLinkMode = kLinkModeReset;
    for (std::size_t i = 0; i < kLinkSlots; ++i) {
        m_linkIds[i] = -1;
        m_linkKinds[i] = 0;
        m_linkNames[i].Empty();
    }
    NotifyViews(kHintLinks);
}

void CReportDataItemBase::LinkTo(CReportDataItemBase* other, std::uint32_t kind)
{
    // Besides null and itself, an item refuses to follow one that already follows it, as each
    // would then be placed after the other.
    if (other == nullptr || other == this || other->m_linkIds[0] == static_cast<std::int32_t>(m_id))
        return;
    m_linkMode = kLinkModeLinked;
    m_linkIds[0] = static_cast<std::int32_t>(other->m_id);
    m_linkNames[0] = other->GetName();
    m_linkKinds[0] = kind;
    // The first follower keeps the back link: a later one finds slot 1 taken and leaves it. The
    // gap is held only in the follower's slot 0.
    if (other->m_linkIds[1] < 0) {
        other->m_linkIds[1] = static_cast<std::int32_t>(m_id);
        other->m_linkNames[1] = GetName();
    }
    NotifyViews(kHintLinks);
}

bool CReportDataItemBase::HasNoLinks() const
{
    for (std::int32_t id : m_linkIds)
        if (id >= 0)
            return false;
    return true;
}

// The kind and m_secondLinkMode are not part of this record; WriteKind puts out the kind
// separately.
void CReportDataItemBase::Write(std::ostream& out) const
{
    WriteLE<std::uint16_t>(out, kRecordWord);
    WriteLE<std::uint16_t>(out, kRecordIdentity);
    GetName().Write(out);
    WriteLE<std::int32_t>(out, m_rect.left);
    WriteLE<std::int32_t>(out, m_rect.top);
    WriteLE<std::int32_t>(out, m_rect.right);
    WriteLE<std::int32_t>(out, m_rect.bottom);
    WriteLE<std::uint8_t>(out, m_flags);
    WriteLE<std::uint32_t>(out, m_id);
    WriteLE<std::uint32_t>(out, m_linkMode);
    for (std::size_t i = 0; i < kLinkSlots; ++i) {
        WriteLE<std::int32_t>(out, m_linkIds[i]);
        WriteLE<std::uint32_t>(out, m_linkKinds[i]);
        m_linkNames[i].Write(out);
    }
}

// Fields are overwritten as they are read, so after a false return the item may hold a mix of old
// and new values.
bool CReportDataItemBase::Read(std::istream& in)
{
    // Read only to step past it; the identity after it is kept for GetIdentityRead, and neither is
    // compared here.
    std::uint16_t word = 0;
    ReadLE(in, word);
    ReadLE(in, m_identityRead);
    CStr name;
    name.Read(in);
    SetName(name);
    ReadLE(in, m_rect.left);
    ReadLE(in, m_rect.top);
    ReadLE(in, m_rect.right);
    ReadLE(in, m_rect.bottom);
    ReadLE(in, m_flags);
    // The stored id replaces the constructor's, so link ids saved in other items still match this
    // one.
    ReadLE(in, m_id);
    ReadLE(in, m_linkMode);
    for (std::size_t i = 0; i < kLinkSlots; ++i) {
        ReadLE(in, m_linkIds[i]);
        ReadLE(in, m_linkKinds[i]);
        m_linkNames[i].Read(in);
    }
    return !in.fail();
}

void CReportDataItemBase::WriteKind(std::ostream& out) const
{
    WriteLE<std::uint32_t>(out, m_kind);
}

SSheetExtent CReportDataItemBase::WriteCells(CSheetWriter&, int, int) const
{
    return {};
}

void CReportDataItemBase::WriteXml(pugi::xml_node) const {}

void CReportDataItemBase::ResolveColumns(CDataSetColumnList&) {}
