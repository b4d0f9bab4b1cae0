#pragma once
// The diagnostic items of a unit's CDiagData: analyses started and completed, the
// manifold outgas rate against its limit as a bar of five LEDs, the days left to the
// roughing pump's service (kept in the settings, not in the block) and the statistic of
// the last 100 nitrogen Po readings.

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/quantities/FormattedNumeric.h"
#include "core/text/Str.h"
#include "instrument/link/TimeOneShot.h"
#include "service/diagnostics/DiagData.h"

class CInstConfigBase;

// The outgas-rate limits (cm3 STP, as the instruments report the rate), worked out once.
float AnalyserOutgasLimit();  // L1: 1/2400 mmHg, 41 cm3, 300 K
float StationOutgasLimit();   // L2: 1/6000 mmHg, 50 cm3, 300 K

// The largest full scale (mmHg) of the analyser's transducers, the 1000-Torr one: no
// pressure it measures lies beyond it.
inline constexpr double kLargestFullScale = 1000.0;

class CAnalysisCountDiag : public CDiagData::CDiag {
public:
    static constexpr unsigned kResetQuestionId = 2939;
    static constexpr unsigned kStoredNameId = 39255;
    static constexpr unsigned kNegativeCountId = 39821;
    static constexpr unsigned kMoreCompletedId = 39850;

    CAnalysisCountDiag(CDiagData& owner, const CStr& label);
    std::int32_t GetStarted() const { return m_started; }
    std::int32_t GetCompleted() const { return m_completed; }

    int GetWidth() const override { return 140; }
    int GetHeight() const override { return 90; }
    void Draw(const SDiagRect& rect, IDiagPainter& dc) override;
    // Two bits: bit 0 counts a start, bit 1 a completion; other lengths change nothing. A
    // count never passes its largest value, and completions never pass the starts.
    void OnMessage(const std::vector<bool>& bits) override;
    void SetCounts(const std::vector<std::int32_t>& counts) override;
    bool Reset(bool ask) override;
    CStr GetStoredName() override { return CStr(kStoredNameId); }
    CStr GetRefusalText() override;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 9; }
    // A count below 0, or more completed than started, which no analyser makes, refuses
    // the record.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    CStr m_label;
    std::int32_t m_started = 0;
    std::int32_t m_completed = 0;
    // The counts a read refused (below 0, or more completed than started): started,
    // completed.
    std::optional<std::pair<std::int32_t, std::int32_t>> m_refused;
};

class CManifoldOutgasRateDiag : public CDiagData::CDiag {
public:
    static constexpr unsigned kResetQuestionId = 2941;
    static constexpr unsigned kStoredNameId = 39257;
    static constexpr unsigned kNotFiniteId = 39822;
    static constexpr int kLedCount = 5;
    // The LED images: lit and dark of 'a' to 'c', of 'd' and of 'e'.
    static constexpr std::uint16_t kLit = 2030, kDark = 2031, kDDark = 2032, kDLit = 2033, kEDark = 2034,
                                   kELit = 2035;

    CManifoldOutgasRateDiag(CDiagData& owner, const CStr& label, float limit);
    float GetRate() const { return m_rate; }
    float GetLimit() const { return m_limit; }
    // The image of each LED, 'a' to 'e', as the last UpdateLeds set them.
    const std::array<std::uint16_t, kLedCount>& GetLeds() const { return m_leds; }
    // Sets the LED images from the rate against the limit.
    void UpdateLeds();

    int GetWidth() const override { return 140; }
    int GetHeight() const override { return 90; }
    void Draw(const SDiagRect& rect, IDiagPainter& dc) override;
    // Exactly one value sets the rate; one that is not a finite number is no rate.
    void OnValues(const std::vector<double>& values) override;
    bool Reset(bool ask) override;
    CStr GetStoredName() override { return CStr(kStoredNameId); }
    CStr GetRefusalText() override;

    void SetDefaults() override { m_rate = 0; }
    std::size_t GetStoredSize() const override { return 5; }
    // A rate that is not a finite number refuses the record.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    CStr m_label;
    float m_limit;
    float m_rate = 0;
    std::array<std::uint16_t, kLedCount> m_leds{kDark, kDark, kDark, kDDark, kEDark};
    // The rate a read refused for not being a finite number.
    std::optional<float> m_refused;
};

class CServiceDueDiag : public CDiagData::CDiag, public CTimeOneShotEvH {
public:
    static constexpr unsigned kResetQuestionId = 2940;
    static constexpr unsigned kOverdueValueId = 2946;
    static constexpr unsigned kStoredNameId = 39256;
    static constexpr std::uint32_t kRecalculateMs = 3600000;

    CServiceDueDiag(CDiagData& owner, std::shared_ptr<CInstConfigBase> config, std::int32_t maxDays,
                    const CStr& caption, const CStr& overdueFormat, const CStr& intervalKey, const CStr& resetKey);
    ~CServiceDueDiag() override;

    bool IsValid() const { return m_valid; }
    std::int32_t GetDaysLeft() const { return m_daysLeft; }
    std::int32_t GetInterval() const { return m_interval; }
    std::int64_t GetLastService() const { return m_lastService; }
    // The card's caption: the caption, or the overdue format with the days overdue.
    CStr GetCaptionText() const;

