#pragma once
// CPTableColumnEditor: the small dialog in which one value is typed for several rows of the
// analysis pressure table at once (template 1370): a pressure, a dose increment or an
// equilibration interval, starting from the text of the clicked cell.

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "ui/dialogs/MessageFormDlg.h"

class CPTableColumnEditor : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplateId = 1370;
    static constexpr int kPromptControl = 2599;
    static constexpr int kUnitsControl = 2600;
    static constexpr int kValueControl = 2601;
    enum EType : int { kPressure = 1, kDose = 2, kInterval = 3 };

    // The title is the caption (the template's caption is only its place).
    CPTableColumnEditor(QWidget* parent, const CStr& text, int type, bool absolute, const CStr& title = CStr());
    ~CPTableColumnEditor() override;

    bool InitFields() override;
    // The text of the value control as it stood when OK was pressed.
    const CStr& GetText() const { return m_text; }

protected:
    bool CanCloseOnOK() override;

private:
    int m_type;
    bool m_absolute;
    CStr m_prompt;
    CStr m_text;
    DPressureAbs m_absolutePressure;
    DPressureRel m_relativePressure;
    DDoseIncrement m_dose;
    UIEquilibrationInterval m_interval;
};
