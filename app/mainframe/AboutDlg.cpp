/*
 * Fills the about box from the version block of the module given to the constructor. InitFields
 * loads that block into a local reader, ReadValue turns each named value into text, and a small
 * lambda writes the text to its control. The base class's own setup runs last.
 */
#include "app/mainframe/AboutDlg.h"

#include <QIcon>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "core/version/FileVersionInfo.h"
#include "platform/WindowHandles.h"
#include "platform/gui/StaticIcon.h"
#include "platform/gui/WindowText.h"
#include "platform/gui/Wnd.h"

namespace {

constexpr int kValueBufferSize = 256;

CStr ReadValue(const CFileVersionInfo& info, const char16_t* name)
{
    char16_t buffer[kValueBufferSize] = {};
    if (!info.GetStringValue(name, buffer, kValueBufferSize))
        return CStr();
    return CStr(buffer);
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent, const platform::ModuleInfo* module)
    : CVXFormDialog(parent, kTemplateId), m_module(module)
{
}

bool CAboutDlg::InitFields()
{
    CFileVersionInfo info;
    info.Load(m_module);
    auto setText = [this](int controlId, const CStr& text) {
        // A control that the template lacks is skipped.
        if (QWidget* control = GetDlgItem(controlId))
            platform::SetWindowText(control, ToQString(text));
    };

    const CStr product = ReadValue(info, u"ProductName");
    SetTitle(CStr(LoadFormat(kTitleFormat) % product));
    setText(kProductControl, product);
    setText(kCompanyControl, ReadValue(info, u"CompanyName"));
    // A product version of 2.0 shows as "2.0  (5e8c0b7)"; when the block has none, the build
    // identifier still appears in its parentheses.
    setText(kVersionControl, ReadValue(info, u"ProductVersion") + L"  (" + CStr(kBuildIdentifier) + L")");
    setText(kCopyrightControl, ReadValue(info, u"LegalCopyright"));
    setText(kTrademarkControl, ReadValue(info, u"LegalTrademarks"));

    // The main window's big icon; none without a main window.
    const CWnd* main = platform::GetMainWnd();
    const QWidget* window = main ? main->GetWidget() : nullptr;
    platform::SetStaticIcon(GetDlgItem(kIconControl), window ? window->windowIcon() : QIcon());
    return CVXFormDialog::InitFields();
}