    // Days left from the last service; re-arms the hourly timer.
    void Recalculate();
    void OnTimer() override { Recalculate(); }

    int GetWidth() const override { return 140; }
    int GetHeight() const override { return 90; }
    void Draw(const SDiagRect& rect, IDiagPainter& dc) override;
    // The reset command is for service mode only.
    void ShowMenu(int screenX, int screenY, IDiagMenuWindow& window) override;
    bool Reset(bool ask) override;
    CStr GetStoredName() override { return CStr(kStoredNameId); }

    // Reads the interval and the last service from the settings, recording now as the
    // last service on the first run.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    CTimeOneShot m_timer;
    bool m_valid = false;
    std::int32_t m_daysLeft = 0;
    std::int32_t m_interval = 0;
    std::int64_t m_lastService = 0;
    std::shared_ptr<CInstConfigBase> m_config;
    std::int32_t m_maxDays;
    CStr m_caption;
    CStr m_overdueFormat;
    CStr m_intervalKey;
    CStr m_resetKey;
};

class CStatisticDiag : public CDiagData::CDiag {
public:
    static constexpr std::int32_t kCapacity = 100;

    CStatisticDiag(CDiagData& owner, TFormatter<double>& valueFormat, TFormatter<double>& spreadFormat,
                   float defaultValue);

    double GetMean() const { return m_mean.GetValue(); }
    double GetMinimum() const { return m_minimum.GetValue(); }
    double GetMaximum() const { return m_maximum.GetValue(); }
    double GetSpread() const { return m_spread.GetValue(); }
    std::int32_t GetNextIndex() const { return m_nextIndex; }
    bool IsRingFull() const { return m_ringFull != 0; }
    float GetRingValue(int i) const { return m_ring[static_cast<std::size_t>(i)]; }
    // The recorded values that are not a pressure (not finite, not above 0, or beyond the
    // largest transducer's full scale), which the statistics leave out.
    int GetSetAsideCount() const { return m_setAsideCount; }
    // How many values the ring holds: the whole ring once it is full.
    int GetRecordedCount() const { return m_ringFull ? kCapacity : m_nextIndex; }
    // The place of the next value that a read refused (outside 0..99); none once a read
    // took its record.
    std::optional<std::int32_t> GetRefusedIndex() const { return m_refusedIndex; }
    virtual CStr GetCaption() = 0;
    virtual CStr GetResetQuestion() = 0;
    // What the card says in place of its numbers while no value is recorded.
    virtual CStr GetNoneRecordedText() = 0;
    // The line that tells how many recorded values the statistics leave out.
    virtual CStr GetSetAsideText(int count) = 0;
    // The recorded values that are not a pressure, oldest first.
    std::vector<float> GetLeftOutValues() const;
    // Those values dropped from the ring: the others keep their order from place 0, and
    // the next reading goes after the newest kept.
    void DropLeftOut() override;

    int GetWidth() const override { return 220; }
    int GetHeight() const override { return 90; }
    void Draw(const SDiagRect& rect, IDiagPainter& dc) override;
    // Records the first value when it is new and a pressure (finite, above 0, not beyond
    // the largest full scale); recomputes in every case.
    void OnValues(const std::vector<double>& values) override;
    bool Reset(bool ask) override;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 413; }
    // The ring alone: the statistics are worked out again from it, so that a restarted
    // program shows the values recorded before.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    void Accumulate();
    // The recorded values, oldest first.
    std::vector<float> Recorded() const;

    TFormattedNumeric<double> m_mean;
    TFormattedNumeric<double> m_minimum;
    TFormattedNumeric<double> m_maximum;
    TFormattedNumeric<double> m_spread;
    float m_default;
    std::int32_t m_ringFull = 0;
    std::int32_t m_nextIndex = 0;
    float m_lastValue;
    std::array<float, kCapacity> m_ring{};
    int m_setAsideCount = 0;
    std::optional<std::int32_t> m_refusedIndex;
};

class CNitrogenP0Diag : public CStatisticDiag {
public:
    static constexpr unsigned kCaptionId = 2935;
    static constexpr unsigned kResetQuestionId = 2943;
    static constexpr unsigned kNoneRecordedId = 38850;
    static constexpr unsigned kStoredNameId = 39258;
    static constexpr unsigned kBadIndexId = 39254;
    static constexpr unsigned kSetAsideId = 39259;
    // The question's line about stored readings that are not a pressure: one, several.
    static constexpr unsigned kOneLeftOutId = 39830;
    static constexpr unsigned kSomeLeftOutId = 39831;
    // Two values and what lies between them.
    static constexpr unsigned kRangeId = 39832;

    explicit CNitrogenP0Diag(CDiagData& owner);
    // The Po formatter of the diagnostics: gas pressure, 0 to 1000, width 7, 2 decimals.
    static TFormatter<double>& Formatter();
    CStr GetCaption() override;
    CStr GetResetQuestion() override;
    CStr GetNoneRecordedText() override;
    CStr GetSetAsideText(int count) override;
    CStr GetStoredName() override;
    CStr GetRefusalText() override;
    // How many stored readings are not a pressure, of how many, and which (in the user's
    // pressure unit).
    CStr GetLeftOutText() override;

private:
    // The user's label of the saturation pressure ("p°").
    static CStr PoLabel();

    CStr m_caption;
    CStr m_question;
    CStr m_noneRecorded;
};
