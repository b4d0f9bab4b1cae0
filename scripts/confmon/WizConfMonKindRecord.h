#pragma once
// CWizConfMonKindRecord: a configure-and-monitor job kind's own record inside its wizard's
// (CWizConfMonRecord): version 1 and no body. The kinds (CWizConfMonType) read and write
// through it, and the unit's start reads a stored record aside with one.

#include <cstdint>

#include "core/data/DataContainer.h"

class CWizConfMonKindRecord : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 1;

    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    std::uint8_t GetVersion() const override { return kVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }
};
