#pragma once
// CSaveAsMessageBox: the box by which a document window offers to save under a new name
// a file that another program wrote (template 1258: the message in static 1022, OK and
// Cancel). OK means save under a new name, Cancel means do not save.

#include "ui/dialogs/VXFormDialog.h"

class CContainer;

class CSaveAsMessageBox : public CVXFormDialog {
public:
    static constexpr unsigned int kTemplateId = 1258;
    static constexpr int kMessageId = 1022;

    // The window title is the title text; the message goes into the static field.
    CSaveAsMessageBox(CContainer* parent, const CStr& message, const CStr& title);

    const CStr& GetMessageText() const { return m_message; }

protected:
    bool OnInitDialog() override;

private:
    CStr m_message;
    CStr m_titleText;
};
