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

// The reason of a field that another rule greys and frees (a document's lock): while that
// rule greys it for the one cause the reason names, the field and its prompt say why; once
// the cause is gone the reason is taken off, the field left greyed or free as the rule left it.
class CGreyedFieldReason {
public:
    CGreyedFieldReason(int promptId, unsigned int whyText) : m_promptId(promptId), m_whyText(whyText) {}
    // After the rule has greyed or freed the field; cause: whether the greying has the cause.
    void Explain(CVXBaseView* owner, CVXField* field, bool cause);

private:
    int m_promptId;
    unsigned int m_whyText;
    bool m_explained = false;
};
