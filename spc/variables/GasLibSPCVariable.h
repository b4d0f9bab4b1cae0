#pragma once
// CGasLibSPCVariable: the gas-adsorption variables, ids 100 to 156 (sample mass,
// surface areas, pore volumes, fit constants...). Each id has its display formatter
// and its four names; the parameters take part in matching.

#include "spc/variables/SPCVariable.h"

class CGasLibSPCVariable : public CBaseSPCVariable {
public:
    static constexpr std::int16_t kFirstId = 100;
    static constexpr std::int16_t kLastId = 156;

    using CBaseSPCVariable::CBaseSPCVariable;
    ~CGasLibSPCVariable() override;

    std::unique_ptr<CBaseSPCVariable> Clone() const override;
    TFormattedNumeric<double> GetQuantity() const override;
    bool IsKnownId() const override;
    bool GetParamFlags() const override;
    CStr& GetTableTitle(CStr& text) const override;
    CStr& GetListName(CStr& text) const override;
    CStr& GetChartName(CStr& text) const override;
    CStr& GetAxisTitle(CStr& text) const override;

    static bool IsGasLibId(int id) { return id >= kFirstId && id <= kLastId; }

private:
    CStr& BuildName(CStr& text, ESPCNameForm form) const;
};
