#pragma once
// CNewSampleTypeChoice: asks which program family (type group) a new document belongs to
// when several fit its file. One large button per candidate group (the template holds
// four, 100 to 103), in the caller's order; a click picks that group and ends the dialog
// with OK. Buttons without a candidate are hidden and the dialog shrinks to the ones left.

#include <cstdint>
#include <vector>

#include "ui/dialogs/VXFormDialog.h"

struct zEvent;

class CNewSampleTypeChoice : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1371;
    static constexpr int kFirstButton = 100;
    static constexpr int kButtonCount = 4;
    static constexpr unsigned kFileTitle = 2923;

    struct SGroupButton {
        unsigned pictureId = 0;  // 0: none
        unsigned captionId = 0;  // 0: none
    };
    // The picture and caption of a group's button; none for groups the table lacks.
    static SGroupButton GetGroupButton(std::uint16_t group);

    // titled: the choice is for an existing file (the title says so). The candidates stay
    // the caller's and must outlive the dialog.
    CNewSampleTypeChoice(bool titled, const std::vector<std::uint16_t>* candidates, QWidget* parent = nullptr);

    // The picked group; 0 until a candidate's button is clicked.
    std::uint16_t GetChosenGroup() const { return m_chosen; }
    // A click on the control: picks its candidate (when it has one) and ends with OK.
    int OnChoice(zEvent* event);

    bool InitFields() override;

private:
    std::uint16_t m_chosen = 0;
    const std::vector<std::uint16_t>* m_candidates;
    bool m_titled;
};
