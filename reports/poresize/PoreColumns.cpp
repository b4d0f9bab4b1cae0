/*
 * Supplies the names a user can choose from for the pore table's columns, and the choice a new
 * table starts with. Both rest on the numbering of EPoreCols: a name's position in the list is the
 * value stored for the column.
 */
#include "reports/poresize/PoreColumns.h"

#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/poresize/PoreReportTextIds.h"

namespace {

using NPoreReportTexts::kFirstColumnName;
constexpr unsigned int kWidthName = 7433;
// "Width", the word the width and the derivatives' names are filled with.
using NPoreReportTexts::kWidthWord;
constexpr unsigned int kDerivativeWord = 1169;

CStr FilledWithWord(unsigned int formatId, unsigned int wordId)
{
    return CStr(LoadFormat(formatId) % CStr(wordId).ToWide());
}

}  // namespace

CPoreColumns::CPoreColumns()
{
    SetDefaults();
}

void CPoreColumns::GetColumnNames(int, std::vector<CStr>& names) const
{
    using namespace NPoreCols;
    for (int value = 0; value < Count; ++value) {
        // The string ids run parallel to the enum, so CumulativeVolume (3) takes kFirstColumnName
        // + 3. Reordering the enum would mislabel columns. The pore width is the exception, with a
        // format string of its own.
        const unsigned int id = kFirstColumnName + static_cast<unsigned int>(value);
        switch (value) {
        case PoreWidth: names.push_back(FilledWithWord(kWidthName, kWidthWord)); break;
        case DifferentialVolume:
        case LogDifferentialVolume:
        case DifferentialArea:
        case LogDifferentialArea: names.push_back(FilledWithWord(id, kDerivativeWord)); break;
        default: names.emplace_back(id); break;
        }
    }
}

void CPoreColumns::SetDefaults()
{
    using namespace NPoreCols;
    const EPoreCols defaults[kColumnCount] = {PoreWidth,      CumulativeVolume, IncrementalVolume,
                                              CumulativeArea, IncrementalArea,  None};
    for (int column = 0; column < kColumnCount; ++column)
        SetColumn(column, defaults[column]);
}
