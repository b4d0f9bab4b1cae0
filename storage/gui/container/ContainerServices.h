#pragma once
// What document windows need of the parts of the program above the file layer: the
// sample documents (which kind of document a window shows, its report pages, its log and
// its reports) and the main frame (save-as, its cache of file attributes). Those parts
// install their answers at start-up; until then every document is a plain one, save-as
// is refused and the attribute cache is not touched.

#include <cstdint>
#include <functional>

class CContainer;
class CCoordSubset;
class CFileSpec;
class IReportDestEditing;
class CStr;
class CTimeStamp;

struct SSampleDocumentServices {
    // A sample-like document shows its reports as pages in its window.
    std::function<bool(CCoordSubset& document)> offersReportPages;
    // Adds an entry to a sample-like document's log.
    std::function<void(CCoordSubset& document, const CTimeStamp& time, const CStr& text)> addLogEntry;
    // Opens the file as a sample and sends its reports to the destination.
    std::function<void(const CFileSpec& file, IReportDestEditing& destination)> showSampleReports;
    // Whether a sample's reports can be shown now (the report windows are there to take
    // them); until then a window's Reports button stays grayed.
    std::function<bool()> canShowSampleReports;
    // What a sample-like document's window says of it under every page, empty for nothing
    // (a sample whose analysis did not complete says so). Optional.
    std::function<CStr(CCoordSubset& document)> windowNote;

    bool IsComplete() const { return offersReportPages && addLogEntry && showSampleReports && canShowSampleReports; }
};
struct SSampleDocumentServicesTag;
// Upward hook: the sample documents rank above the file layer.
void SetSampleDocumentServices(SSampleDocumentServices services);
const SSampleDocumentServices& GetSampleDocumentServices();

// The document is sample-like (a sample, a method, a default sample; SampleDocumentOps.h).
bool IsSampleLikeDocument(const CCoordSubset& document);
bool SampleOffersReportPages(CCoordSubset& document);
void AddSampleLogEntry(CCoordSubset& document, const CTimeStamp& time, const CStr& text);
void ShowSampleReports(const CFileSpec& file, IReportDestEditing& destination);
bool CanShowSampleReports();
// Shows the window's note (windowNote above) in its status bar, or none.
void ShowSampleWindowNote(CContainer& container);

struct SContainerMainFrameServices {
    // Asks for a new file and saves the window's document there; with reopen the new
    // file opens in a window that takes this one's place. True when saved.
    std::function<bool(CContainer& container, bool reopen)> saveContainerAs;
};
struct SContainerMainFrameServicesTag;
// Upward hook: the save-as of the program's main frame (app/program), which ranks above
// the document windows; installed once at start-up.
void SetContainerMainFrameServices(SContainerMainFrameServices services);
const SContainerMainFrameServices& GetContainerMainFrameServices();

bool SaveContainerAs(CContainer& container, bool reopen);
// Drops the attributes kept for a file not yet written (the file now exists or is gone).
void ForgetFileAttributes(const CStr& fullPath);

// The running count of untitled documents: each call counts one more and returns it.
int NextUntitledDocumentNumber();
