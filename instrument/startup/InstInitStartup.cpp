/*
 * Brings the analyser from link-up to a session id, replacing its firmware on the way if it
 * differs from the configured file. StartFirmwareCheck begins the run; after that each handler
 * reacts to one message and sends the next request, so the order lives in the chain of handlers.
 * Identity data leads either to the status report, time and session id, or through a question,
 * restart and download back to a new identity request. m_updated spans that loop and keeps it from
 * running twice. The outcome goes to the reporter through StartupFinished.
 */
#include "instrument/startup/InstInitStartup.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "core/hooks/HookSlot.h"
#include "core/io/Crc16.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/startup/CommInstInitBase.h"

namespace {

// Status texts of the progress dialog and the failures of the start-up.
enum : unsigned {
    kFileErrorBase = 2350,   // transfer status 1-4 give 2350-2353
    kMissingFirmware = 2351,
    kOtherTransferError = 2354,
    kStillDifferent = 2355,
    kError02 = 2356, kError04 = 2357, kError08 = 2358, kWarning10 = 2359, kWarning20 = 2360,
    kBootBlockState = 2362,
    kSerialMismatch = 2364,
    kStatusUpdating = 2372,
    kStatusStarting = 2373,
    kStatusRestarted = 2374,
    kStatusIdentifying = 2375,
    kStatusFirmwareOk = 2376,
    kStatusLine1 = 2020,
    kStatusLine2 = 2021,
};

constexpr std::uint32_t kSizeLimit = 0x400000;
// Byte 28 of the backplane's board record, which starts at byte 89 of the configuration block.
constexpr std::uint32_t kBackplaneSerialOffset = 117;

// A zero-terminated narrow text of a fixed field.
CStr FieldText(const void* field, std::size_t size) {
    // The length is bounded by the field, so a text that fills it without a closing zero is still
    // read correctly.
    const char* text = static_cast<const char*>(field);
    return CStr::FromUtf8(std::string(text, strnlen(text, size)));
}

CInstInitStartup::ConfigDialogParts& DialogParts() {
    return HookSlot<CInstInitStartup::ConfigDialogParts, CInstInitStartup::SConfigDialogPartsTag>();
}

// Only the first four characters count, because the backplane field holds no more; trimming makes
// "AB1 234" and "AB1" give the same key.
CStr SerialKey(const CStr& serial) {
    CStr key = serial.Left(4);
    key.Trim();
    return key;
}

} // namespace

CInstInitStartup::CInstInitStartup(CCommDataLink* link, CCommInstInitBase* reporter,
                                   std::shared_ptr<CInstConfigBase> config, CInstrumentSystemBase* system)
    : CCommStartupFE(link), CInstConfigData(std::move(config)), m_reporter(reporter), m_system(system) {
    m_timer.SetHandler(this);
    CInstConfigData::Attach();
}

CInstInitStartup::~CInstInitStartup() = default;

void CInstInitStartup::SetControlIds(std::uint16_t addressText, std::uint16_t addressButton,
                                     std::uint16_t boardButton) {
    m_addressText = addressText;
    m_addressButton = addressButton;
    m_boardButton = boardButton;
}

