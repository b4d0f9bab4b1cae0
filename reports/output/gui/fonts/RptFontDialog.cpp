#include "reports/output/gui/fonts/RptFontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "reports/model/items/ReportFont.h"
#include "reports/output/gui/controls/DialogButtonIds.h"
#include "resources/ResourceModule.h"
#include "ui/frames/ColorRef.h"

namespace {

using NDialogButtons::kOkId;
using NDialogButtons::kCancelId;
// The controls box 1533 disables: the font controls, effects and sample groups and labels.
constexpr std::array kFontControlIds = {1136, 1137, 1138, 1139, 1140, 1040, 1041, 1072, 1073,
                                        1088, 1089, 1090, 1091, 1092, 1093, 1094};
constexpr std::array<std::uint32_t, 16> kColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr std::array kSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The font style names: regular, italic, bold, bold italic (italic adds 1, bold 2).
constexpr unsigned int kFirstFontStyleName = 2780;
constexpr unsigned int kStyleNames = 4;

QIcon Swatch(std::uint32_t color)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(ToQColor(color));
    QPainter painter(&pixmap);
    painter.drawRect(0, 0, 23, 11);
    return QIcon(pixmap);
}

}  // namespace

CRptFontDialog::CRptFontDialog(const SLogFont& font, SReportFont* record, std::uint32_t flags, int pixelsPerInch,
                               QWidget* parent)
    : QDialog(parent), m_font(font), m_record(record), m_flags(flags == 0 ? kDefaultFlags : flags),
      m_pixelsPerInch(pixelsPerInch > 0 ? pixelsPerInch : 96)
{
    if (m_record != nullptr)
        m_recordUsedDefault = m_record->useDefaultStyle;
    Build();
}

CRptFontDialog::~CRptFontDialog() = default;

QString CRptFontDialog::StyleText(const SLogFont& font)
{
    const bool bold = font.weight == SLogFont::kBold;
    const int style = (font.italic ? 1 : 0) + (bold ? 2 : 0);
    return ToQString(CStr(kFirstFontStyleName + style));
}

void CRptFontDialog::Build()
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplate))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (!m_instance)
        return;
    m_face = qobject_cast<QComboBox*>(m_instance->GetDlgItem(kFaceId));
    m_style = qobject_cast<QComboBox*>(m_instance->GetDlgItem(kStyleId));
    m_size = qobject_cast<QComboBox*>(m_instance->GetDlgItem(kSizeId));
    m_color = qobject_cast<QComboBox*>(m_instance->GetDlgItem(kColorId));
    m_strikeOut = qobject_cast<QCheckBox*>(m_instance->GetDlgItem(kStrikeOutId));
    m_underline = qobject_cast<QCheckBox*>(m_instance->GetDlgItem(kUnderlineId));
    m_useDefault = qobject_cast<QCheckBox*>(m_instance->GetDlgItem(kUseDefaultId));

    if (m_face) {
        m_face->addItems(QFontDatabase::families());
        m_face->setEditText(ToQString(m_font.face));
        m_face->setCurrentIndex(m_face->findText(ToQString(m_font.face)));
        if (m_face->currentIndex() < 0)
            m_face->setEditText(ToQString(m_font.face));
    }
    if (m_style) {
        for (unsigned int style = 0; style < kStyleNames; ++style)
            m_style->addItem(ToQString(CStr(kFirstFontStyleName + style)));
        m_style->setCurrentIndex(m_style->findText(StyleText(m_font)));
    }
    if (m_size) {
        for (int size : kSizes)
            m_size->addItem(QString::number(size));
        const double points = -m_font.height * 72.0 / m_pixelsPerInch;
        m_size->setEditText(QString::number(std::round(points * 2) / 2));
    }
    if (m_strikeOut)
        m_strikeOut->setChecked(m_font.strikeOut);
    if (m_underline)
        m_underline->setChecked(m_font.underline);
    if (m_color) {
        m_color->setIconSize(QSize(24, 12));
        for (std::uint32_t color : kColors)
            m_color->addItem(Swatch(color), QString(), QVariant::fromValue(color));
        m_color->setCurrentIndex(0);
    }
    const bool effects = (m_flags & kEffects) != 0;
    for (int id : {kStrikeOutId, kUnderlineId, kColorId, 1072, 1091}) {
        if (QWidget* control = m_instance->GetDlgItem(id))
            control->setVisible(effects);
    }
    if (m_useDefault) {
        const bool withBox = (m_flags & kEnableTemplate) != 0 && m_record != nullptr;
        m_useDefault->setVisible(withBox);
        if (withBox) {
            m_useDefault->setChecked(m_record->useDefaultStyle == 1);
            OnUseDefaultToggled(m_useDefault->isChecked());
            connect(m_useDefault, &QCheckBox::toggled, this, [this](bool on) { OnUseDefaultToggled(on); });
        }
    }
    for (QComboBox* combo : {m_face, m_style, m_size}) {
        if (combo)
            connect(combo, &QComboBox::currentTextChanged, this, [this] { UpdateSample(); });
    }
    if (auto* ok = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kOkId)))
        connect(ok, &QPushButton::clicked, this, [this] { OnAccept(); });
    if (auto* cancel = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kCancelId)))
        connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    // Cancel also takes back what box 1533 changed at once.
    connect(this, &QDialog::rejected, this, [this] {
        if (m_record != nullptr)
            m_record->useDefaultStyle = m_recordUsedDefault;
    });
    UpdateSample();
}

