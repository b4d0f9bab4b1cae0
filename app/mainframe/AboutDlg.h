#pragma once
// CAboutDlg: the about box. It shows the company, product, version (with the build
// identifier), copyright and trademark texts of the program's version block and the main
// window's icon; its title names the product. A value missing from the block shows empty.

#include "platform/VersionResource.h"
#include "ui/dialogs/VXFormDialog.h"

class CAboutDlg : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 999;
    static constexpr int kCompanyControl = 101;
    static constexpr int kProductControl = 102;
    static constexpr int kVersionControl = 103;
    static constexpr int kCopyrightControl = 104;
    static constexpr int kTrademarkControl = 105;
    static constexpr int kIconControl = 106;
    // "About %1%" (the product name)
    static constexpr unsigned kTitleFormat = 2565;
    // This build, shown in parentheses after the version.
    static constexpr const char16_t* kBuildIdentifier = u"5e8c0b7";

    // The texts come from the module's version block (the running program's by default).
    explicit CAboutDlg(QWidget* parent, const platform::ModuleInfo* module = platform::ProgramModule());

    bool InitFields() override;

private:
    const platform::ModuleInfo* m_module;
};
