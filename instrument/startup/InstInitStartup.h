#pragma once
// CInstInitStartup: the analyser's start-up logic on channel 0. It waits for the link,
// identifies the analyser, compares its firmware with the unit's firmware file and, when
// the user agrees, downloads the file; then it checks the serial number and the error
// bits, exchanges time and session id and tells its reporter how the start-up ended.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/files/FileSpec.h"
#include "instrument/config/InstConfigData.h"
#include "instrument/link/TimeOneShot.h"
#include "instrument/startup/CommStartupFE.h"

class CCommInstInitBase;
class CInstrumentSystemBase;

class CInstInitStartup : public CCommStartupFE, public CTimeOneShotEvH, public CInstConfigData {
public:
    static constexpr std::uint32_t kVersionBase = 0x03E00000;
    static constexpr std::uint32_t kVersionSize = 32;
    static constexpr std::uint32_t kCrcBlock = 2048;
    static constexpr std::uint32_t kQuestionDelayMs = 10;

    CInstInitStartup(CCommDataLink* link, CCommInstInitBase* reporter, std::shared_ptr<CInstConfigBase> config,
                     CInstrumentSystemBase* system);
    ~CInstInitStartup() override;

    void SetControlIds(std::uint16_t addressText, std::uint16_t addressButton, std::uint16_t boardButton);
    std::uint16_t GetAddressTextId() const { return m_addressText; }
    std::uint16_t GetAddressButtonId() const { return m_addressButton; }
    std::uint16_t GetBoardButtonId() const { return m_boardButton; }

    // The address text and the address and board buttons in the unit's configuration
    // dialog (windows of instrument/gui).
    using ConfigDialogParts = std::function<void(CInstInitStartup& startup, CMessageFormDlg* dialog)>;
    struct SConfigDialogPartsTag;
    static void SetConfigDialogParts(ConfigDialogParts parts);
    void AddToConfigDialog(CMessageFormDlg* dialog) override;
    void CancelConfigDialog() override;
    void ApplyConfigDialog() override;
    CMessageFormDlg* GetConfigDialog() const { return m_configDialog; }
    // The analyser's address as "TCPAddr" holds it, or the fixed default.
    CStr GetAddressText() const;
    static constexpr const char16_t* kDefaultAddress = u"192.168.77.10";
    void StartFirmwareCheck(bool startApplication);

    const CFileSpec& GetFirmwareFileSpec() const { return m_firmwareFile; }
    const char* GetExpectedVersion() const { return m_expectedVersion.data(); }
    const std::uint8_t* GetAddresses() const { return m_addresses.data(); }
    bool IsUpdated() const { return m_updated; }

    // The expected firmware text of a firmware file; false when the file is missing or its
    // version block lies outside it.
    static bool ReadExpectedVersion(const CFileSpec& file, std::array<char, kVersionSize>& version);
    // CRC-16/XMODEM of a whole file, read in blocks; false when it cannot be read.
    static bool FileCrc(const CFileSpec& file, std::uint16_t& crc);

protected:
    void OnConfigBlock(const std::uint8_t* block) override;
    void OnIdentity(const std::uint8_t* identity) override;
    void OnBoardRecord(const std::uint8_t* record) override;
    void OnFileDone(std::uint8_t kind, std::uint8_t status) override;
    void OnRestarted() override;
    void OnApplicationStarted() override;
    void OnLinkEstablished() override;
    void OnStatusReport(const std::uint8_t* report) override;
    void OnStatusValue(std::uint32_t value) override;
    void OnSessionID(unsigned id) override;
    bool IsErrorFatal(int code) override;
    void OnTimer() override;

    // Asks the user the update question; true for yes.
    virtual bool AskUpdate(const CStr& question);

private:
    void SetVersionTexts(const char* boot, const char* firmware);
    void ContinueByState(std::uint32_t state);
    void FirmwareDiffers();
    void Fail(unsigned id);

    CCommInstInitBase* m_reporter;
    CInstrumentSystemBase* m_system;
    CTimeOneShot m_timer;
    CFileSpec m_firmwareFile;
    std::array<char, kVersionSize> m_expectedVersion{};
    bool m_updated = false;
    std::array<std::uint8_t, 8> m_addresses{};
    std::uint16_t m_boardButton = 0;
    std::uint16_t m_addressButton = 0;
    std::uint16_t m_addressText = 0;
    CMessageFormDlg* m_configDialog = nullptr;
};
