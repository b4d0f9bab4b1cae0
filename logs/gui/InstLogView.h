#pragma once
// CInstLogView: a unit's event log in a list, newest first, kept current as an observer
// of the log. Six check boxes choose categories 0 to 5 (those the factory does not show
// are disabled, hidden and clear); the filter text (with category 5) chooses further
// category numbers or a regular expression over them; a note typed into the bottom field
// is written into the log as a Message event, which reaches every open view of the unit
// at once; Report asks for a start date (CReportLogDlg) and reports the log from then on
// (CInstLogReport). The list holds at most 1,000 lines.
//
// The boxes, the filter text and the report destination are kept in block 1020 of the
// unit's "sst" file (CInstLogViewSettings) whenever a box or the filter changes.
//
// The view is a child window of its frame and goes with it; the log must outlive it.

#include <QRect>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/gui/Wnd.h"
#include "ui/frames/VXView.h"

class CInstLogViewSettings;
class CVXButtonField;
class CVXCheckField;
class CVXListBoxField;
class CVXTextEditField;
class CVXTextEditFieldWndMsg;
class IInstLogCustomAction;
struct zEvent;

class CInstLogView : public CVXView, public NInstLog::CObserver {
public:
    static constexpr int kCategoryCount = 6;
    static constexpr int kFirstCheckId = 100;
    static constexpr int kReportButtonId = 107;
    static constexpr int kCustomButtonId = 108;
    static constexpr int kListId = 109;
    static constexpr int kNoteButtonId = 110;
    static constexpr int kNoteId = 111;
    static constexpr int kFilterId = 112;
    static constexpr int kMaxLines = 1000;
    static constexpr unsigned kLeftOutLineFormat = 34108;  // the list's last line past the limit
    static constexpr int kMaxTextLength = 128;
    static constexpr unsigned int kCheckCaptionBase = 2232;
    static constexpr unsigned int kReportCaptionId = 2238;
    static constexpr unsigned int kNoteCaptionId = 2266;
    static constexpr unsigned int kRegexErrorFormat = 3364;

    struct SOptions {
        std::shared_ptr<NInstLog::CUnitConfig> unit;
        std::bitset<kCategoryCount> categories;
        std::shared_ptr<IInstLogCustomAction> action;
        bool showNumbers = false;
    };

    // Builds the fields, fills the list, shows and lays out the view in the frame (rect
    // empty: the frame's client area) and starts observing the log.
    CInstLogView(NInstLog::CInstLogBase& log, CVXViewFrame* frame, const QRect& rect, const SOptions& options);
    // Stops observing the log first.
    ~CInstLogView() override;

    // A live event: to the top when the view's filter takes it.
    void OnEvent(const NInstLog::SEvent& event) override;
    // The log went before the view: the view lets go of it and shows nothing more.
    void OnLogDestroyed() override;

    // One line of the event into the list: at the end (append) or at the top; a full
    // list drops the line to append, or its bottom event for one at the top, and counts
    // it among those the list leaves out.
    void AddLine(int category, const CStr& text, CTimeStamp time, bool append);
    // Rebuilds the filter from the boxes and the filter text, and the list from the log.
    void RefreshList();
    static std::string BuildCategoryExpression(const CStr& filterText);
    // Reports the events of the view's filter from start (seconds since 1970) to now.
    void CreateLogReport(std::int64_t start);
    void Layout();

    int OnCategoryChanged(zEvent* event);
    int OnFilterChanged(zEvent* event);
    void OnFilterKeyUp(int virtualKey);
    int OnNoteChanged(zEvent* event);
    int OnWriteNote(zEvent* event);
    int OnReport(zEvent* event);
    int OnCustomAction(zEvent* event);

    // The view as a window handle of the log's interfaces.
    CWnd& GetWindow() { return m_window; }
    const NInstLog::SEventFilter& GetFilter() const { return m_filter; }
    CInstLogViewSettings& GetSettings() const { return *m_settings; }
    std::vector<CStr> GetLines() const;
    CVXCheckField* GetCheckField(int category) const;
    CVXTextEditFieldWndMsg* GetFilterField() const { return m_filterField; }
    CVXTextEditField* GetNoteField() const { return m_noteField; }
    CVXListBoxField* GetListField() const { return m_listField; }
    CVXButtonField* GetNoteButton() const { return m_noteButton; }
    CVXButtonField* GetReportButton() const { return m_reportButton; }
    CVXButtonField* GetCustomButton() const { return m_customButton; }

protected:
    void OnViewSize(int type, int cx, int cy) override;
    void LayoutFields() override { Layout(); }

private:
    void BuildCheckBoxes();
    void BuildTextFields();
    void BuildButtonsAndList();
    void RaiseMinTrackSize();
    // Stores the boxes, the filter text and the destination.
    void StoreSettings();
    int CheckBoxWidth(int category) const;
    // The list's last line, below the oldest event listed, while the limit leaves events
    // out: how many, and that the report lists more.
    void ShowLeftOutLine();

    NInstLog::CInstLogBase* m_log;  // not owned
    std::shared_ptr<NInstLog::CUnitConfig> m_unit;
    std::shared_ptr<IInstLogCustomAction> m_action;
    bool m_showNumbers;
    std::bitset<kCategoryCount> m_categories;
    CStr m_note;
    std::unique_ptr<CInstLogViewSettings> m_settings;
    NInstLog::SEventFilter m_filter;
    CWnd m_window;

    CVXCheckField* m_checkFields[kCategoryCount] = {};
    CVXTextEditFieldWndMsg* m_filterField = nullptr;
    CVXTextEditField* m_noteField = nullptr;
    CVXListBoxField* m_listField = nullptr;
    std::size_t m_leftOut = 0;       // events of the filter the list leaves out
    bool m_hasLeftOutLine = false;   // the list's last line says so
    CVXButtonField* m_reportButton = nullptr;
    CVXButtonField* m_noteButton = nullptr;
    CVXButtonField* m_customButton = nullptr;
};
