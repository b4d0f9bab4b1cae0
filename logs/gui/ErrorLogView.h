#pragma once
// CErrorLogView: the form view of the error-log window, built from dialog template 1070
// inside its frame: one list (control 100) holding the newest log lines, the oldest at the
// top and the newest selected. The list fills the view whatever the frame's size. Once
// lines of the session are no longer in the list, its first line says how many and that
// the message log file keeps them.

#include <cstddef>
#include <vector>

#include "core/files/FileSpec.h"
#include "ui/frames/VXFormView.h"

class CErrorLogListField;

class CErrorLogView : public CVXFormView {
public:
    static constexpr unsigned int kTemplateId = 1070;
    static constexpr int kListControlId = 100;
    // Past this many lines the list is cut back to one line fewer before the next one comes.
    static constexpr int kMaxLines = 100;
    // The list's first line while older lines are left out: how many, how many it holds
    // and the message log file.
    static constexpr unsigned int kLeftOutLineFormat = 39950;

    // A child of the frame, not yet registered with it; without a window (IsCreated false)
    // when the template cannot be built.
    explicit CErrorLogView(CVXViewFrame* frame);
    ~CErrorLogView() override;

    // Appends the line and selects it; a list of more than 100 lines is first cut back to
    // its 99 newest, so the list holds 100 or 101 lines once it is full (below the line on
    // those left out).
    void AddLine(const CStr& line);
    // Lines of the session that never reached the list (kept while it did not exist).
    void AddLeftOut(std::size_t count);
    // The file that keeps every line, named on the line on those left out.
    void SetLogFile(const CFileSpec& file) { m_logFile = file; }
    std::size_t GetLeftOut() const { return m_leftOut; }
    // Every line of the list, the one on the lines left out included.
    std::vector<CStr> GetLines() const;
    // The selected line's index; -1 when none is.
    int GetSelectedIndex() const;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    // The first line says how many lines are left out, once any are.
    void ShowLeftOutLine();
    int LogLineCount() const;

    CErrorLogListField* m_list = nullptr;
    CFileSpec m_logFile;
    std::size_t m_leftOut = 0;
    bool m_hasLeftOutLine = false;
};
