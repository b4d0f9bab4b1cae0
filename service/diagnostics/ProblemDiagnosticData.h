#pragma once
// CProblemDiagnosticData: the user's contact details kept between problem-diagnostic
// packages, block 1617 of the unit's "probdiag" + serial + ".dat": version 1, then five
// texts in the stored string form.

#include <array>
#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "storage/sections/CoordSubset.h"

class CInstrumentComSystem;
namespace NInstLog {
class CInstLogBase;
}

class CProblemDiagnosticData : public CCoordSubset {
public:
    static constexpr std::uint16_t kBlockId = 1617;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr int kFieldCount = 5;
    static constexpr int kCodeMode = 4;
    static constexpr unsigned kNotOpenNoticeId = 1420;

    // Binds to the file and attaches; a notice with the path when it could not be opened.
    CProblemDiagnosticData(Hub* hub, const CFileSpec& file);

    // Field 1 to 5 by index 0 to 4.
    std::array<CStr, kFieldCount>& GetUserFields() { return m_userFields; }
    const std::array<CStr, kFieldCount>& GetUserFields() const { return m_userFields; }

    // The dialog over this data, modal; true unless cancelled. The dialog is a window: its
    // side of the program defines this.
    bool RunDialog(CInstrumentComSystem& system, std::shared_ptr<NInstLog::CInstLogBase> log);

    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::array<CStr, kFieldCount> m_userFields;
};
