/*
 * Keeps two replaceable sets of callbacks, one for sample documents and one for the main frame,
 * and forwards calls to them. Each forwarding function looks its callback up when it is called, so
 * a set installed later takes effect from the next call. An empty callback means false or no
 * action. The window note also depends on the container's status bar, which holds the label
 * between calls.
 */
#include "storage/gui/container/ContainerServices.h"

#include <QLabel>
#include <QStatusBar>
#include <utility>

#include "core/gui/QtText.h"
#include "core/hooks/HookSlot.h"
#include "core/text/Str.h"
#include "storage/cache/UnsavedAttributes.h"
#include "storage/gui/container/Container.h"
#include "storage/sections/SampleDocumentOps.h"

void SetSampleDocumentServices(SSampleDocumentServices services)
{
    // Replaces the whole set: a callback left empty in the argument is empty from now on, even if
    // it was installed before.
    HookSlot<SSampleDocumentServices, SSampleDocumentServicesTag>() = std::move(services);
}

const SSampleDocumentServices& GetSampleDocumentServices()
{
    return HookSlot<SSampleDocumentServices, SSampleDocumentServicesTag>();
}

bool IsSampleLikeDocument(const CCoordSubset& document)
{
    return IsSampleDocument(document);
}

bool SampleOffersReportPages(CCoordSubset& document)
{
    const auto& test = GetSampleDocumentServices().offersReportPages;
    // Tested before the call because calling an empty std::function throws.
    return test && test(document);
}

void AddSampleLogEntry(CCoordSubset& document, const CTimeStamp& time, const CStr& text)
{
    if (const auto& add = GetSampleDocumentServices().addLogEntry)
        add(document, time, text);
}

void ShowSampleReports(const CFileSpec& file, IReportDestEditing& destination)
{
    if (const auto& show = GetSampleDocumentServices().showSampleReports)
        show(file, destination);
}

bool CanShowSampleReports()
{
    const auto& canShow = GetSampleDocumentServices().canShowSampleReports;
    return canShow && canShow();
}

void ShowSampleWindowNote(CContainer& container)
{
    QStatusBar* status = container.GetStatusBar();
    if (!status)
        return;
    CCoordSubset* document = container.GetDocument();
    const auto& note = GetSampleDocumentServices().windowNote;
    // The order of the tests matters: the document pointer is checked before it is dereferenced,
    // and a document that is not sample-like gets an empty text without the callback being asked.
    const CStr text = document && note && IsSampleLikeDocument(*document) ? note(*document) : CStr();
    static const QString kNoteName = QStringLiteral("sampleWindowNote");
    // The label is found again by its object name, so repeated calls reuse one label for each
    // status bar.
    auto* label = status->findChild<QLabel*>(kNoteName);
    if (!label) {
        // With nothing to say no label is made; one that already exists goes on to be cleared and
        // hidden below.
        if (text.IsEmpty())
            return;
        label = new QLabel(status);
        label->setObjectName(kNoteName);
        status->addWidget(label, 1);
    }
    label->setText(ToQString(text));
    label->setVisible(!text.IsEmpty());
}

void SetContainerMainFrameServices(SContainerMainFrameServices services)
{
    HookSlot<SContainerMainFrameServices, SContainerMainFrameServicesTag>() = std::move(services);
}

const SContainerMainFrameServices& GetContainerMainFrameServices()
{
    return HookSlot<SContainerMainFrameServices, SContainerMainFrameServicesTag>();
}

bool SaveContainerAs(CContainer& container, bool reopen)
{
    const auto& saveAs = GetContainerMainFrameServices().saveContainerAs;
    return saveAs && saveAs(container, reopen);
}

void ForgetFileAttributes(const CStr& fullPath) { ForgetUnsavedAttributes(fullPath); }

int NextUntitledDocumentNumber()
{
    // Lasts for the whole run and is never set back: the first call returns 1, the second 2.
    static int count = 0;
    return ++count;
}
