/*
 * Stores a report column as packed texts, numbers or a shared outside text source, and reads and
 * writes its file record. Changes of the entries go through Changed, which gives the column a new
 * revision and drops the list cached by GetStrings. While an outside source is set it answers for
 * the texts and m_strings stays empty; TakeTexts copies it in before a text is edited or appended.
 */
#include "reports/model/items/DataSetColumn.h"

#include <atomic>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

CDataSetColumn::CDataSetColumn(std::uint32_t id) : CReportVersionCtrl(kTag, kVersion), m_id(id)
{
    Changed();
}

void CDataSetColumn::Changed()
{
    // One counter serves all columns, and being atomic it gives different numbers even to columns
    // changed on different threads. It hands out 1 first, so the 0 that m_stringListRevision
    // starts with never matches and the first GetStrings builds its list.
    static std::atomic<std::uint64_t> revisions{0};
    m_revision = ++revisions;
    if (!m_stringList.empty()) {
        m_stringList.clear();
        m_stringList.shrink_to_fit();
    }
}

const std::vector<CStr>& CDataSetColumn::GetStrings() const
{
    const std::size_t count = GetStringCount();
    // The size test adds to the revision: an outside source can grow without the column being
    // told, say from 10 texts to 12, and the list is then rebuilt.
    if (m_stringListRevision != m_revision || m_stringList.size() != count) {
        m_stringList.clear();
        m_stringList.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            m_stringList.emplace_back(GetStringAt(i));
        m_stringListRevision = m_revision;
    }
    return m_stringList;
}

void CDataSetColumn::TakeTexts()
{
    if (!m_texts)
        return;
    // Collected in a local list first, so if memory runs out midway the column still reads from
    // the source. Dropping m_texts is what brings the copy into use, as the getters prefer a
    // source whenever one is set.
    CPackedStrings strings;
    for (std::size_t i = 0; i < m_texts->Count(); ++i)
        strings.push_back(m_texts->At(i));
    m_strings = std::move(strings);
    m_texts.reset();
}

// A null source gives a strings column with no texts, since m_strings is emptied as well.
void CDataSetColumn::SetTexts(std::shared_ptr<const IDataSetTexts> texts)
{
    Changed();
    m_kind = kColumnStrings;
    m_strings.clear();
    m_texts = std::move(texts);
}

void CDataSetColumn::SetStringAt(std::size_t index, const CStr& text)
{
    // Checked before TakeTexts, so an index past the end neither copies the source nor gives a new
    // revision.
    if (index >= GetStringCount())
        return;
    TakeTexts();
    Changed();
    m_strings.Replace(index, text.Text());
}

CDataSetColumn::~CDataSetColumn() = default;

void CDataSetColumn::Clear()
{
    Changed();
    m_kind = kColumnEmpty;
    m_strings.clear();
    m_texts.reset();
    m_numbers.clear();
}

void CDataSetColumn::AppendString(const CStr& text)
{
    TakeTexts();
    Changed();
    m_kind = kColumnStrings;
    m_strings.push_back(text.Text());
}

void CDataSetColumn::AppendValues(const double* values, std::size_t count)
{
    Changed();
    m_kind = kColumnNumbers;
    // A null pointer adds nothing, yet the kind and revision have changed by now. Numbers kept
    // from before a switch to texts are still there, and the new ones follow them.
    if (values != nullptr)
        m_numbers.insert(m_numbers.end(), values, values + count);
}

void CDataSetColumn::SetValues(const double* values, std::size_t count)
{
    Clear();
    AppendValues(values, count);
}

double CDataSetColumn::MaxValue() const
{
    if (m_kind != kColumnNumbers || m_numbers.empty())
        return 0.0;
    double best = m_numbers.front();
    for (double v : m_numbers)
        if (v > best)
            best = v;
    return best;
}

double CDataSetColumn::MinValue() const
{
    if (m_kind != kColumnNumbers || m_numbers.empty())
        return 0.0;
    double best = m_numbers.front();
    for (double v : m_numbers)
        if (v < best)
            best = v;
    return best;
}

std::size_t CDataSetColumn::GetCount() const
{
    switch (m_kind) {
    case kColumnStrings: return GetStringCount();
    case kColumnNumbers: return m_numbers.size();
    default: return 0;
    }
}

void CDataSetColumn::Write(std::ostream& out) const
{
    WriteLE<std::uint16_t>(out, GetTag());
    WriteLE<std::uint16_t>(out, GetVersion());
    WriteLE<std::uint32_t>(out, m_id);
    m_name.Write(out);
    WriteLE<std::uint32_t>(out, m_kind);
    switch (m_kind) {
    case kColumnStrings:
        WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(GetStringCount()));
        for (std::size_t i = 0; i < GetStringCount(); ++i)
            CStr(GetStringAt(i)).Write(out);
        break;
    case kColumnNumbers:
        WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(m_numbers.size()));
        for (double v : m_numbers)
            WriteLE<double>(out, v);
        break;
    default:
        // An empty column still writes a count, because Read takes the count before it looks at
        // the kind.
        WriteLE<std::uint32_t>(out, 0);
        break;
    }
}

bool CDataSetColumn::Read(std::istream& in)
{
    std::uint16_t tag = 0, version = 0;
    std::uint32_t id = 0, kind = 0, count = 0;
    CStr name;
    // These reads go unchecked until the count: a stream that failed earlier stays failed, so a
    // break in an earlier field shows up there.
    ReadLE(in, tag);
    ReadLE(in, version);
    ReadLE(in, id);
    name.Read(in);
    ReadLE(in, kind);
    if (!ReadLE(in, count))
        return false;

    // A whole record replaces the column, so a second record of the same id in a file
    // cannot leave entries of the first one behind.
    CPackedStrings strings;
    std::vector<double> numbers;
    switch (kind) {
    case kColumnEmpty:
        break;
    case kColumnStrings:
        // Entries are read one by one, so a corrupt count cannot reserve memory.
        for (std::uint32_t i = 0; i < count && in; ++i) {
            CStr s;
            s.Read(in);
            if (in)
                strings.push_back(s.Text());
        }
        break;
    case kColumnNumbers:
        for (std::uint32_t i = 0; i < count; ++i) {
            double v = 0.0;
            if (!ReadLE(in, v))
                break;
            numbers.push_back(v);
        }
        break;
    default:
        in.setstate(std::ios::failbit);
        break;
    }
    // Catches a list cut short as well as an unknown kind. The column, its revision included, is
    // untouched in that case.
    if (in.fail())
        return false;

    Changed();
    SetVersionRead(version);
    m_id = id;
    m_name = std::move(name);
    m_kind = static_cast<EDataSetColumnKind>(kind);
    m_strings = std::move(strings);
    // Without this, an outside source set earlier would hide the texts just read.
    m_texts.reset();
    m_numbers = std::move(numbers);
    return true;
}