// Bytes 8 to 11 of the file hold the address of the version text. Less kVersionBase it is a file
// offset: kVersionBase + 0x200 means byte 0x200. The check against the base must come first, as
// the unsigned subtraction would wrap. A text cut short by the end of the file keeps the zeros
// filled in at the start.
bool CInstInitStartup::ReadExpectedVersion(const CFileSpec& file, std::array<char, kVersionSize>& version) {
    version.fill(0);
    std::ifstream in(file.GetFullPath().ToUtf8(), std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    std::uint8_t word[4] = {};
    in.seekg(8);
    if (size < 12 || !in.read(reinterpret_cast<char*>(word), 4)) return false;
    const std::uint32_t value = CCommStartupFE::ReadU32(word);
    // A version block that lies before the base or outside the file is no firmware file.
    if (value < kVersionBase || static_cast<std::streamoff>(value - kVersionBase) >= size) return false;
    in.seekg(value - kVersionBase);
    in.read(version.data(), kVersionSize);
    version[kVersionSize - 1] = 0;
    return true;
}

bool CInstInitStartup::FileCrc(const CFileSpec& file, std::uint16_t& crc) {
    std::ifstream in(file.GetFullPath().ToUtf8(), std::ios::binary);
    if (!in) return false;
    crc = 0;
    char block[kCrcBlock];
    while (in) {
        in.read(block, kCrcBlock);
        // The last read usually falls short and ends the loop, but its bytes still count, hence
        // gcount. An empty file gives CRC 0 and true.
        const std::streamsize got = in.gcount();
        if (got > 0) crc = Crc16Update(block, static_cast<std::size_t>(got), crc);
    }
    return true;
}

void CInstInitStartup::Fail(unsigned id) {
    m_reporter->ShowError(id);
    m_reporter->StartupFinished(false);
}

// The expected version is read before anything is sent, because OnConfigBlock compares against it.
// Taking the file from the configuration again also drops a "-v2" name left by an earlier run. The
// run resumes in OnApplicationStarted or OnLinkEstablished, which do the same.
void CInstInitStartup::StartFirmwareCheck(bool startApplication) {
    m_updated = false;
    m_firmwareFile = GetConfig().GetFirmwareFile();
    if (!ReadExpectedVersion(m_firmwareFile, m_expectedVersion)) {
        Fail(kMissingFirmware);
        return;
    }
    if (startApplication) {
        m_reporter->SetStatusText(kStatusStarting);
        SendStartApplication();
    } else {
        StartWait();
    }
}

void CInstInitStartup::OnLinkEstablished() {
    m_reporter->SetStatusText(kStatusIdentifying);
    RequestIdentity();
}

void CInstInitStartup::OnApplicationStarted() { OnLinkEstablished(); }

// Also called directly when the identity data shows a zero where the application's mark belongs;
// the download then starts with no restart message and no question.
void CInstInitStartup::OnRestarted() {
    m_reporter->SetStatusText(kStatusRestarted);
    OfferFile(m_firmwareFile, 1);
}

void CInstInitStartup::SetVersionTexts(const char* boot, const char* firmware) {
    const CStr bootText = FieldText(boot, kVersionSize);
    const CStr firmwareText = FieldText(firmware, kVersionSize);
    GetConfig().SetVersions(bootText, firmwareText);
    m_reporter->SetBootVersionText(bootText);
    m_reporter->SetFirmwareVersionText(firmwareText);
}

// State 0 asks for the identity again, so the exchange repeats until the state changes. A state
// above 2 sends nothing, and the run waits for another message.
void CInstInitStartup::ContinueByState(std::uint32_t state) {
    m_reporter->SetStatusText(kStatusFirmwareOk);
    switch (state) {
    case 0: RequestIdentity(); break;
    case 1: RequestStatusReport(); break;
    case 2: Fail(kBootBlockState); break;
    default: break;
    }
}

// A difference that remains after a download in this run is an error; asking again could loop for
// ever. Otherwise the timer puts the question outside the message handler.
void CInstInitStartup::FirmwareDiffers() {
    if (m_updated) {
        Fail(kStillDifferent);
    } else {
        m_timer.Start(kQuestionDelayMs);
    }
}

void CInstInitStartup::OnIdentity(const std::uint8_t* identity) {
    std::memcpy(m_addresses.data(), identity + 76, m_addresses.size());
    const char* boot = reinterpret_cast<const char*>(identity + 12);
    SetVersionTexts(boot, reinterpret_cast<const char*>(identity + 44));
    // The older boot block of this model takes its own firmware file.
    if (m_firmwareFile.GetName().CompareNoCase(u"4790") == 0 &&
        FieldText(boot, kVersionSize).CompareNoCase(u"BootBlock 3.00") < 0) {
        // The comparison is by text order, so "BootBlock 2.10" qualifies. Once renamed, the file
        // no longer matches "4790", and a repeated identity cannot add the suffix twice. This must
        // precede the CRC check and OnRestarted, which both use the name.
        m_firmwareFile.SetName(m_firmwareFile.GetName() + CStr(u"-v2"));
    }
    if (ReadU32(identity + 4) == 0) {
        OnRestarted();
        return;
    }
    std::uint16_t crc = 0;
    if (!FileCrc(m_firmwareFile, crc)) {
        Fail(kMissingFirmware);
        return;
    }
    // Only the low 16 bits of the word at byte 8 are compared: 0x0001ABCD matches a file CRC of
    // 0xABCD.
    if (crc == static_cast<std::uint16_t>(ReadU32(identity + 8))) {
        ContinueByState(ReadU32(identity));
    } else {
        FirmwareDiffers();
    }
}

// Does the work of OnIdentity for the other layout, where the fields lie at odd offsets and the
// version text, not a CRC, decides whether the firmware matches.
void CInstInitStartup::OnConfigBlock(const std::uint8_t* block) {
    std::memcpy(m_addresses.data(), block + 81, m_addresses.size());
    SetVersionTexts(reinterpret_cast<const char*>(block + 17), reinterpret_cast<const char*>(block + 49));
    const std::uint8_t bits = block[3];
    bool fatal = false;
    auto show = [this](unsigned id) { m_reporter->ShowError(id); };
    // All set bits are shown before the run ends, so Fail is not used: it would finish once per
    // error. Bits 0x12 show 2356 and 2359, then finish once with false; 0x10 alone lets the run go
    // on.
    if (bits & 0x02) { show(kError02); fatal = true; }
    // This bit counts only when the word at byte 5 is at most 0x400000.
    if ((bits & 0x04) && ReadU32(block + 5) <= kSizeLimit) { show(kError04); fatal = true; }
    if (bits & 0x08) { show(kError08); fatal = true; }
    if (bits & 0x10) show(kWarning10);
    if (bits & 0x20) show(kWarning20);
    if (fatal) {
        m_reporter->StartupFinished(false);
        return;
    }
    if (block[1] == 0) {
        OnRestarted();
        return;
    }
    const CStr firmware = FieldText(block + 49, kVersionSize);
    const CStr expected = FieldText(m_expectedVersion.data(), kVersionSize);
    if (firmware == expected) {
        ContinueByState(block[0]);
    } else {
        FirmwareDiffers();
    }
}

void CInstInitStartup::OnBoardRecord(const std::uint8_t* record) {
    std::memcpy(Identity().data(), record, kIdentitySize);
    // Sixteen records of 128 bytes fill the block exactly to its end: 89 + 2048 = 2137. The serial
    // is read from this copy, so the copy comes first.
    std::memcpy(ConfigBlock().data() + kBackplaneOffset, record + kIdentitySize, kBoardRecordBytes * 16);
    const CStr backplaneSerial = FieldText(ConfigBlock().data() + kBackplaneSerialOffset, 4);
    // A demo configuration skips the serial check; a real unit must match before its identity is
    // acted on.
    if (GetConfig().IsDemo() || SerialKey(GetConfig().GetSerial()) == SerialKey(backplaneSerial)) {
        OnIdentity(Identity().data());
    } else {
        Fail(kSerialMismatch);
    }
}

void CInstInitStartup::OnFileDone(std::uint8_t, std::uint8_t status) {
    if (status == 0) {
        m_reporter->SetStatusText(kStatusStarting);
        // Set before the application starts, so that the identity it then reports is judged as the
        // result of the download.
        m_updated = true;
        SendStartApplication();
        return;
    }
    // Status 2 gives 2351, the same text as a missing firmware file; anything above 4 shares 2354.
    Fail(status <= 4 ? kFileErrorBase + status - 1 : kOtherTransferError);
}

bool CInstInitStartup::AskUpdate(const CStr& question) {
    CLogMessage ask;
    ask.AskYesNo(question, m_reporter->GetDialogWindow());
    return ask.IsYes();
}

void CInstInitStartup::OnTimer() {
    const CStr received = FieldText(ConfigBlock().data() + 49, kVersionSize);
    const CStr expected = FieldText(m_expectedVersion.data(), kVersionSize);
    const unsigned id = m_reporter->GetUpdateQuestion(received, expected);
    CStr title;
    m_reporter->GetTitle(title);
    // Yes leads through the restart to OnRestarted, which offers the file. No ends the run as
    // failed, but without an error text.
    if (AskUpdate(CStr(LoadFormat(id) % title))) {
        m_reporter->SetStatusText(kStatusUpdating);
        SendRestart();
    } else {
        m_reporter->StartupFinished(false);
    }
}

void CInstInitStartup::OnStatusReport(const std::uint8_t* report) {
    const std::uint8_t a = report[0], c = report[3], d = report[4], f = report[9], h = report[14];
    // Only these five single bytes decide whether the report is logged and acknowledged; the wider
    // values between them do not count alone. The last one, at byte 15, ends the 19-byte report.
    // The time is sent in either case, as the run depends on it to go on.
    if (a || c || d || f || h) {
        const unsigned b = static_cast<unsigned>(report[1] | report[2] << 8);
        CLogMessage().Log(CStr(LoadFormat(kStatusLine1) % unsigned(a) % b % unsigned(c) % unsigned(d) %
                               ReadU32(report + 5)));
        CLogMessage().Log(CStr(LoadFormat(kStatusLine2) % unsigned(f) % ReadU32(report + 10) % unsigned(h) %
                               ReadU32(report + 15)));
        AcknowledgeStatusReport();
    }
    SendTime();
}

void CInstInitStartup::OnStatusValue(std::uint32_t) { SendTime(); }

// The last step of a successful run; the id is checked against the configuration before success is
// reported.
void CInstInitStartup::OnSessionID(unsigned id) {
    GetConfig().CheckSessionID(id);
    m_reporter->StartupFinished(true);
}

bool CInstInitStartup::IsErrorFatal(int code) {
    const bool fatal = m_reporter->IsLinkErrorFatal(code);
    // The dialog is released only for a fatal error; after a tolerated one it stays for the rest
    // of the run.
    if (fatal) m_reporter->ReleaseProgressDialog();
    return fatal;
}

void CInstInitStartup::SetConfigDialogParts(ConfigDialogParts parts) { DialogParts() = std::move(parts); }

void CInstInitStartup::AddToConfigDialog(CMessageFormDlg* dialog) {
    m_configDialog = dialog;
    // The parts come from a slot shared by all start-up objects and may be unset, hence the test.
    if (DialogParts()) DialogParts()(*this, dialog);
}

void CInstInitStartup::CancelConfigDialog() { m_configDialog = nullptr; }
// Applying, like cancelling, only forgets the dialog; no setting is stored here.
void CInstInitStartup::ApplyConfigDialog() { m_configDialog = nullptr; }

CStr CInstInitStartup::GetAddressText() const { return GetConfig().ReadSetting(u"TCPAddr", kDefaultAddress); }
