#include "sample/ports/gui/ContainerPortShell.h"


#include "sample/base/SampleBase.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/DocumentWindows.h"

class CContainerPortShell::CWindow : public IPortSampleWindow {
public:
    explicit CWindow(CContainer* container) : m_container(container) {}
    CCoordSubset* GetDocument() const override { return m_container ? m_container->GetDocument() : nullptr; }
    std::shared_ptr<CSampleBase> ShareSample() override
    {
        auto* sample = dynamic_cast<CSampleBase*>(GetDocument());
        if (!sample)
            return nullptr;
        // The window keeps showing the document; from now on the list's reference owns it.
        // Should the list let go while the window still shows it, the window owns it again.
        m_container->SetMode(false);
        QPointer<CContainer> window(m_container);
        return std::shared_ptr<CSampleBase>(sample, [window](CSampleBase* document) {
            if (window && !window->IsClosing() && window->GetDocument() == document) {
                window->SetMode(true);
                return;
            }
            // A window still on its way out must not keep the document it showed.
            if (window)
                window->ForgetDocument(document);
            delete document;
        });
    }
    void SetMode(int mode) override
    {
        if (m_container)
            m_container->SetMode(mode != 0);
    }
    bool Close() override
    {
        if (!m_container)
            return true;
        if (!m_container->Close(true))
            return false;
        // The window has closed; its deletion comes with the event loop. The list closes it
        // to let go of the document, which it may delete before then: the window must not
        // keep it (a window that owned its document deleted it on closing).
        if (m_container && m_container->IsClosing())
            m_container->ForgetDocument(m_container->GetDocument());
        return true;
    }
    void Activate() override
    {
        if (m_container)
            m_container->ActivateFrame();
    }
    void KeepSample(std::shared_ptr<CSampleBase> sample) override { m_kept = std::move(sample); }
    bool IsAlive() const { return !m_container.isNull(); }

private:
    QPointer<CContainer> m_container;
    std::shared_ptr<CSampleBase> m_kept;  // let go once the window is gone
};

CContainerPortShell::CContainerPortShell() = default;
CContainerPortShell::~CContainerPortShell() = default;

CContainerPortShell* CContainerPortShell::Installed() { return dynamic_cast<CContainerPortShell*>(GetPortSampleShell()); }

CContainer* CContainerPortShell::FindContainerForFile(const CFileSpec& file) const
{
    return FindDocumentWindow(file);
}

IPortSampleWindow* CContainerPortShell::WindowOf(CContainer* container)
{
    for (auto it = m_windows.begin(); it != m_windows.end();)
        it = it->second->IsAlive() ? std::next(it) : m_windows.erase(it);
    if (!container)
        return nullptr;
    auto& window = m_windows[container];
    if (!window)
        window = std::make_unique<CWindow>(container);
    return window.get();
}

IPortSampleWindow* CContainerPortShell::FindWindowForFile(const CFileSpec& file)
{
    return WindowOf(FindContainerForFile(file));
}

void CContainerPortShell::OpenSampleWindow(const std::shared_ptr<CSampleBase>& sample)
{
    if (!sample)
        return;
    CContainer* window = m_openWindow ? m_openWindow(*sample) : sample->OpenWindow();
    if (window)
        window->SetMode(false);  // the list keeps the document
}

bool CContainerPortShell::BrowseFiles(const SPortBrowseRequest& request, std::vector<CFileSpec>& chosen)
{
    return m_browse ? m_browse(request, chosen) : false;
}

void CContainerPortShell::MakeModelCurrent(const CStr& modelName)
{
    if (m_model)
        m_model(modelName);
}

CContainer* CContainerPortShell::OpenNewSampleWindow(std::uint16_t type)
{
    return m_newWindow ? m_newWindow(type) : nullptr;
}