void CRptFontDialog::OnUseDefaultToggled(bool on)
{
    m_record->useDefaultStyle = on ? 1 : 0;
    for (int id : kFontControlIds) {
        if (QWidget* control = m_instance->GetDlgItem(id))
            control->setEnabled(!on);
    }
}

void CRptFontDialog::SetColor(std::uint32_t color)
{
    if (!m_color)
        return;
    int index = m_color->findData(QVariant::fromValue(color));
    if (index < 0) {
        m_color->addItem(Swatch(color), QString(), QVariant::fromValue(color));
        index = m_color->count() - 1;
    }
    m_color->setCurrentIndex(index);
    UpdateSample();
}

std::uint32_t CRptFontDialog::GetColor() const
{
    return m_color && m_color->currentIndex() >= 0 ? m_color->currentData().value<std::uint32_t>() : 0;
}

SLogFont CRptFontDialog::GetLogFont() const
{
    SLogFont font = m_font;
    if (m_face)
        font.face = FromQString(m_face->currentText());
    if (m_style) {
        // The entries stand in style order: italic adds 1, bold 2.
        const int style = std::max(m_style->currentIndex(), 0);
        font.weight = (style & 2) != 0 ? SLogFont::kBold : 400;
        font.italic = (style & 1) != 0;
    }
    if (m_size) {
        bool ok = false;
        const double points = m_size->currentText().toDouble(&ok);
        if (ok && points > 0)
            font.height = -static_cast<std::int32_t>(std::lround(points * m_pixelsPerInch / 72.0));
    }
    if (m_strikeOut)
        font.strikeOut = m_strikeOut->isChecked();
    if (m_underline)
        font.underline = m_underline->isChecked();
    return font;
}

void CRptFontDialog::UpdateSample()
{
    auto* sample = m_instance ? qobject_cast<QLabel*>(m_instance->GetDlgItem(kSampleId)) : nullptr;
    if (!sample)
        return;
    const SLogFont chosen = GetLogFont();
    QFont font(ToQString(chosen.face));
    font.setPixelSize(std::max(1, -chosen.height));
    font.setBold(chosen.weight == SLogFont::kBold);
    font.setItalic(chosen.italic);
    sample->setFont(font);
}

void CRptFontDialog::OnAccept()
{
    if (m_record != nullptr && !(m_useDefault && m_useDefault->isVisible() && m_useDefault->isChecked())) {
        const SChosenFont chosen = FromChosenFont(GetLogFont(), m_pixelsPerInch);
        m_record->effects = static_cast<std::uint8_t>((m_record->effects & ~(kFontBold | kFontItalic | kFontUnderline |
                                                                              kFontStrikeOut)) |
                                                      chosen.styleBits);
        m_record->height = chosen.size;
        m_record->face = chosen.face;
    }
    accept();
}

bool EditReportFont(SReportFont& record, QWidget* parent, std::uint32_t flags)
{
    const int dpi = parent != nullptr ? parent->logicalDpiY() : 96;
    CRptFontDialog dialog(record.ToLogFont(dpi), &record, flags, dpi, parent);
    if ((flags == 0 ? CRptFontDialog::kDefaultFlags : flags) & CRptFontDialog::kEffects)
        dialog.SetColor(record.GetTextColor());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    std::uint32_t color = dialog.GetColor();
    if (record.useDefaultStyle == 1) {
        const ReportFontStyleTable& styles = GetReportFontStyles();
        const SReportFontStyle& style = styles[record.styleIndex < styles.size() ? record.styleIndex : 0];
        color = style.red + 256u * style.green + 65536u * style.blue;
    }
    record.red = static_cast<std::uint8_t>(color & 0xFF);
    record.green = static_cast<std::uint8_t>((color >> 8) & 0xFF);
    record.blue = static_cast<std::uint8_t>((color >> 16) & 0xFF);
    return true;
}
