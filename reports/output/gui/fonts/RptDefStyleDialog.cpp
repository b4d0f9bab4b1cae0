#include "reports/output/gui/fonts/RptDefStyleDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <array>

#include "core/gui/QtText.h"
#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/text/Str.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/Wnd.h"
#include "reports/model/items/ReportFontForms.h"
#include "reports/model/items/ReportFontStyleFile.h"
#include "reports/output/gui/fonts/RptFontDialog.h"
#include "reports/output/styles/DefaultCurveStyle.h"
#include "resources/ResourceModule.h"

namespace {

constexpr unsigned int kFontStylesNotSaved = 2767;
constexpr unsigned int kCurveStyleNotSaved = 2768;
constexpr unsigned int kNothingSaved = 2769;
constexpr unsigned int kSaveStyleChanges = 38900;  // Yes/No/Cancel
constexpr unsigned int kFirstStyleName = 2770;
constexpr unsigned int kListHeading = 2779;
constexpr unsigned int kFirstFillName = 2881;
// The hatch value of each fill item, in the order of the item texts.
constexpr std::array<int, 7> kFillValues = {-1, 2, 4, 5, 3, 0, 1};
constexpr std::size_t kFirstShownStyle = 1;

}  // namespace

CRptDefStyleDialog::CRptDefStyleDialog(QWidget* parent) : QDialog(parent), m_opened(GetReportFontStyles())
{
    Build();
}

CRptDefStyleDialog::~CRptDefStyleDialog() = default;

void CRptDefStyleDialog::Build()
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplate))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (!m_instance)
        return;
    m_list = qobject_cast<QTreeWidget*>(m_instance->GetDlgItem(kListId));
    m_lineWidth = qobject_cast<QLineEdit*>(m_instance->GetDlgItem(kLineWidthId));
    m_fill = qobject_cast<QComboBox*>(m_instance->GetDlgItem(kFillId));
    m_frameWidth = qobject_cast<QLineEdit*>(m_instance->GetDlgItem(kFrameWidthId));

    if (m_list) {
        m_list->setColumnCount(1);
        m_list->setHeaderLabels({ToQString(CStr(kListHeading))});
        m_list->header()->setStretchLastSection(true);
        for (std::size_t style = kFirstShownStyle; style < kReportFontStyleCount; ++style)
            new QTreeWidgetItem(m_list, {ToQString(CStr(kFirstStyleName + static_cast<unsigned int>(style - kFirstShownStyle)))});
        m_list->setCurrentItem(m_list->topLevelItem(0));
        connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelectedStyle(); });
    }
    for (QLineEdit* edit : {m_lineWidth, m_frameWidth}) {
        if (edit)
            edit->setMaxLength(1);
    }
    if (m_fill) {
        for (std::size_t i = 0; i < kFillValues.size(); ++i)
            m_fill->addItem(ToQString(CStr(kFirstFillName + static_cast<unsigned int>(i))), kFillValues[i]);
    }
    ShowCurveStyle();
    if (auto* edit = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kEditFontId)))
        connect(edit, &QPushButton::clicked, this, [this] { EditSelectedStyle(); });
    if (auto* save = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kSaveId)))
        connect(save, &QPushButton::clicked, this, [this] { Save(); });
    if (auto* close = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kCloseId)))
        connect(close, &QPushButton::clicked, this, [this] { CloseDialog(); });
}

void CRptDefStyleDialog::ShowCurveStyle()
{
    const SDefaultCurveStyle& style = GetDefaultCurveStyle();
    if (m_lineWidth)
        m_lineWidth->setText(QString::number(style.lineWidth));
    if (m_frameWidth)
        m_frameWidth->setText(QString::number(style.frameWidth));
    if (m_fill) {
        const auto found = std::find(kFillValues.begin(), kFillValues.end(), style.fillPattern);
        m_fill->setCurrentIndex(found == kFillValues.end() ? 0 : static_cast<int>(found - kFillValues.begin()));
    }
}

