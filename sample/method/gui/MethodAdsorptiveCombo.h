#pragma once
// CMethodAdsorptiveCombo: the method wizard's adsorptive files. For materials measured
// only with nitrogen or krypton it lists just the files of those two gases.

#include "storage/gui/combos/FileSelectComboField.h"

class CMethodAdsorptiveCombo : public CFileSelectComboField {
public:
    CMethodAdsorptiveCombo(int controlId, CStr* adsorptiveName);
    ~CMethodAdsorptiveCombo() override;

    void SetNitrogenOrKryptonOnly(bool on) { m_nitrogenOrKryptonOnly = on; }
    bool IsNitrogenOrKryptonOnly() const { return m_nitrogenOrKryptonOnly; }

    // With the flag set, only a file whose adsorptive is exactly "N2" or "Kr".
    bool AcceptFile(const CFileSpec& spec) override;

private:
    bool m_nitrogenOrKryptonOnly = false;
};

// The adsorptive name of the record in the file ("N2" for a new record); empty when the
// file cannot be read.
CStr ReadAdsorptiveName(const CFileSpec& file);
