#pragma once
// The control ids of the OK and Cancel buttons in the report dialogs' templates.

namespace NDialogButtons {

inline constexpr int kOkId = 1;
inline constexpr int kCancelId = 2;

}  // namespace NDialogButtons
