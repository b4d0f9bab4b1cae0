#pragma once
// The header dialog (template 1060): the title and the logo of a report header, each on or
// off, the title's text and font, the logo's file and its size in inches.

#include <QDialog>
#include <memory>

#include "core/text/Str.h"
#include "reports/model/items/ReportFont.h"

class QCheckBox;
class QLineEdit;

namespace platform {
class DialogTemplateInstance;
}

class CRSHeaderDialog : public QDialog {
public:
    static constexpr unsigned int kTemplate = 1060;
    static constexpr int kShowTitleId = 1546;
    static constexpr int kShowLogoId = 1547;
    static constexpr int kTitleTextId = 1548;
    static constexpr int kTitleFontId = 1549;
    static constexpr int kLogoPathId = 1556;
    static constexpr int kBrowseId = 1550;
    static constexpr int kLogoHeightId = 1551;
    static constexpr int kLogoWidthId = 1545;
    static constexpr int kLogoLabelIds[] = {1552, 1553};

    explicit CRSHeaderDialog(QWidget* parent);
    ~CRSHeaderDialog() override;

    // Puts the members into the controls (after the caller filled them).
    void ShowMembers();

    bool showTitle = true;
    bool showLogo = true;
    CStr titleText;
    SReportFont font;
    CStr logoPath;
    double logoHeight = 0.25;
    double logoWidth = 2.0;

private:
    void Build();
    // Takes the controls into the members.
    void TakeControls();
    void EnableGroups();
    void OnBrowse();
    void OnAccept();

    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    QCheckBox* m_showTitle = nullptr;
    QCheckBox* m_showLogo = nullptr;
    QLineEdit* m_titleText = nullptr;
    QLineEdit* m_logoPath = nullptr;
    QLineEdit* m_logoHeight = nullptr;
    QLineEdit* m_logoWidth = nullptr;
};
