#include "instrument/gui/GasInletFields.h"

#include <vector>

#include "instrument/config/InstConfigBase.h"
#include "instrument/gas/InstGasConfig.h"
#include "isotherm/gui/AdsorptiveCombos.h"
#include "storage/attributes/FileAttr.h"
#include "ui/dialogs/MessageFormDlg.h"
#include "ui/events/Event.h"

namespace {

// Takes the chosen item's text (a browsed file by its mnemonic) as the inlet's name.
int OnInletChosen(CInstGasConfig& inlets, CGasMnemonicComboBox& combo, int controlId)
{
    combo.OnBrowse(FileAttrId::Mnemonic);
    const int selected = combo.GetSelectedIndex();
    return inlets.OnInletChanged(controlId, selected >= 0 ? combo.GetItemText(selected) : CStr());
}

}  // namespace

void AddGasInletFields(CInstGasConfig& inlets, CMessageFormDlg* dialog)
{
    if (dialog == nullptr)
        return;
    const bool busy = inlets.GetConfig().IsBusy();
    // The empty name and helium come first; the names stored now stay choosable even
    // when no adsorptive file names them. The files are read once, for the first combo.
    std::vector<CStr> listed{CStr(), CStr(u"He")};
    for (int i = 0; i < CInstGasConfig::kInletCount; ++i)
        listed.push_back(inlets.GetInletName(i));
    CGasMnemonicComboBox* first = nullptr;
    for (int i = 0; i < CInstGasConfig::kInletCount; ++i) {
        const int id = CInstGasConfig::kFirstInletControl + i;
        const CStr& name = inlets.GetInletName(i);
        auto made = first == nullptr ? std::make_unique<CGasMnemonicComboBox>(id, listed, name)
                                     : std::make_unique<CGasMnemonicComboBox>(id, first->GetMnemonicSet(), name);
        CGasMnemonicComboBox* combo = dialog->AddField(std::move(made));
        if (combo == nullptr)
            continue;
        if (first == nullptr)
            first = combo;
        combo->UpdateList();
        SEventHandler entry;
        entry.idFirst = entry.idLast = static_cast<std::uint32_t>(id);
        entry.kind = kEventSelChange;
        entry.listener = &inlets;
        entry.handler = [&inlets, combo, id](zEvent*) { return OnInletChosen(inlets, *combo, id); };
        combo->AddHandler(entry);
        if (busy)
            combo->Enable(false);
    }
}

void InstallGasInletFields()
{
    CInstGasConfig::SetConfigDialogFields(&AddGasInletFields);
}
