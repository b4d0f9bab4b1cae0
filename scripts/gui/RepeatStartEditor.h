#pragma once
// CScrAnlRepeatStartEditor: the repeat start's dialog (template 30040). The repeat kind
// enables the fields of its condition: the count, the stable pressure's or the low
// outgas rate's.

#include "scripts/gui/StepDialog.h"

class CScrAnlRepeatStart;

class CScrAnlRepeatStartEditor : public CScrStepDialog {
public:
    static constexpr unsigned int kTemplateId = 30040;
    static constexpr int kFirstKindId = 15100;

    CScrAnlRepeatStartEditor(QWidget* parent, CScrAnlRepeatStart& step, bool editable);
};
