#pragma once
// IDataSetTexts: the texts of a strings column kept outside the column and read where they
// are asked for: a table of a million rows that stays in its source file (the audit trail)
// costs the column little a row, and a window, a printout or a saved file reads the rows
// it needs.

#include <cstddef>
#include <string_view>

class IDataSetTexts {
public:
    virtual ~IDataSetTexts() = default;
    virtual std::size_t Count() const = 0;
    // The index-th text (index < Count()); valid until the next call.
    virtual std::u16string_view At(std::size_t index) const = 0;
};
