#pragma once
// The per-port sample lists' view of the program's document windows: the top-level
// document windows of the window area, a new sample's window made by the installed
// maker, and the file selector installed by the program. Whoever makes one installs it
// (SetPortSampleShell) while lists are used: the program at start-up, a test for itself.

#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "sample/ports/PortSampleShell.h"

class CContainer;

class CContainerPortShell : public IPortSampleShell {
public:
    // Makes a new document of the type and opens its window; null when it could not.
    using NewWindowMaker = std::function<CContainer*(std::uint16_t type)>;
    using FileBrowser = std::function<bool(const SPortBrowseRequest&, std::vector<CFileSpec>&)>;
    using ModelSwitch = std::function<void(const CStr&)>;
    // Opens a document's own window; the document's registered window maker when unset.
    using WindowOpener = std::function<CContainer*(CSampleBase& sample)>;

    CContainerPortShell();
    ~CContainerPortShell() override;

    IPortSampleWindow* FindWindowForFile(const CFileSpec& file) override;
    void OpenSampleWindow(const std::shared_ptr<CSampleBase>& sample) override;
    bool BrowseFiles(const SPortBrowseRequest& request, std::vector<CFileSpec>& chosen) override;
    void MakeModelCurrent(const CStr& modelName) override;

    CContainer* FindContainerForFile(const CFileSpec& file) const;
    CContainer* OpenNewSampleWindow(std::uint16_t type);
    IPortSampleWindow* WindowOf(CContainer* container);

    void SetNewWindowMaker(NewWindowMaker maker) { m_newWindow = std::move(maker); }
    void SetFileBrowser(FileBrowser browser) { m_browse = std::move(browser); }
    void SetModelSwitch(ModelSwitch change) { m_model = std::move(change); }
    void SetWindowOpener(WindowOpener opener) { m_openWindow = std::move(opener); }

    // The installed one, when it is this kind.
    static CContainerPortShell* Installed();

private:
    class CWindow;
    std::map<CContainer*, std::unique_ptr<CWindow>> m_windows;
    NewWindowMaker m_newWindow;
    FileBrowser m_browse;
    ModelSwitch m_model;
    WindowOpener m_openWindow;
};
