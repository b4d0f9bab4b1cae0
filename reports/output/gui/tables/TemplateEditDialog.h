#pragma once
// A small modal dialog made from a dialog template with one edit box, OK (1) and Cancel
// (2): the table's title, column-title and column-width dialogs. OK asks the derived
// dialog to take the entry first; an entry it refuses keeps the dialog open.

#include <QDialog>
#include <memory>

namespace platform {
class DialogTemplateInstance;
}

class CTemplateEditDialog : public QDialog {
public:
    ~CTemplateEditDialog() override;

    // The control with that id of the template, or null.
    QWidget* Control(int controlId) const;
    // The edit box's text; multi-line boxes give their lines joined by line feeds.
    QString EditText() const;
    void SetEditText(const QString& text);

protected:
    CTemplateEditDialog(unsigned int templateId, int editId, QWidget* parent);
    // Takes the entry into the dialog's value; false keeps the dialog open.
    virtual bool TakeEntry() = 0;

private:
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    int m_editId;
};
