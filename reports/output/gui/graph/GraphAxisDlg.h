#pragma once
// CRSGraphAxisDlg (template 1052): edits one graph axis: title and its font, label font,
// automatic or fixed maximum and minimum, reversed, linear or logarithmic, and the major
// and minor grid line styles. OK keeps the values for Store; the axis is not touched before.

#include <QDialog>
#include <memory>

#include "reports/model/items/ReportFont.h"

class CRSGraphAxisData;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class DialogTemplateInstance;
}

class CRSGraphAxisDlg : public QDialog {
public:
    static constexpr unsigned int kTemplate = 1052;
    static constexpr int kTitleId = 1513;
    static constexpr int kMajorGridId = 1525;
    static constexpr int kMinorGridId = 1526;
    static constexpr int kReversedId = 1527;
    static constexpr int kAutoMaximumId = 1528;
    static constexpr int kMaximumId = 1529;
    static constexpr int kAutoMinimumId = 1531;
    static constexpr int kMinimumId = 1532;
    static constexpr int kLinearId = 1502;
    static constexpr int kLogarithmicId = 1503;
    static constexpr int kTitleFontId = 1523;
    static constexpr int kLabelFontId = 1524;

    // scaleMinimum and scaleMaximum: the scale in use, shown while the bounds are automatic.
    CRSGraphAxisDlg(const CRSGraphAxisData& axis, double scaleMinimum, double scaleMaximum, QWidget* parent);
    ~CRSGraphAxisDlg() override;

    // Stores title, grid styles, automatic flags, reversed, user bounds (from the edits),
    // linear, both fonts and, as the axis colour, the label font's colour.
    void Store(CRSGraphAxisData& axis) const;

    void accept() override;

private:
    void Build(const CRSGraphAxisData& axis, double scaleMinimum, double scaleMaximum);
    // Enables the bound edits by the automatic flags.
    void EnableBounds();
    void EditFont(SReportFont& font);

    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    SReportFont m_titleFont;
    SReportFont m_labelFont;
    std::uint8_t m_majorGrid = 0;
    std::uint8_t m_minorGrid = 0;
    QLineEdit* m_title = nullptr;
    QComboBox* m_majorGridBox = nullptr;
    QComboBox* m_minorGridBox = nullptr;
    QCheckBox* m_reversed = nullptr;
    QCheckBox* m_autoMaximum = nullptr;
    QLineEdit* m_maximum = nullptr;
    QCheckBox* m_autoMinimum = nullptr;
    QLineEdit* m_minimum = nullptr;
    QRadioButton* m_linear = nullptr;
    QRadioButton* m_logarithmic = nullptr;
};
