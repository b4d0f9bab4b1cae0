#pragma once
// The Help menu's commands: the help file, the manual, the video page, the maker's web
// site, the product page and the about box. Each hands its target to the desktop through
// the launch step (ShellLaunch), which warns when the desktop cannot open it; every
// command counts as handled, also after such a failure.
//
// The frame's CHelpCommands is a named child of the frame, made on first use; it keeps the
// product page address, which the application sets when it makes the frame.

#include <QObject>

#include "core/text/Str.h"

class CFileSpec;
class CMainFrameBase;
struct zEvent;

// The launch step of every command that opens a document, web page or program: hands the
// target to the desktop with the wait cursor showing and, when the result is 32 or less,
// warns with the format (its arguments: the target, the result number and what it means).
// Returns the result (above 32: opened).
int ShellLaunch(const CStr& target, unsigned warningFormat);
// What a shell result below 33 means, in the system's words where it has some.
CStr ShellResultText(int result);

class CHelpCommands : public QObject {
public:
    static constexpr unsigned kProductPageCommand = 1298;
    static constexpr unsigned kWebSiteCommand = 1301;
    static constexpr unsigned kManualCommand = 1303;
    static constexpr unsigned kVideosCommand = 1304;
    static constexpr unsigned kAboutCommand = 57664;  // ID_APP_ABOUT
    static constexpr unsigned kHelpCommand = 57670;   // ID_HELP
    // "%1% could not be opened (error %2%: %3%)." (a file; the result number and its text)
    static constexpr unsigned kCannotOpenFile = 1402;
    // "The web page %1% could not be opened (error %2%: %3%)."
    static constexpr unsigned kCannotOpenWebPage = 1953;
    // The help file's name; it lies in the program folder.
    static constexpr unsigned kHelpFileName = 1020;

    static constexpr const char16_t* kWebSiteAddress = u"https://www.tolvane.example/";
    // The page of this model, for the application to give the frame.
    static constexpr const char16_t* kVestra4850ProductPage = u"https://www.tolvane.example/products/vestra-4850";

    explicit CHelpCommands(CMainFrameBase& frame);

    // Binds the commands on the frame's main menu with the frame as listener, so that the
    // frame's closing sequence takes them away with its own. Once; later calls do nothing.
    void RegisterCommandHandlers();

    // Empty (the start): the product page command does nothing.
    void SetProductPageAddress(const CStr& address) { m_productPage = address; }
    const CStr& GetProductPageAddress() const { return m_productPage; }

    // The targets: the help file (program folder, name of string 1020), and "index.htm" in
    // the folder "manual" and "videos.html" in the folder "video" beside it.
    static CFileSpec GetHelpFile();
    static CFileSpec GetManualPage();
    static CFileSpec GetVideoPage();

    // The handlers; each returns 1 (handled).
    int OnHelp(zEvent* event);
    int OnManual(zEvent* event);
    int OnVideos(zEvent* event);
    int OnWebSite(zEvent* event);
    int OnProductPage(zEvent* event);
    int OnAbout(zEvent* event);

private:
    CMainFrameBase& m_frame;
    CStr m_productPage;
    bool m_bound = false;
};

// The frame's help commands, made when missing (not bound).
CHelpCommands& HelpCommandsOf(CMainFrameBase& frame);
// Makes the frame's help commands when missing and binds 1298, 1301, 1303, 1304, 57664
// and 57670 on its main menu (once).
void BindHelpCommands(CMainFrameBase& frame);
// The product page the frame's command 1298 opens.
void SetProductPageAddress(CMainFrameBase& frame, const CStr& address);
// What F1 and the help request of the frame run: the manual command's operation.
void OpenManual(CMainFrameBase& frame);
