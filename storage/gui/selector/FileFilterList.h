#pragma once
// SFileFilterList: the file-type filters a file selection offers in its type box, each a
// caption and a pattern ("Sample files", "*.SMP"); a combined filter joins several
// patterns with "; ". The current pattern is the pattern the dialog shows (after a type
// change in the file dialog: that filter's extension), from which the dialog's type index
// and the extension of a name typed without one are taken.

#include <cstdint>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

struct SFileSelectType;

struct SFileFilter {
    CStr caption;
    CStr pattern;
};

struct SFileFilterList {
    // The text parts GetText gives.
    enum EPart { kCaption = 0, kPattern = 1, kCaptionAndPattern = 2 };

    // One filter {empty caption, the kind's file pattern}; no current pattern.
    explicit SFileFilterList(const SFileSelectType* type);

    // Appends the filter unless one with the same caption and pattern (ignoring case) is there.
    void Add(const CStr& caption, const CStr& pattern);
    // The filter of a file type 1 to 57 ({its caption text, its wildcard}); other ids add nothing.
    void AddType(std::int32_t typeId);
    // {"All files", "*.*"}.
    void AddAllFilesFilter();
    // Puts in front a filter with the caption whose pattern joins the single (not combined)
    // filters' patterns with "; ", when there are two of them or more and no filter has that
    // caption and pattern already.
    void AddCombinedFilter(const CStr& caption);
    void Clear() { filters.clear(); }
    bool Contains(const CStr& caption, const CStr& pattern) const;

    int GetCount() const { return static_cast<int>(filters.size()); }
    // The caption, the pattern or both ("Sample files (*.SMP)"); empty for an index out of
    // range.
    CStr GetText(int index, int part) const;
    // The pattern; empty for an index out of range.
    CStr GetPattern(int index) const;
    // The 1-based position of the first filter whose pattern has the current pattern's
    // extension; 1 when none has.
    int GetCurrentIndex() const;
    // Whether the file's extension is the extension of some filter's pattern (any file for "*.*").
    bool MatchesAny(const CFileSpec& file) const;
    // The caption of the first single (not combined) filter with the file's extension; empty
    // when none has.
    CStr GetCaptionFor(const CFileSpec& file) const;
    // The patterns of one filter: a combined pattern split at its "; " (or ";").
    static std::vector<CStr> SplitPattern(const CStr& pattern);

    const SFileSelectType* type;
    std::vector<SFileFilter> filters;
    CStr currentPattern;
};
