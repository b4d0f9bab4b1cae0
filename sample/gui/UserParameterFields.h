#pragma once
// AddUserParameterFields: the user-parameter fields of a sample-information editor. The
// parameters belong to the scripting side, which will give them their own fields; until
// then each parameter gets one value field inside the area the dialog reserves for them
// (control 2184): side by side when the dialog also has control 2190, else one under
// another. Each field shows the parameter's name as its placeholder text.

class CUserParameterList;
class CVXBaseView;

// Call once the view's window exists. Returns the number of fields added: 0 when the
// dialog has no parameter area.
int AddUserParameterFields(CVXBaseView& view, CUserParameterList& parameters);
