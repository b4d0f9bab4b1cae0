// The header of an SPC report's pages.
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "platform/VersionInfo.h"
#include "reports/framework/reportgen/ReportHeaderFill.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportTypeData.h"
#include "spc/report/SPCNoDateText.h"
#include "spc/report/SPCSampleList.h"

namespace {

constexpr unsigned int kEarliest = 2294;
constexpr unsigned int kLatest = 2295;
constexpr unsigned int kPrinted = 2296;
constexpr unsigned int kNoteStart = 1496;
// The samples left out as incomplete (their file names).
constexpr unsigned int kIncompleteLeftOut = 38402;
constexpr std::int32_t kFirstPage = 1;

CStr DateTimeText(std::int64_t time)
{
    // Zero stands for no date.
    if (time == 0)
        return CStr(kNoDateText);
    CTimeStamp stamp;
    stamp.SetTime(time);
    return stamp.GetDateTimeText();
}

}  // namespace

void CSPCSampleList::WriteHeader(CReportTypeData& page, bool showTitle, const CStr& title, bool showLogo,
                                 const CStr& logoFile, double height, double width) const
{
    // Without a header item the page simply goes without a header, and its other content is still
    // written.
    CReportHeaderData* header = page.AddHeaderItem();
    if (!header)
        return;
    header->SetTitle(title);
    header->ShowTitle(showTitle);
    // Looks up the stored name; an empty path means that no such file was found, and the test
    // below then skips loading.
    const CFileSpec logo = FindReportLogo(logoFile);
    // A logo that cannot be found or loaded leaves the header without one.
    const bool loaded = !logo.GetFullPath().IsEmpty() && header->SetLogoFile(logo.GetFullPath());
    // Needs both the user's switch and a loaded file; the file is loaded even when the switch is
    // off.
    header->ShowLogo(showLogo && loaded);
    header->SetLogoSize(height, width);
    header->SetProgramName(CStr::FromUtf8(VESTRA_PRODUCT_NAME));
    header->SetSampleInfo(CStr(), CStr(), 0, 0);
    header->SetPageNumber(kFirstPage);
    header->AddParameter(CStr(kEarliest), DateTimeText(m_earliest));
    header->AddParameter(CStr(kLatest), DateTimeText(m_latest));
    CTimeStamp now;
    header->AddParameter(CStr(kPrinted), now.GetDateTimeText());
    CStr leftOut;
    // Runs in file order, where result i belongs to file i, and not in chart order as the data
    // table does. No m_order lookup is needed here.
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        if (!m_results[i].incomplete)
            continue;
        // The separator goes in only once a name is there, so two files give "a, b" and one gives
        // just "a".
        if (!leftOut.IsEmpty())
            leftOut += CStr(u", ");
        leftOut += m_files[static_cast<std::uint16_t>(i)].GetFileName();
    }
    // The note appears only when at least one sample was left out; all the names go into the one
    // placeholder of the message.
    if (!leftOut.IsEmpty())
        header->AddNote(CStr(kNoteStart) + CStr(LoadFormat(kIncompleteLeftOut) % leftOut.ToWide()));
}
