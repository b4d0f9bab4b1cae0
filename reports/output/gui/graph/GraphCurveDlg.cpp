#include "reports/output/gui/graph/GraphCurveDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/output/gui/graph/GraphDialogRun.h"
#include "reports/output/graph/CurveStyle.h"
#include "reports/output/styles/DefaultCurveStyle.h"
#include "resources/ResourceModule.h"
#include "ui/frames/ColorRef.h"

namespace {

constexpr unsigned int kDrawModeNames = 2860;
constexpr unsigned int kSmoothNames = 2864;
constexpr unsigned int kSymbolNames = 2866;
constexpr unsigned int kLineStyleNames = 2876;
constexpr unsigned int kFillNames = 2881;
constexpr unsigned int kLabelPositionNames = 2888;
constexpr std::int32_t kFillOrder[] = {-1, 2, 4, 5, 3, 0, 1};
constexpr int kWidestLine = 9;


// Fills box with count texts from first and selects index (nothing when outside the list).
void Fill(QComboBox* box, unsigned int first, int count, int index)
{
    if (!box)
        return;
    for (int i = 0; i < count; ++i)
        box->addItem(ToQString(CStr(first + static_cast<unsigned int>(i))));
    box->setCurrentIndex(index >= 0 && index < count ? index : -1);
}

void EnableItem(platform::DialogTemplateInstance& instance, int id, bool on)
{
    if (QWidget* item = instance.GetDlgItem(id))
        item->setEnabled(on);
}

}  // namespace

std::int32_t CRSGraphCurveDlg::FillPatternAt(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kFillOrder)) ? kFillOrder[index] : kFillOrder[0];
}

int CRSGraphCurveDlg::FillIndexOf(std::int32_t pattern)
{
    for (int i = 0; i < static_cast<int>(std::size(kFillOrder)); ++i) {
        if (kFillOrder[i] == pattern)
            return i;
    }
    return 0;
}

CRSGraphCurveDlg::CRSGraphCurveDlg(const CRSGraphCurveData& curve, const SDefaultCurveStyle& defaults,
                                   QWidget* parent)
    : QDialog(parent), m_defaultWidth(defaults.lineWidth), m_color(curve.GetColor()),
      m_secondColor(curve.GetSecondColor()), m_hasLabels(curve.IsBound(kSlotLabels))
{
    Build(curve);
}

CRSGraphCurveDlg::~CRSGraphCurveDlg() = default;

void CRSGraphCurveDlg::Build(const CRSGraphCurveData& curve)
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplate))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (!m_instance)
        return;
    const auto item = [this](int id) { return m_instance->GetDlgItem(id); };
    m_title = qobject_cast<QLineEdit*>(item(kTitleId));
    m_drawMode = qobject_cast<QComboBox*>(item(kDrawModeId));
    m_smooth = qobject_cast<QComboBox*>(item(kSmoothId));
    m_symbol = qobject_cast<QComboBox*>(item(kSymbolId));
    m_labelPosition = qobject_cast<QComboBox*>(item(kLabelPositionId));
    m_lineStyle = qobject_cast<QComboBox*>(item(kLineStyleId));
    m_fill = qobject_cast<QComboBox*>(item(kFillId));
    m_width = qobject_cast<QLineEdit*>(item(kWidthId));
    m_defaultFill = qobject_cast<QCheckBox*>(item(kDefaultFillId));
    QCheckBox* defaultWidth = qobject_cast<QCheckBox*>(item(kDefaultWidthId));

    if (m_title)
        m_title->setText(ToQString(curve.GetTitle()));
    Fill(m_drawMode, kDrawModeNames, 4, curve.GetDrawMode());
    Fill(m_smooth, kSmoothNames, 2, curve.GetPointFlag());
    Fill(m_symbol, kSymbolNames, 10, curve.GetSymbol());
    Fill(m_labelPosition, kLabelPositionNames, 9, curve.GetLabelPosition());
    const std::uint32_t lineStyle = curve.GetLineStyle();
    Fill(m_lineStyle, kLineStyleNames, 5, lineStyle >= 1 && lineStyle <= 4 ? static_cast<int>(lineStyle) : 0);
    Fill(m_fill, kFillNames, 7, FillIndexOf(curve.GetThirdColor()));
    if (m_width) {
        m_width->setMaxLength(1);
        m_width->setValidator(new QIntValidator(1, kWidestLine, m_width));
        m_width->setText(QString::number(curve.GetOptionWord()));
    }
    if (defaultWidth)
        defaultWidth->setChecked(CurveUsesDefaultWidth(curve));
    if (m_defaultFill)
        m_defaultFill->setChecked(CurveUsesDefaultFill(curve));
    m_defaultWidthBox = defaultWidth;
    Enable();

    for (QComboBox* box : {m_drawMode, m_smooth}) {
        if (box)
            connect(box, &QComboBox::currentIndexChanged, this, [this] { Enable(); });
    }
    for (QCheckBox* check : {defaultWidth, m_defaultFill}) {
        if (check)
            connect(check, &QCheckBox::clicked, this, [this] { Enable(); });
    }
    if (m_width)
        connect(m_width, &QLineEdit::editingFinished, this, [this] { Enable(); });
    OnClick(*m_instance, kColorId, this, [this] { PickColor(m_color); });
    OnClick(*m_instance, kSecondColorId, this, [this] { PickColor(m_secondColor); });
    WireOkCancel(*m_instance, this);
}

