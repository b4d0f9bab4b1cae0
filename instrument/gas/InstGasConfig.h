#pragma once
// CInstGasConfig: which gas is on each of the analyser's six inlets, kept per unit in its
// own small file beside the unit's hardware data (block 1367, version 1: the six names).
// It is a data holder of the unit's configuration, so the configuration dialog edits it;
// whenever the names are loaded or accepted they go to the configuration (where the
// analysis set-up and the log texts' gas tag find them) and to the manual channel.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

#include "core/text/Str.h"
#include "instrument/config/InstConfigData.h"
#include "storage/sections/CoordSubset.h"

class CCommManual;
class CInstConfig4810;

class CInstGasConfig : public CCoordSubset, public CInstConfigData {
public:
    static constexpr std::uint16_t kBlockId = 1367;
    static constexpr int kInletCount = 6;
    // The configuration dialog's inlet fields.
    static constexpr int kFirstInletControl = 507;

    // hub: the file manager the unit's "cfg" file is opened through (null: no file).
    CInstGasConfig(Hub* hub, std::shared_ptr<CInstConfig4810> config);
    ~CInstGasConfig() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint8_t GetVersion() const override { return 1; }
    void SetDefaults() override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::size_t GetStoredSize() const override;

    // Keeps the manual channel (not owned) and pushes the names to it.
    void AttachManual(CCommManual* manual);
    void PushInletNames();

    const CStr& GetInletName(int inlet) const;
    // The dialog's field of inlet control (507-512) changed to the text; other controls
    // are ignored. Answers 0, as every event handler of the dialog.
    int OnInletChanged(int controlId, const CStr& text);

    // The six inlet fields are windows (instrument/gui), which add themselves to the
    // dialog through this hook, installed at start-up.
    using ConfigDialogFields = std::function<void(CInstGasConfig& inlets, CMessageFormDlg* dialog)>;
    struct SConfigDialogFieldsTag;
    static void SetConfigDialogFields(ConfigDialogFields fields);

    // The dialog's life: an undo snapshot while it is open, and the inlet fields;
    // accepting saves the file and pushes the names, cancelling restores the snapshot.
    void AddToConfigDialog(CMessageFormDlg* dialog) override;
    void ApplyConfigDialog() override;
    void CancelConfigDialog() override;

private:
    CInstConfig4810* m_unit;
    std::shared_ptr<CInstConfig4810> m_unitShared;
    CCommManual* m_manual = nullptr;
    std::array<CStr, kInletCount> m_names{};
};
