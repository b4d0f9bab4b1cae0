#pragma once
// CAnlCondNoviceSubEditor: the short form of a sample's analysis conditions inside another
// view (the simple sample editor): one combo of the condition library's files ("*.ANC")
// that shows the conditions' description. Choosing a file loads it into the conditions;
// the view then shows the new values and is marked modified. A file that would recompute
// points the user imported or typed is asked first (ConditionsFileLoad.h). A file that
// cannot be loaded shows the file error.

#include "core/text/Str.h"
#include "ui/views/SubEditor.h"

class CFileSelectComboField;
class CGasAdsAnalysisCond;
struct zEvent;

class CAnlCondNoviceSubEditor : public CSubEditor {
public:
    // The combo follows the sample's lock like the form's file choice.
    static constexpr unsigned short kUpdateMask = 3;

    // Registers with the view (which owns it and the combo), adds the combo on the control
    // as the view's current field and attaches the view's fields.
    CAnlCondNoviceSubEditor(CVXBaseView* owner, CGasAdsAnalysisCond& record, int controlId);
    ~CAnlCondNoviceSubEditor() override;

    int OnNoviceFileSelected(zEvent* event);
    void Reload() override;

    CFileSelectComboField* GetCombo() const { return m_combo; }
    CGasAdsAnalysisCond& GetRecord() const { return m_record; }

private:
    CGasAdsAnalysisCond& m_record;
    // The conditions' name the combo last showed (OnNoviceFileSelected).
    CStr m_heldDescription;
    CFileSelectComboField* m_combo = nullptr;
};

// The sub-editor on the view's control; the view owns it.
CAnlCondNoviceSubEditor* CreateAnlCondNoviceSubEditor(CGasAdsAnalysisCond& record, CVXBaseView* owner,
                                                      int controlId);
