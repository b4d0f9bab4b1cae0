#include "reports/output/gui/graph/GraphAxisDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/output/gui/controls/EditNumber.h"
#include "reports/output/gui/fonts/RptFontDialog.h"
#include "resources/ResourceModule.h"

namespace {

constexpr unsigned int kFirstGridStyleName = 2897;
constexpr int kGridStyles = 3;
constexpr int kDoubleDigits = 15;


QString DoubleText(double value)
{
    return QString::number(value, 'g', kDoubleDigits);
}

}  // namespace

CRSGraphAxisDlg::CRSGraphAxisDlg(const CRSGraphAxisData& axis, double scaleMinimum, double scaleMaximum,
                                 QWidget* parent)
    : QDialog(parent), m_titleFont(axis.titleFont), m_labelFont(axis.tickFont), m_majorGrid(axis.majorGridStyle),
      m_minorGrid(axis.minorGridStyle)
{
    Build(axis, scaleMinimum, scaleMaximum);
}

CRSGraphAxisDlg::~CRSGraphAxisDlg() = default;

void CRSGraphAxisDlg::Build(const CRSGraphAxisData& axis, double scaleMinimum, double scaleMaximum)
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplate))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (!m_instance)
        return;
    const auto item = [this](int id) { return m_instance->GetDlgItem(id); };
    m_title = qobject_cast<QLineEdit*>(item(kTitleId));
    m_majorGridBox = qobject_cast<QComboBox*>(item(kMajorGridId));
    m_minorGridBox = qobject_cast<QComboBox*>(item(kMinorGridId));
    m_reversed = qobject_cast<QCheckBox*>(item(kReversedId));
    m_autoMaximum = qobject_cast<QCheckBox*>(item(kAutoMaximumId));
    m_maximum = qobject_cast<QLineEdit*>(item(kMaximumId));
    m_autoMinimum = qobject_cast<QCheckBox*>(item(kAutoMinimumId));
    m_minimum = qobject_cast<QLineEdit*>(item(kMinimumId));
    m_linear = qobject_cast<QRadioButton*>(item(kLinearId));
    m_logarithmic = qobject_cast<QRadioButton*>(item(kLogarithmicId));

    if (m_title)
        m_title->setText(ToQString(axis.title));
    const std::pair<QComboBox*, std::uint8_t> grids[] = {{m_majorGridBox, axis.majorGridStyle},
                                                         {m_minorGridBox, axis.minorGridStyle}};
    for (const auto& [box, style] : grids) {
        if (!box)
            continue;
        for (int i = 0; i < kGridStyles; ++i)
            box->addItem(ToQString(CStr(kFirstGridStyleName + static_cast<unsigned int>(i))));
        // A stored style outside the list selects nothing.
        box->setCurrentIndex(style < kGridStyles ? style : -1);
    }
    if (m_reversed)
        m_reversed->setChecked(axis.reversed != 0);
    if (m_autoMaximum)
        m_autoMaximum->setChecked(axis.autoMaximum != 0);
    if (m_autoMinimum)
        m_autoMinimum->setChecked(axis.autoMinimum != 0);
    if (m_maximum)
        m_maximum->setText(DoubleText(axis.autoMaximum ? scaleMaximum : axis.maximum));
    if (m_minimum)
        m_minimum->setText(DoubleText(axis.autoMinimum ? scaleMinimum : axis.minimum));
    m_instance->CheckRadioButton(kLinearId, kLogarithmicId, axis.linear ? kLinearId : kLogarithmicId);
    EnableBounds();

    for (QCheckBox* automatic : {m_autoMaximum, m_autoMinimum}) {
        if (automatic)
            connect(automatic, &QCheckBox::clicked, this, [this] { EnableBounds(); });
    }
    if (auto* button = qobject_cast<QPushButton*>(item(kTitleFontId)))
        connect(button, &QPushButton::clicked, this, [this] { EditFont(m_titleFont); });
    if (auto* button = qobject_cast<QPushButton*>(item(kLabelFontId)))
        connect(button, &QPushButton::clicked, this, [this] { EditFont(m_labelFont); });
    if (auto* ok = qobject_cast<QPushButton*>(item(1)))
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    if (auto* cancel = qobject_cast<QPushButton*>(item(2)))
        connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void CRSGraphAxisDlg::EnableBounds()
{
    if (m_maximum && m_autoMaximum)
        m_maximum->setEnabled(!m_autoMaximum->isChecked());
    if (m_minimum && m_autoMinimum)
        m_minimum->setEnabled(!m_autoMinimum->isChecked());
}

void CRSGraphAxisDlg::EditFont(SReportFont& font)
{
    EditReportFont(font, this);
}

void CRSGraphAxisDlg::accept()
{
    // Both bounds are stored whatever the automatic flags: an edit without a number keeps
    // the dialog open there.
    double value = 0;
    for (QLineEdit* edit : {m_maximum, m_minimum}) {
        if (edit && !ReadFiniteNumber(edit, value)) {
            edit->setEnabled(true);
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    QDialog::accept();
}

void CRSGraphAxisDlg::Store(CRSGraphAxisData& axis) const
{
    if (m_title)
        axis.title = FromQString(m_title->text());
    if (m_majorGridBox && m_majorGridBox->currentIndex() >= 0)
        axis.majorGridStyle = static_cast<std::uint8_t>(m_majorGridBox->currentIndex());
    if (m_minorGridBox && m_minorGridBox->currentIndex() >= 0)
        axis.minorGridStyle = static_cast<std::uint8_t>(m_minorGridBox->currentIndex());
    if (m_autoMaximum)
        axis.autoMaximum = m_autoMaximum->isChecked() ? 1 : 0;
    if (m_autoMinimum)
        axis.autoMinimum = m_autoMinimum->isChecked() ? 1 : 0;
    if (m_reversed)
        axis.reversed = m_reversed->isChecked() ? 1 : 0;
    ReadFiniteNumber(m_maximum, axis.maximum);
    ReadFiniteNumber(m_minimum, axis.minimum);
    if (m_linear)
        axis.linear = m_linear->isChecked() ? 1 : 0;
    axis.titleFont = m_titleFont;
    axis.tickFont = m_labelFont;
    axis.color = m_labelFont.GetTextColor();
}
