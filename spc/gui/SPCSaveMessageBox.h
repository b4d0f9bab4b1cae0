#pragma once
// CSPCSaveMessageBox: asked before a recalculating SPC report runs (template 1260): OK
// writes the recalculated values back into the sample files, Cancel does not; check
// 1023 stops the question for the next reports.

#include <cstdint>

#include "ui/dialogs/VXFormDialog.h"

class CSPCSaveMessageBox : public CVXFormDialog {
public:
    static constexpr unsigned int kTemplateId = 1260;
    static constexpr int kDontAskId = 1023;

    explicit CSPCSaveMessageBox(QWidget* parent);

    bool DontAskAgain() const { return m_dontAsk != 0; }

protected:
    // Write replaces the values stored in the sample files: Don't Write is the default.
    bool OnInitDialog() override;
    // The check counts whichever button closes the box.
    void OnCancel() override;

private:
    std::uint16_t m_dontAsk = 0;
};