void CRSGraphCurveDlg::Enable()
{
    if (!m_instance)
        return;
    const int mode = m_drawMode ? m_drawMode->currentIndex() : -1;
    const bool line = mode == kCurveLine || mode == kCurveLineAndSymbols;
    const bool symbols = mode == kCurveSymbols || mode == kCurveLineAndSymbols;
    const bool bars = mode == kCurveBars;
    const bool defaultWidth = m_defaultWidthBox && m_defaultWidthBox->isChecked();
    const bool defaultFill = m_defaultFill && m_defaultFill->isChecked();
    const int width = defaultWidth ? m_defaultWidth : (m_width ? m_width->text().toInt() : 0);

    EnableItem(*m_instance, kSmoothId, line);
    EnableItem(*m_instance, kSmoothLabelId, line);
    EnableItem(*m_instance, kSymbolId, symbols);
    EnableItem(*m_instance, kSymbolLabelId, symbols);
    EnableItem(*m_instance, kColorId, line || symbols);
    EnableItem(*m_instance, kDefaultWidthId, line || symbols);
    EnableItem(*m_instance, kWidthLabelId, (line || symbols) && !defaultWidth);
    EnableItem(*m_instance, kWidthId, (line || symbols) && !defaultWidth);
    EnableItem(*m_instance, kLineStyleId, line && width == 1);
    EnableItem(*m_instance, kLineStyleLabelId, line && width == 1);
    EnableItem(*m_instance, kDefaultFillId, bars);
    EnableItem(*m_instance, kFillId, bars && !defaultFill);
    EnableItem(*m_instance, kFillLabelId, bars && !defaultFill);
    EnableItem(*m_instance, kSecondColorId, bars && !defaultFill);
    EnableItem(*m_instance, kLabelPositionId, m_hasLabels);
    EnableItem(*m_instance, kLabelPositionLabelId, m_hasLabels);
}

void CRSGraphCurveDlg::PickColor(std::uint32_t& color)
{
    const QColor picked = QColorDialog::getColor(ToQColor(color), this);
    if (picked.isValid())
        color = ToColorRef(picked);
}

void CRSGraphCurveDlg::Store(CRSGraphCurveData& curve) const
{
    if (m_title)
        curve.SetTitle(FromQString(m_title->text()));
    if (m_drawMode && m_drawMode->currentIndex() >= 0)
        curve.SetDrawMode(static_cast<std::uint8_t>(m_drawMode->currentIndex()));
    if (m_symbol && m_symbol->currentIndex() >= 0)
        curve.SetSymbol(static_cast<std::uint8_t>(m_symbol->currentIndex()));
    if (m_smooth && m_smooth->currentIndex() >= 0)
        curve.SetPointFlag(static_cast<std::uint8_t>(m_smooth->currentIndex()));
    if (m_labelPosition && m_labelPosition->currentIndex() >= 0)
        curve.SetLabelPosition(static_cast<std::uint8_t>(m_labelPosition->currentIndex()));
    curve.SetColor(m_color);
    curve.SetSecondColor(m_secondColor);
    if (m_lineStyle && m_lineStyle->currentIndex() >= 0)
        curve.SetLineStyle(static_cast<std::uint32_t>(m_lineStyle->currentIndex()));
    if (m_fill && m_fill->currentIndex() >= 0)
        curve.SetThirdColor(FillPatternAt(m_fill->currentIndex()));
    if (m_defaultFill)
        curve.SetFlagA(m_defaultFill->isChecked() ? 1 : 0);
    if (m_defaultWidthBox)
        curve.SetFlagB(m_defaultWidthBox->isChecked() ? 1 : 0);
    bool ok = false;
    const int width = m_width ? m_width->text().toInt(&ok) : 0;
    if (ok && width >= 1 && width <= kWidestLine)
        curve.SetOptionWord(static_cast<std::uint16_t>(width));
}
