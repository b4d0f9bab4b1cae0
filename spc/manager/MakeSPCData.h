#pragma once
// CMakeSPCData: how the SPC reports open the SPC values of a sample file without knowing
// the sample family. CGasLibMakeSPCData serves the gas-adsorption family (2).
//
// The status word is the file layer's: the low 4 bits the kind (4 and 5 success), the
// next 12 bits a code.

#include <cstdint>
#include <memory>

class CBaseSPCData;
class CFileSpec;
class Hub;

namespace spc_status {
constexpr std::uint16_t Make(std::uint16_t kind, std::uint16_t code) { return static_cast<std::uint16_t>(kind | (code << 4)); }
constexpr std::uint16_t Kind(std::uint16_t status) { return status & 0xF; }
constexpr std::uint16_t Code(std::uint16_t status) { return status >> 4; }
}  // namespace spc_status

class CMakeSPCData {
public:
    virtual ~CMakeSPCData();
    // The section of the sample file in `section`, status kind 5; when it cannot be
    // attached to the file, none and status kind 2 with code 1.
    virtual void MakeData(std::uint16_t& status, const CFileSpec& sample, std::unique_ptr<CBaseSPCData>& section) = 0;
    // The sample family served, 1 to 5.
    virtual int GetFamily() const = 0;
};

class CGasLibMakeSPCData : public CMakeSPCData {
public:
    static constexpr int kFamily = 2;

    // Sections are bound through the hub (the application's file manager).
    explicit CGasLibMakeSPCData(Hub* hub) : m_hub(hub) {}

    void MakeData(std::uint16_t& status, const CFileSpec& sample, std::unique_ptr<CBaseSPCData>& section) override;
    int GetFamily() const override { return kFamily; }

private:
    Hub* m_hub;
};
