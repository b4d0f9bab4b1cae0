/*
 * Edits a report header's title, title font, logo path and logo size in a dialog built from a
 * template. The values live in members: ShowMembers copies them into the controls, and
 * TakeControls reads the controls back. A handler that refreshes the controls calls TakeControls
 * first, as typed text not yet in the members would otherwise be lost. OK takes the controls a
 * last time and then accepts.
 */
#include "reports/output/gui/header/RSHeaderDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "reports/output/gui/controls/DialogButtonIds.h"
#include "reports/output/gui/controls/EditNumber.h"
#include "reports/output/gui/fonts/RptFontDialog.h"
#include "reports/output/gui/image/PictureChoice.h"
#include "resources/ResourceModule.h"

namespace {

using NDialogButtons::kOkId;
constexpr unsigned int kDefaultTitle = 3060;

// Sizes are shown and read in the classic locale, as every number the program stores.
QString Number(double value)
{
    // Keeps six significant digits: 2.5 shows as 2.5 and 12.345678 as 12.3457. That rounded text
    // is what TakeControls later reads.
    return QString::number(value, 'g', 6);
}

}  // namespace

CRSHeaderDialog::CRSHeaderDialog(QWidget* parent) : QDialog(parent), titleText(CStr(kDefaultTitle))
{
    Build();
}

CRSHeaderDialog::~CRSHeaderDialog() = default;

void CRSHeaderDialog::Build()
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplate))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    // Without a template nothing is wired, and the members keep their starting values.
    if (!m_instance)
        return;
    // The cast gives null for a control that is missing or of another type, so the pointers are
    // tested before they are connected or filled.
    m_showTitle = qobject_cast<QCheckBox*>(m_instance->GetDlgItem(kShowTitleId));
    m_showLogo = qobject_cast<QCheckBox*>(m_instance->GetDlgItem(kShowLogoId));
    m_titleText = qobject_cast<QLineEdit*>(m_instance->GetDlgItem(kTitleTextId));
    m_logoPath = qobject_cast<QLineEdit*>(m_instance->GetDlgItem(kLogoPathId));
    m_logoHeight = qobject_cast<QLineEdit*>(m_instance->GetDlgItem(kLogoHeightId));
    m_logoWidth = qobject_cast<QLineEdit*>(m_instance->GetDlgItem(kLogoWidthId));
    if (m_showTitle)
        connect(m_showTitle, &QCheckBox::clicked, this, [this] { EnableGroups(); });
    if (m_showLogo)
        connect(m_showLogo, &QCheckBox::clicked, this, [this] {
            EnableGroups();
            TakeControls();
            ShowMembers();
        });
    // The font dialog works on the member itself, which is why ShowMembers and TakeControls have
    // no step for the font.
    if (auto* fontButton = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kTitleFontId)))
        connect(fontButton, &QPushButton::clicked, this, [this] { EditReportFont(font, this); });
    if (auto* browse = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kBrowseId)))
        connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    if (auto* ok = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kOkId)))
        connect(ok, &QPushButton::clicked, this, [this] { OnAccept(); });
    // Comes last, when the control pointers are set, to show the starting values and enable the
    // matching groups.
    ShowMembers();
}

void CRSHeaderDialog::ShowMembers()
{
    // setChecked does not emit clicked, so filling the boxes does not start the handlers. That
    // matters for the logo box, whose handler calls ShowMembers itself.
    if (m_showTitle)
        m_showTitle->setChecked(showTitle);
    if (m_showLogo)
        m_showLogo->setChecked(showLogo);
    if (m_titleText)
        m_titleText->setText(ToQString(titleText));
    if (m_logoPath)
        m_logoPath->setText(ToQString(logoPath));
    if (m_logoHeight)
        m_logoHeight->setText(Number(logoHeight));
    if (m_logoWidth)
        m_logoWidth->setText(Number(logoWidth));
    // Has to follow the check boxes, because the enabled state is read from them and not from the
    // members.
    EnableGroups();
}

void CRSHeaderDialog::TakeControls()
{
    if (m_showTitle)
        showTitle = m_showTitle->isChecked();
    if (m_showLogo)
        showLogo = m_showLogo->isChecked();
    if (m_titleText)
        titleText = FromQString(m_titleText->text());
    if (m_logoPath)
        logoPath = FromQString(m_logoPath->text());
    ReadFiniteNumber(m_logoHeight, logoHeight);
    ReadFiniteNumber(m_logoWidth, logoWidth);
}

void CRSHeaderDialog::EnableGroups()
{
    if (!m_instance)
        return;
    // A missing check box counts as unchecked, so its group is disabled.
    const bool title = m_showTitle != nullptr && m_showTitle->isChecked();
    const bool logo = m_showLogo != nullptr && m_showLogo->isChecked();
    for (int id : {kTitleTextId, kTitleFontId})
        if (QWidget* control = m_instance->GetDlgItem(id))
            control->setEnabled(title);
    for (int id : {kLogoPathId, kLogoHeightId, kLogoLabelIds[0], kLogoLabelIds[1], kLogoWidthId, kBrowseId})
        if (QWidget* control = m_instance->GetDlgItem(id))
            control->setEnabled(logo);
}

void CRSHeaderDialog::OnBrowse()
{
    const CFileSpec chosen = ChooseReportPicture(this);
    // An empty choice leaves both members and controls as they were.
    if (chosen.IsEmpty())
        return;
    // The order matters: after the assignment, TakeControls would overwrite the chosen path with
    // the old text of the path field, and without it ShowMembers would undo edits made in the
    // other fields.
    TakeControls();
    logoPath = chosen.GetFullPath();
    ShowMembers();
}

void CRSHeaderDialog::OnAccept()
{
    // accept ends the dialog's run, so the members must hold the final values before it.
    TakeControls();
    accept();
}
