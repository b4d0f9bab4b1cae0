/*
 * Edits copies of a legend's font and placement in controls built from a dialog template. The
 * constructor copies both values and wires the buttons; after OK, Store reads the checked radio
 * button and writes it with the copied font into a legend. When no template instance could be
 * built, no button is wired and Store writes back just the font.
 */
#include "reports/output/gui/graph/GraphLegendDlg.h"

#include <QRadioButton>

#include "platform/gui/DialogTemplateBuilder.h"
#include "reports/model/graph/GraphLegend.h"
#include "reports/output/gui/graph/GraphDialogRun.h"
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
    // The font dialog edits the copy in m_font, so the legend keeps its own font until Store.
    OnClick(*m_instance, kFontId, this, [this] { EditReportFont(m_font, this); });
    WireOkCancel(*m_instance, this);
}

CRSGraphLegendDlg::~CRSGraphLegendDlg() = default;

void CRSGraphLegendDlg::Store(SGraphLegend& legend) const
{
    if (m_instance) {
        // The control ids run in step with the modes: button 1504 checked stores mode 3. With no
        // button checked, the record keeps its placement.
        for (int mode = 0; mode < kPlacements; ++mode) {
            auto* radio = qobject_cast<QRadioButton*>(m_instance->GetDlgItem(kFirstPlacementId + mode));
            if (radio && radio->isChecked())
                legend.placement = static_cast<std::uint8_t>(mode);
        }
    }
    legend.font = m_font;
}
