#pragma once
// The default style dialog (template 1057): the nine default font styles a user may change
// (styles 1 to 9, list 1534), each edited in the font dialog, and the default curve style's
// line width, fill and frame width. Save writes both files. Close, Esc and the title bar's
// close after a change ask whether to save it, put back the styles in force when the dialog
// opened (by reading the style file again), or return to the dialog.

#include <QDialog>
#include <functional>
#include <memory>

#include "reports/model/items/ReportFont.h"
#include "reports/output/styles/DefaultCurveStyle.h"

class QComboBox;
class QLineEdit;
class QTreeWidget;
class CRptFontDialog;

namespace platform {
class DialogTemplateInstance;
}

class CRptDefStyleDialog : public QDialog {
public:
    static constexpr unsigned int kTemplate = 1057;
    static constexpr int kListId = 1534;
    static constexpr int kSaveId = 1536;
    static constexpr int kEditFontId = 1537;
    static constexpr int kCloseId = 8;
    static constexpr int kLineWidthId = 1557;
    static constexpr int kFillId = 1559;
    static constexpr int kFrameWidthId = 1561;
    static constexpr int kResultClosed = 8;

    explicit CRptDefStyleDialog(QWidget* parent);
    ~CRptDefStyleDialog() override;

    // Edits the selected style in the font dialog.
    void EditSelectedStyle();
    // Saves the styles and the curve style; closes when both were saved, else warns.
    void Save();
    // Closes; after a change first asks whether to save it, put it back or stay.
    void CloseDialog();
    // Esc and the title bar's close are Close.
    void reject() override;

private:
    void Build();
    void ShowCurveStyle();
    // The curve style the fields show (the one in force for a field that holds no width).
    SDefaultCurveStyle ShownCurveStyle() const;
    void StoreCurveStyle();
    bool IsChanged() const;
    // Puts back the styles in force when the dialog opened and closes.
    void DiscardAndClose();

    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    ReportFontStyleTable m_opened;  // the table as the dialog found it
    QTreeWidget* m_list = nullptr;
    QLineEdit* m_lineWidth = nullptr;
    QComboBox* m_fill = nullptr;
    QLineEdit* m_frameWidth = nullptr;
};

// Runs the default style dialog over the parent.
void EditDefaultStyles(QWidget* parent);
