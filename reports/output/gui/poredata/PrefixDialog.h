#pragma once
// The question for the prefix of pasted intrusion-cycle data sets: one text field
// (control 1001 of template 1330) that starts empty.

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CPrefixDialog : public CVXFormDialog {
public:
    static constexpr unsigned int kTemplate = 1330;
    static constexpr int kPrefixId = 1001;
    static constexpr int kMaxPrefix = 80;

    explicit CPrefixDialog(QWidget* parent);
    const CStr& GetPrefix() const { return m_prefix; }

private:
    CStr m_prefix;
};
