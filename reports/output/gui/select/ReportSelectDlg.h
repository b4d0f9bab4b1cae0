#pragma once
// CReportSelectDlg: the user ticks which report types a sample's report options select. One
// row per available report type whose program option is set; a type whose option is off
// stays in the options' list but is not offered. A tick adds the type's report number to
// the selection at once, an untick removes it. The dialog widens to fit long names and
// grows taller until every row shows (within the screen); the user may make it larger
// still: the list takes the room, the buttons stay centred below.

#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

#include "core/text/Str.h"
#include "ui/dialogs/VXFormDialog.h"

class CReportOptionsBase;
class CVXCheckListBoxField;

class CReportSelectDlg : public CVXFormDialog {
public:
    static constexpr unsigned int kTemplate = 1198;
    static constexpr int kReportListId = 1148;
    static constexpr int kMaxGrowth = 600;

    CReportSelectDlg(QWidget* parent, CReportOptionsBase& options);
    ~CReportSelectDlg() override;

    CVXCheckListBoxField* GetReportList() const { return m_list; }

protected:
    bool OnInitDialog() override;
    void OnSize(const QSize& client) override;

private:
    int OnCheckToggled(zEvent* event);
    void FitToRows();
    // The places of the list and the buttons at the size the dialog opened at.
    void KeepOpeningLayout();

    CReportOptionsBase& m_options;
    CVXCheckListBoxField* m_list = nullptr;
    std::vector<CStr> m_rowTexts;
    QSize m_openingSize;
    std::vector<std::pair<int, QRect>> m_openingPlaces;  // control id, geometry
};

// How far the list and the dialog grow for rows whose widest text is textWidth pixels in a
// list listWidth wide: textWidth - listWidth + 30, at most 600; 0 when that is not positive.
int ReportSelectGrowth(int textWidth, int listWidth);
// How far the two bottom buttons move right when the dialog grows by g: the first by
// (g - s) / 2, the second by (g + s) / 2, their spread s widening with g (0, 2, 4, 6).
std::pair<int, int> ReportSelectButtonShifts(int growth);

// Installs the dialog as the report options' selection dialog.
void InstallReportSelectDialog();
