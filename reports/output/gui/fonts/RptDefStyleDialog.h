#pragma once
// The default style dialog (template 1057): the nine default font styles a user may change
// (styles 1 to 9, list 1534), each edited in the font dialog, and the default curve style's
// line width, fill and frame width. Save writes both files; Close discards what was not
// saved by reading the style file again.

#include <QDialog>
#include <functional>
#include <memory>

#include "reports/model/items/ReportFont.h"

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
    // Discards unsaved style changes and closes.
    void CloseDialog();

private:
    void Build();
    void ShowCurveStyle();
    void StoreCurveStyle();

    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    ReportFontStyleTable m_opened;  // the table as the dialog found it
    QTreeWidget* m_list = nullptr;
    QLineEdit* m_lineWidth = nullptr;
    QComboBox* m_fill = nullptr;
    QLineEdit* m_frameWidth = nullptr;
};

// Runs the default style dialog over the parent.
void EditDefaultStyles(QWidget* parent);
