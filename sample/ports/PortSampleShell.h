#pragma once
// What the per-port sample lists ask of the windows side, which ranks above them: the
// document window that shows a file, opening a sample's own window, the file selector
// and the current instrument model. The application (or a test) installs one; without it
// no file is shown in a window, browsing is cancelled and no model changes.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"

class CCoordSubset;
class CSampleBase;

// One document window, as the list sees it.
class IPortSampleWindow {
public:
    virtual ~IPortSampleWindow() = default;
    virtual CCoordSubset* GetDocument() const = 0;
    // Hands the window's document to the list: from then on the list's reference keeps
    // it alive (the window's mode 0); empty when the document is not a sample.
    virtual std::shared_ptr<CSampleBase> ShareSample() = 0;
    // 0: the list keeps the document; 1: the window owns it.
    virtual void SetMode(int mode) = 0;
    // Closes as a document window closes (asking about unsaved data); false when refused.
    virtual bool Close() = 0;
    virtual void Activate() = 0;
    // The window refused to close but the list lets go of the document it shows: the
    // window keeps it alive for as long as it shows it.
    virtual void KeepSample(std::shared_ptr<CSampleBase> sample) = 0;
};

// What a list asks the file selector for when the user browses for port samples.
struct SPortBrowseRequest {
    unsigned titleId = 0;
    CFileSpec suggested;            // directory, initial name and extension
    CStr secondFilter;              // "*.SMP"
    bool allowSeveral = false;
    std::uint32_t stateFilter = 0;  // header states a file must share a bit with
    std::vector<CStr> typeNames;    // filters on header attribute 0
};

class IPortSampleShell {
public:
    virtual ~IPortSampleShell() = default;
    virtual IPortSampleWindow* FindWindowForFile(const CFileSpec& file) = 0;
    // Opens the sample's own document window; the list keeps the document (mode 0).
    virtual void OpenSampleWindow(const std::shared_ptr<CSampleBase>& sample) = 0;
    // False when cancelled; else the chosen files in order.
    virtual bool BrowseFiles(const SPortBrowseRequest& request, std::vector<CFileSpec>& chosen) = 0;
    virtual void MakeModelCurrent(const CStr& modelName) = 0;
};

struct SPortSampleShellTag;
// Upward hook: the document windows and the file selector belong to the windows side.
void SetPortSampleShell(IPortSampleShell* shell);
IPortSampleShell* GetPortSampleShell();
