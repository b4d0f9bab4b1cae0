/*
 * Reads, writes, searches and updates a small table whose entries are changed in place. A free
 * entry is one that holds the null value, so gaps can stand between used entries and every search
 * runs over the whole array. Read checks the version first and then hands over to ReadBody, whose
 * result also decides the stream's state.
 */
#include "calc/reference/AdsParameters.h"

#include <istream>
#include <ostream>

AdsParameters::~AdsParameters() = default;

void AdsParameters::Reset()
{
    for (AdsData& entry : m_entries)
        entry = AdsData::Null();
}

std::uint16_t AdsParameters::Read(std::istream& in)
{
    // Only a refused version resets the table; a cut body keeps what it read.
    if (!ReadKnownVersion(in)) {
        Reset();
        return 0;
    }
    if (const std::uint16_t result = ReadBody(in))
        return result;
    in.setstate(std::ios::failbit);
    return 0;
}

std::size_t AdsParameters::GetStoredSize() const
{
    std::size_t size = 1;
    for (const AdsData& entry : m_entries)
        size += entry.GetStoredSize();
    return size;
}

std::uint16_t AdsParameters::ReadBody(std::istream& in)
{
    for (AdsData& entry : m_entries) {
        // Tested before each entry, so the entries after a failed one keep the values they had
        // before the read.
        if (in.fail())
            break;
        entry.Read(in);  // a failed entry is reset and fails the stream
    }
    return StreamOk(in);
}

std::uint16_t AdsParameters::WriteBody(std::ostream& out) const
{
    for (const AdsData& entry : m_entries) {
        if (!entry.Write(out))
            return 0;
    }
    return StreamOk(out);
}

const AdsData& AdsParameters::Find(const CStr& name) const
{
    const int index = IndexOf(name);
    // kNotFound lies past the last index, 7, so it must be tested before the array is touched. The
    // reference points into the table and shows later changes to that entry.
    return index == kNotFound ? AdsData::Null() : m_entries[static_cast<std::size_t>(index)];
}

int AdsParameters::IndexOf(const CStr& name) const
{
    for (int i = 0; i < kEntryCount; ++i) {
        if (m_entries[static_cast<std::size_t>(i)].GetName().CompareNoCase(name) == 0)
            return i;
    }
    return kNotFound;
}

const AdsData& AdsParameters::SetEntry(const CStr& name, double value0, double value1)
{
    AdsData* target = nullptr;
    AdsData* firstFree = nullptr;
    for (AdsData& entry : m_entries) {
        // A free entry does not end the search, since the name may stand further on. With entry 0
        // free and "N2" in entry 3, setting "n2" rewrites entry 3; stopping at entry 0 would leave
        // two entries for one name.
        if (entry.IsFree()) {
            if (!firstFree)
                firstFree = &entry;
            continue;
        }
        if (entry.GetName().CompareNoCase(name) == 0) {
            target = &entry;
            break;
        }
    }
    if (!target)
        target = firstFree;
    if (!target)
        return AdsData::Null();
    *target = AdsData(name, value0, value1);
    return *target;
}
