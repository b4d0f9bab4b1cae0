#include "reports/output/gui/graph/GraphLegendDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/gui/DialogTemplateBuilder.h"
#include "reports/model/graph/GraphLegend.h"
#include "reports/output/gui/fonts/RptFontDialog.h"
#include "resources/ResourceModule.h"

CRSGraphLegendDlg::CRSGraphLegendDlg(const SGraphLegend& legend, QWidget* parent)
    : QDialog(parent), m_font(legend.font), m_placement(legend.placement)
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplate))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (!m_instance)
        return;
    // A stored mode outside the list checks no button.
    if (m_placement < kPlacements)
        m_instance->CheckRadioButton(kFirstPlacementId, kFirstPlacementId + kPlacements - 1,
                                     kFirstPlacementId + m_placement);
    if (auto* font = qobject_cast<QPushButton*>(m_instance->GetDlgItem(kFontId)))
        connect(font, &QPushButton::clicked, this, [this] { EditReportFont(m_font, this); });
    if (auto* ok = qobject_cast<QPushButton*>(m_instance->GetDlgItem(1)))
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    if (auto* cancel = qobject_cast<QPushButton*>(m_instance->GetDlgItem(2)))
        connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

CRSGraphLegendDlg::~CRSGraphLegendDlg() = default;

void CRSGraphLegendDlg::Store(SGraphLegend& legend) const
{
    if (m_instance) {
        for (int mode = 0; mode < kPlacements; ++mode) {
            auto* radio = qobject_cast<QRadioButton*>(m_instance->GetDlgItem(kFirstPlacementId + mode));
            if (radio && radio->isChecked())
                legend.placement = static_cast<std::uint8_t>(mode);
        }
    }
    legend.font = m_font;
}
