#pragma once
// CRefusableChangeMark: the modified mark a form's fields give it where the form may refuse
// a change once it is committed (a change that would recompute points the user imported or
// typed, which she keeps). Such a field no longer marks the form itself: its typing marks
// the form through this, which keeps the form's mark as it was before the typing began, and
// the form's handler of the committed change says whether the change stood (the form stays
// marked) or was refused and put back (the form's mark is again as it was before the typing:
// nothing new to save). A click field's choice marks the form only once it stands.

class CVXBaseView;
class CVXField;
struct zEvent;

class CRefusableChangeMark {
public:
    explicit CRefusableChangeMark(CVXBaseView* form = nullptr) : m_form(form) {}
    CRefusableChangeMark(const CRefusableChangeMark&) = delete;
    CRefusableChangeMark& operator=(const CRefusableChangeMark&) = delete;

    void SetForm(CVXBaseView* form) { m_form = form; }
    // The field marks the form only through this from now on; a null field is passed over.
    void Take(CVXField* field);
    // The change committed stands: the form is marked.
    void Stood();
    // The data are as before the change (it was refused and put back, or the value typed was
    // the one held): the form's mark as before the change began.
    void Kept();

private:
    int OnTextChanged(zEvent* event);

    CVXBaseView* m_form;
    // A typed change not yet committed, and the form's mark before it.
    bool m_pending = false;
    bool m_markBefore = false;
};
