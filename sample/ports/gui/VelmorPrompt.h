#pragma once
// CVelmorPrompt: the small modeless dialog that asks the operator, while an analysis runs,
// to check the sample-tube seals of some ports. OK confirms to the owner and closes;
// Cancel only tells the owner. The owner removes ports as they are done; when none is
// left the prompt confirms and closes itself.

#include "sample/ports/VelmorPromptOwner.h"
#include "ui/dialogs/VXFormDialog.h"

class CVelmorPrompt : public CVXFormDialog {
public:
    static constexpr unsigned kTemplateId = 1132;
    static constexpr int kMessageControl = 2017;
    static constexpr unsigned kMessageStart = 8299;
    static constexpr unsigned kOnePort = 8301;
    static constexpr unsigned kSeveralPorts = 8302;

    // Made modeless under the parent at once; owner may be null.
    CVelmorPrompt(QWidget* parent, IVelmorPrompt* owner, const CStr& caption, const CPortSet& ports);

    // Clears the done ports; with none left confirms and destroys the window (a modeless
    // dialog then deletes itself), else rewrites the message.
    void RemovePorts(const CPortSet& done);
    const CPortSet& GetPorts() const { return m_ports; }
    // The message for the prompt's ports.
    CStr MakeMessage() const;

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    void UpdateText();

    IVelmorPrompt* m_owner;
    CPortSet m_ports;
};
