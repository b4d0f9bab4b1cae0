#pragma once
// CUserParameter and CUserParameterList: the three user parameters a sample
// carries. The parameter itself belongs to the scripting side; what is here is
// the least the sample information needs to hold, store and reset it: a name and
// a value text.
//
// Stored form of a parameter (version 1): name, value (CStr stream form).
// The list is TDynamicTableDC with exactly three elements.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/data/DynamicTable.h"
#include "core/text/Str.h"

class CUserParameter : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 1;

    CUserParameter();

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    static void RegisterType();

    CStr m_name;
    CStr m_value;
};

class CUserParameterList : public TDynamicTableDC<CUserParameter, 3, 0> {
public:
    static constexpr std::uint16_t kCount = 3;

    // Every parameter takes its defaults, then its name is numbered 1, 2, 3.
    void SetDefaults() override;
};
