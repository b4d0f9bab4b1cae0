#pragma once
// A field takes an entry exactly when what is typed there is used; a field greyed because
// nothing reads it says why, in its own tooltip and in its prompt's.

class CStr;
class CVXBaseView;
class CVXField;

// Enables the field and its prompt (whyText 0), or greys both with text whyText of the
// resource module as their tooltip. A null field or a prompt id 0 is passed over.
void EnableWithReason(CVXBaseView* owner, CVXField* field, int promptId, unsigned int whyText);
// The same with the reason's text itself (empty: enabled), for a reason put together from
// several texts.
void EnableWithReason(CVXBaseView* owner, CVXField* field, int promptId, const CStr& why);
