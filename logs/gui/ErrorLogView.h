#pragma once
// CErrorLogView: the form view of the error-log window, built from dialog template 1070
// inside its frame: one list (control 100) holding the newest log lines, the oldest at the
// top and the newest selected. The list fills the view whatever the frame's size.

#include <vector>

#include "ui/frames/VXFormView.h"

class CErrorLogListField;

class CErrorLogView : public CVXFormView {
public:
    static constexpr unsigned int kTemplateId = 1070;
    static constexpr int kListControlId = 100;
    // Past this many lines the list is cut back to one line fewer before the next one comes.
    static constexpr int kMaxLines = 100;

    // A child of the frame, not yet registered with it; without a window (IsCreated false)
    // when the template cannot be built.
    explicit CErrorLogView(CVXViewFrame* frame);
    ~CErrorLogView() override;

    // Appends the line and selects it; a list of more than 100 lines is first cut back to
    // its 99 newest, so the list holds 100 or 101 lines once it is full.
    void AddLine(const CStr& line);
    std::vector<CStr> GetLines() const;
    // The selected line's index; -1 when none is.
    int GetSelectedIndex() const;

protected:
    void OnViewSize(int type, int cx, int cy) override;

private:
    CErrorLogListField* m_list = nullptr;
};