SDefaultCurveStyle CRptDefStyleDialog::ShownCurveStyle() const
{
    SDefaultCurveStyle style = GetDefaultCurveStyle();
    const auto digit = [](const QLineEdit* edit, std::uint16_t kept) {
        bool ok = false;
        const int value = edit ? edit->text().toInt(&ok) : 0;
        return ok && value >= 1 && value <= 9 ? static_cast<std::uint16_t>(value) : kept;
    };
    style.lineWidth = digit(m_lineWidth, style.lineWidth);
    style.frameWidth = digit(m_frameWidth, style.frameWidth);
    if (m_fill && m_fill->currentIndex() >= 0)
        style.fillPattern = m_fill->currentData().toInt();
    return style;
}

void CRptDefStyleDialog::StoreCurveStyle()
{
    GetDefaultCurveStyle() = ShownCurveStyle();
}

bool CRptDefStyleDialog::IsChanged() const
{
    return GetReportFontStyles() != m_opened || ShownCurveStyle() != GetDefaultCurveStyle();
}

void CRptDefStyleDialog::EditSelectedStyle()
{
    if (!m_list || !m_list->currentItem())
        return;
    const std::size_t index = kFirstShownStyle + static_cast<std::size_t>(m_list->indexOfTopLevelItem(m_list->currentItem()));
    SReportFontStyle& style = GetReportFontStyles()[index];
    SReportFont font;
    font.useDefaultStyle = 0;
    font.face = style.face;
    font.height = style.height;
    font.rotation = style.rotation;
    font.effects = style.effects;
    const int dpi = logicalDpiY();
    const std::uint32_t flags = CRptFontDialog::kScreenFonts | CRptFontDialog::kPrinterFonts |
                                CRptFontDialog::kInitToLogFont | CRptFontDialog::kUseStyle | CRptFontDialog::kEffects |
                                CRptFontDialog::kForceFontExist;
    CRptFontDialog dialog(font.ToLogFont(dpi), nullptr, flags, dpi, this);
    dialog.SetColor(style.red + 256u * style.green + 65536u * style.blue);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SLogFont chosen = dialog.GetLogFont();
    const SChosenFont taken = FromChosenFont(chosen, dpi);
    style.effects = static_cast<std::uint8_t>((style.effects & ~(kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut)) |
                                              taken.styleBits);
    style.height = taken.size;
    style.face = taken.face;
    const std::uint32_t color = dialog.GetColor();
    style.red = static_cast<std::uint8_t>(color & 0xFF);
    style.green = static_cast<std::uint8_t>((color >> 8) & 0xFF);
    style.blue = static_cast<std::uint8_t>((color >> 16) & 0xFF);
    style.rotation = chosen.orientation;
}

void CRptDefStyleDialog::Save()
{
    const bool fontsSaved = SaveFontStyles();
    StoreCurveStyle();
    const bool curveSaved = SaveCurveStyle();
    RetryFontStylesOnNextUse();
    if (fontsSaved && curveSaved) {
        m_opened = GetReportFontStyles();
        done(kResultClosed);
        return;
    }
    const unsigned int warning = !fontsSaved && !curveSaved ? kNothingSaved : !fontsSaved ? kFontStylesNotSaved : kCurveStyleNotSaved;
    CWnd owner(this);
    CLogMessage().Warning(CStr(warning), &owner);
}

void CRptDefStyleDialog::CloseDialog()
{
    if (IsChanged()) {
        CWnd owner(this);
        const int answer = AskYesNoCancelDefaultCancel(CStr(kSaveStyleChanges), &owner);
        if (answer == CLogMessage::Yes) {
            Save();  // closes once saved; a failure is shown and the dialog stays
            return;
        }
        if (answer != CLogMessage::No)
            return;
    }
    DiscardAndClose();
}

void CRptDefStyleDialog::reject()
{
    CloseDialog();
}

void CRptDefStyleDialog::DiscardAndClose()
{
    // Without a style file the reading would leave the unsaved changes in force.
    GetReportFontStyles() = m_opened;
    LoadFontStyles();
    RetryFontStylesOnNextUse();
    done(kResultClosed);
}

void EditDefaultStyles(QWidget* parent)
{
    CRptDefStyleDialog dialog(parent);
    dialog.exec();
}
