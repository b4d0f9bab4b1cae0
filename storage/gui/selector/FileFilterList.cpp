/*
 * Keeps an ordered list of caption and pattern pairs and finds the pair that fits a file or the
 * dialog's current pattern. A semicolon in a pattern is the only mark of a combined filter.
 * AddCombinedFilter joins the single filters present at the time of the call, so those have to be
 * added before it.
 */
#include "storage/gui/selector/FileFilterList.h"

#include "storage/files/FileTypeData.h"
#include "storage/selection/FileSelectType.h"

namespace {
const CStr kJoin(u"; ");
}

SFileFilterList::SFileFilterList(const SFileSelectType* selectType) : type(selectType)
{
    // A null type is allowed and gives "*.*", so a new list has one filter in either case.
    filters.push_back({CStr(), selectType ? selectType->filePattern : CStr(u"*.*")});
}

bool SFileFilterList::Contains(const CStr& caption, const CStr& pattern) const
{
    for (const SFileFilter& filter : filters) {
        if (filter.caption.CompareNoCase(caption) == 0 && filter.pattern.CompareNoCase(pattern) == 0)
            return true;
    }
    return false;
}

void SFileFilterList::Add(const CStr& caption, const CStr& pattern)
{
    if (!Contains(caption, pattern))
        filters.push_back({caption, pattern});
}

void SFileFilterList::AddType(std::int32_t typeId)
{
    if (typeId < FileTypeId::FirstOffered || typeId > FileTypeId::LastOffered)
        return;
    const SFileTypeEntry& entry = CFileTypeData().FindTypeById(typeId);
    // Drops an id for which the lookup answers with an entry of another id.
    if (entry.typeId != typeId)
        return;
    Add(CStr(static_cast<unsigned int>(entry.caption)), entry.wildcard);
}

void SFileFilterList::AddAllFilesFilter()
{
    Add(CStr(1378u), CStr(u"*.*"));
}

void SFileFilterList::AddCombinedFilter(const CStr& caption)
{
    // A combined filter joins the single ones (so combining again finds it there).
    CStr joined;
    int singles = 0;
    for (const SFileFilter& filter : filters) {
        if (filter.pattern.Find(u';') >= 0)
            continue;
        joined.AppendWithSeparator(filter.pattern, kJoin);
        ++singles;
    }
    // "*.A" and "*.B" give "*.A; *.B"; a lone single filter is not joined, since the result would
    // only repeat it.
    if (singles < 2 || Contains(caption, joined))
        return;
    // Going in front moves the other filters one place back, so an index taken before this call no
    // longer fits.
    filters.insert(filters.begin(), {caption, joined});
}

CStr SFileFilterList::GetText(int index, int part) const
{
    if (index < 0 || index >= GetCount())
        return CStr();
    const SFileFilter& filter = filters[static_cast<std::size_t>(index)];
    switch (part) {
    case kCaption:
        return filter.caption;
    case kPattern:
        return filter.pattern;
    default:
        return filter.caption.IsEmpty() ? filter.pattern : filter.caption + L" (" + filter.pattern + L")";
    }
}

CStr SFileFilterList::GetPattern(int index) const
{
    return GetText(index, kPattern);
}

int SFileFilterList::GetCurrentIndex() const
{
    const CFileSpec current(currentPattern);
    for (int i = 0; i < GetCount(); ++i) {
        if (CFileSpec(filters[static_cast<std::size_t>(i)].pattern).HasSameExtension(current))
            return i + 1;
    }
    // An empty list also gives 1, so the result does not prove that a filter exists.
    return 1;
}

bool SFileFilterList::MatchesAny(const CFileSpec& file) const
{
    for (const SFileFilter& filter : filters) {
        for (const CStr& pattern : SplitPattern(filter.pattern)) {
            // "*.*" offers every file.
            if (file.HasExtensionOf(pattern) || CFileSpec(pattern).GetExtension() == L".*")
                return true;
        }
    }
    return false;
}

CStr SFileFilterList::GetCaptionFor(const CFileSpec& file) const
{
    for (const SFileFilter& filter : filters) {
        // A combined filter is passed over because its caption stands for several types and would
        // not name the file's own.
        if (filter.pattern.Find(u';') < 0 && file.HasExtensionOf(filter.pattern))
            return filter.caption;
    }
    return CStr();
}

std::vector<CStr> SFileFilterList::SplitPattern(const CStr& pattern)
{
    std::vector<CStr> parts;
    int start = 0;
    // For "*.A; *.B" the first round takes "*.A" and goes on at 4, the second takes " *.B", trims
    // it and stops at 9, past the length of 8. An empty piece, as after a closing semicolon, is
    // dropped.
    while (start <= pattern.GetLength()) {
        int end = pattern.Find(u';', start);
        if (end < 0)
            end = pattern.GetLength();
        CStr part = pattern.Mid(start, end - start);
        part.Trim();
        if (!part.IsEmpty())
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}
