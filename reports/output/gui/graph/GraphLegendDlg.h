#pragma once
// CRSGraphLegendDlg (template 1050): the legend's placement (a radio button per mode 0 to
// 7) and its font. OK keeps the values for Store; the legend is not touched before.

#include <QDialog>
#include <memory>

#include "reports/model/items/ReportFont.h"

struct SGraphLegend;

namespace platform {
class DialogTemplateInstance;
}

class CRSGraphLegendDlg : public QDialog {
public:
    static constexpr unsigned int kTemplate = 1050;
    static constexpr int kFirstPlacementId = 1501;
    static constexpr int kPlacements = 8;
    static constexpr int kFontId = 1530;

    CRSGraphLegendDlg(const SGraphLegend& legend, QWidget* parent);
    ~CRSGraphLegendDlg() override;

    void Store(SGraphLegend& legend) const;

    const SReportFont& GetFont() const { return m_font; }

private:
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    SReportFont m_font;
    std::uint8_t m_placement;
};
