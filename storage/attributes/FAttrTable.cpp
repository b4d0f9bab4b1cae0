/*
 * Looks up, edits, matches and loads a file's attributes, held in order in m_elements. Lookups by
 * id go through FindIndex, so where an id occurs twice the first attribute counts. Matching is not
 * read-only: Matches rewrites a stored status through NormaliseStatusValue before comparing it,
 * and MatchesNone does so through Matches. That conversion also depends on one identity shared by
 * all tables, set with SetStatusTranslatingIdentity.
 */
#include "storage/attributes/FAttrTable.h"

#include <istream>
#include <limits>
#include <string>

#include "core/io/BinaryIO.h"

namespace {

CStr& StatusTranslatingIdentity()
{
    static CStr identity;
    return identity;
}

CStr DecimalText(std::uint32_t value)
{
    const std::string digits = std::to_string(value);
    return CStr::FromUtf8(digits);
}

}  // namespace

CFAttrTable& CFAttrTable::operator=(const CFAttrTable& other)
{
    Base::operator=(other);
    return *this;
}

CFAttrTable::~CFAttrTable() = default;

// Copies the elements only; m_default keeps its value.
void CFAttrTable::Assign(const CFAttrTable& other)
{
    if (this == &other)
        return;
    m_elements = other.m_elements;
}

// The table holds at most 65535 attributes, so the last index is 65534 and NotFound cannot be a
// real position.
std::uint16_t CFAttrTable::FindIndex(std::uint16_t id) const
{
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].GetId() == id)
            return static_cast<std::uint16_t>(i);
    }
    return NotFound;
}

const CStr& CFAttrTable::GetValue(std::uint16_t id) const
{
    // Static because the function returns a reference, which has to outlive the call.
    static const CStr empty;
    const std::uint16_t index = FindIndex(id);
    return index == NotFound ? empty : m_elements[index].GetValue();
}

bool CFAttrTable::HasValue(std::uint16_t id) const
{
    const std::uint16_t index = FindIndex(id);
    return index != NotFound && !m_elements[index].GetValue().IsEmpty();
}

bool CFAttrTable::SetAttribute(std::uint16_t id, const CStr& text)
{
    const std::uint16_t index = FindIndex(id);
    if (index != NotFound) {
        m_elements[index].SetId(id);
        m_elements[index].SetValue(text);
        return true;
    }
    return Append(CFAttrDesc(id, text));
}

std::size_t CFAttrTable::SetAttributes(const FileAttrList& attributes)
{
    for (const SFileAttr& attribute : attributes)
        SetAttribute(attribute);
    // Counts the entries given, not those added: an id listed twice ends up as one attribute with
    // the later text, and a refused append is counted too.
    return attributes.size();
}

void CFAttrTable::GetAttributes(FileAttrList& attributes) const
{
    attributes.reserve(attributes.size() + m_elements.size());
    for (const CFAttrDesc& element : m_elements)
        attributes.emplace_back(element.GetId(), element.GetValue(), 0);
}

void CFAttrTable::RemoveDuplicateIds()
{
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const std::uint16_t id = m_elements[i].GetId();
        // Runs from the back so that an erase moves only elements already checked. With ids 4, 3,
        // 4, 4 the first pass erases index 3, then 2, and leaves 4, 3.
        for (std::size_t j = m_elements.size(); j-- > i + 1;) {
            if (m_elements[j].GetId() == id)
                m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}

bool CFAttrTable::Matches(const SFileAttr& condition)
{
    const std::uint16_t index = FindIndex(condition.id);
    if (index == NotFound)
        return false;
    // Presence alone is enough here, and a stored status stays as it was.
    if (condition.text.IsEmpty())
        return true;
    // With an identity beginning with '9', a stored "16" becomes "256": a condition "256" then
    // matches and "16" does not. The new text has three characters, so a later pass does not
    // translate it again.
    if (condition.id == FileAttrId::Status) {
        const std::uint32_t status =
            NormaliseStatusValue(GetValue(FileAttrId::Identity), m_elements[index].GetValue());
        m_elements[index].SetValue(DecimalText(status));
    }
    // Exact units: a condition is a stored text, not something to collate.
    return condition.text.Text() == m_elements[index].GetValue().Text();
}

bool CFAttrTable::MatchesNone(const FileAttrList& conditions, bool ignoreStatus)
{
    for (const SFileAttr& condition : conditions) {
        if (ignoreStatus && condition.id == FileAttrId::Status)
            continue;
        if (Matches(condition))
            return false;
    }
    return true;
}

std::uint16_t CFAttrTable::ReadBody(std::istream& in)
{
    std::uint16_t count = 0;
    std::uint16_t reserved = 0;
    if (!ReadLE(in, count) || !ReadLE(in, reserved))
        return 0;
    // Read into a local first, so a failure up to this point leaves the table's old contents in
    // place. A failure in the loop below keeps the elements read so far.
    CFAttrDesc defaultElement;
    if (!defaultElement.Read(in) || in.fail())
        return 0;
    m_default = defaultElement;
    m_elements.clear();
    // Elements arrive one by one: a count larger than the data behind it
    // fails at the first missing element instead of allocating the count.
    for (std::uint16_t i = 0; i < count; ++i) {
        CFAttrDesc element = m_default;
        if (!element.Read(in) || in.fail())
            return 0;
        m_elements.push_back(std::move(element));
    }
    return StreamOk(in);
}

std::uint32_t NormaliseStatusValue(const CStr& identity, const CStr& status)
{
    const std::u16string& text = status.Text();
    if (text.size() == 2) {
        const CStr& sibling = StatusTranslatingIdentity();
        // The check for an empty sibling keeps a file without an identity from matching when none
        // is configured.
        const bool translated = (!identity.IsEmpty() && identity.GetAt(0) == u'9') ||
                                (!sibling.IsEmpty() && identity.Text() == sibling.Text());
        if (translated) {
            if (text == u"16")
                return 256;
            if (text == u"32")
                return 512;
        }
    }
    std::uint64_t value = 0;
    for (char16_t unit : text) {
        if (unit < u'0' || unit > u'9')
            break;
        value = value * 10 + static_cast<std::uint64_t>(unit - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow: "4294967296" stops here
        // and gives 4294967295.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(value);
}

// Applies to later conversions in every table; status texts already written back by Matches stay
// as they are.
void SetStatusTranslatingIdentity(const CStr& identity)
{
    StatusTranslatingIdentity() = identity;
}

const CStr& GetStatusTranslatingIdentity()
{
    return StatusTranslatingIdentity();
}
