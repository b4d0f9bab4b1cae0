#pragma once
// CUserParameter and CUserParameterList: the three user parameters a sample's information
// carries, each a name the user chooses and a number, each of which can be switched off.
//
// Stored form of a parameter (version 2): the name as a stored text, the value (double)
// and the switched-off flag (int16). Version 1 holds the name as 16 bytes of ANSI text.
// Files written by earlier builds of this program hold a version 1 record of two stored
// texts (name, value text); it is recognised by its body starting E0 01 00, which an
// ANSI name never does, and read as the name with the value text's number.
// The list is a TDynamicTableDC with exactly three elements.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/data/DynamicTable.h"
#include "core/text/Str.h"

class CUserParameter : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 2;
    // Bytes of the ANSI name of a version 1 record.
    static constexpr int kAnsiNameBytes = 16;

    CUserParameter();

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    static void RegisterType();

    CStr name;
    double value = 0.0;
    std::int16_t hidden = 1;  // non-zero: switched off (not shown, its fields disabled)

private:
    // The earlier builds' record: name and value as stored texts.
    std::uint16_t ReadTextForm(std::istream& in);
};

class CUserParameterList : public TDynamicTableDC<CUserParameter, 3, 0> {
public:
    static constexpr std::uint16_t kCount = 3;

    // Every parameter takes its defaults, then its name is numbered 1, 2, 3.
    void SetDefaults() override;
};
