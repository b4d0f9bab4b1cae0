#pragma once
// The parameter editors of the five closed-form thickness equations. Each is built on
// its own dialog template with three number fields (no units) and its formula label;
// the Kruk-Jaroniec-Sayari editor uses the Harkins-Jura controls with its own formats
// and ranges. The owner is the report editor that opened the editor (none: nobody is
// told of changes).

#include "calc/thickness/gui/EquationEditor.h"

class BroekhoffDeBoerEquation;
class CCarbonEquation;
class HalseyEquation;
class HarkinsEquation;
class KrukJaroniecSayariEquation;

class HalseyEditor : public EquationEditor {
public:
    HalseyEditor(HalseyEquation& equation, CVXViewFrame* frame, Hub* hub, const CFileSpec& file,
                 CVXIEditor* owner = nullptr);
    void UpdateLabels() override;
};

class HarkinsEditor : public EquationEditor {
public:
    HarkinsEditor(HarkinsEquation& equation, CVXViewFrame* frame, Hub* hub, const CFileSpec& file,
                  CVXIEditor* owner = nullptr);
    void UpdateLabels() override;
};

class KrukJaroniecSayariEditor : public EquationEditor {
public:
    KrukJaroniecSayariEditor(KrukJaroniecSayariEquation& equation, CVXViewFrame* frame, Hub* hub,
                             const CFileSpec& file, CVXIEditor* owner = nullptr);
    void UpdateLabels() override;
};

class CarbonEditor : public EquationEditor {
public:
    CarbonEditor(CCarbonEquation& equation, CVXViewFrame* frame, Hub* hub, const CFileSpec& file,
                 CVXIEditor* owner = nullptr);
    void UpdateLabels() override;
};

class BroekhoffEditor : public EquationEditor {
public:
    BroekhoffEditor(BroekhoffDeBoerEquation& equation, CVXViewFrame* frame, Hub* hub, const CFileSpec& file,
                    CVXIEditor* owner = nullptr);
    void UpdateLabels() override;
};
