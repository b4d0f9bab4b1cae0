#pragma once
// The user parameters on a sample-information form. Row i (0 to 2) of a form uses the
// controls 2184 + i (name), 2187 + i (value) and 2190 + i (switched-off check box);
// 2193 is the group's caption. A form with 2184 and 2190 edits the parameters (check
// box, name, value); a form with 2184 alone shows the names of the parameters that are
// on, with their values, and hides the others.

class CSubEditor;
class CUserParameterList;
class CVXBaseView;

namespace user_parameter_ids {
constexpr int kFirstName = 2184;
constexpr int kFirstValue = 2187;
constexpr int kFirstSwitch = 2190;
constexpr int kCaption = 2193;
constexpr int kRows = 3;
}  // namespace user_parameter_ids

// The fields of the form's layout, registered with the view (which owns them); null when
// the form has no control 2184.
CSubEditor* CreateUserParameterFields(CUserParameterList& parameters, CVXBaseView& view);
// The display layout's names and visibility: a row is shown while its parameter is on,
// the caption while any row is shown.
void ShowUserParameters(const CUserParameterList& parameters, CVXBaseView& view);
