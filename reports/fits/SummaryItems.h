#pragma once
// The 31 summary items: the headline results of the other report types that the
// summary page lists, that its option flags switch and that a pass/fail test can
// judge. Each item has a caption (a quantity and the method in parentheses), a
// label text with the group text it stands under, and the quantity type whose
// formatter gives a limit on it units, range and format. The index is the value of
// CSummaryPassFail::EPassFailType; an index past the table stands for an unknown
// item (a damaged record).

#include "core/data/TypeRegistry.h"
#include "core/quantities/Formatter.h"

namespace NSummaryItems {

inline constexpr int kItemCount = 31;
// Labels are consecutive from this id, one per index (also past the table).
inline constexpr unsigned int kFirstLabelText = 6091;

// The caption, built each time it is asked for (it follows the resource language);
// an unknown index gives the placeholder text.
NMeta::NameFunction Caption(int index);
unsigned int LabelTextId(int index);
unsigned int GroupTextId(int index);
// The general formatter for an unknown index.
TFormatter<double>& LimitFormatter(int index);

}  // namespace NSummaryItems
