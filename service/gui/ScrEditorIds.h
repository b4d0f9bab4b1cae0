#pragma once
// Ids the service-test item and summary editors share: controls their dialogs have in
// common, and the heading of a formula check's errors.

inline constexpr int kScrTitleControl = 1551;      // the item's title
inline constexpr int kScrPrecisionControl = 1840;  // the result's decimals
inline constexpr unsigned int kScrFormulaErrorsText = 34803;
