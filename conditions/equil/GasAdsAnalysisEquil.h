#pragma once
// CGasAdsAnalysisEquil: the equilibration block of the analysis conditions. A
// table of up to ten equilibration intervals, each paired with the pressure
// limit up to which it applies, an extra delay for high relative pressures and
// the analysis method with its parameter. The program only edits, stores and
// reports these values; the analyser applies them.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CReportDataItemBase;
class CSubsetOptions;
struct SReportTablePlace;

namespace NGasAdsAnalysisEquil {

// One table entry. Stored as u16 interval then f64 limit, 10 bytes.
struct SEquil {
    std::uint16_t Interval = 0;
    // A relative pressure, or in absolute-pressure mode the absolute pressure / 1000.
    double PressureLimit = 0.0;
};

inline constexpr std::uint16_t kMaxEntries = 10;
inline constexpr std::size_t kEntryBytes = 10;

}  // namespace NGasAdsAnalysisEquil

class CGasAdsAnalysisEquil : public CDataContainer, public CLinkSubsetOptions {
public:
    enum class EnumAnalysisMethod : std::uint16_t { Interval = 0, Parameter = 1 };
    using SEquil = NGasAdsAnalysisEquil::SEquil;

    static constexpr std::uint8_t kCurrentVersion = 3;
    // Version byte, count, ten entries and three 16-bit values.
    static constexpr std::size_t kStoredSize = 1 + 2 + NGasAdsAnalysisEquil::kMaxEntries * 10 + 2 + 2 + 2;

    // Binds the owner only; the owner's reset sets the defaults.
    explicit CGasAdsAnalysisEquil(CCoordSubset* owner = nullptr);
    CGasAdsAnalysisEquil(const CGasAdsAnalysisEquil&) = default;
    CGasAdsAnalysisEquil& operator=(const CGasAdsAnalysisEquil&) = default;
    ~CGasAdsAnalysisEquil() override;

    void Reset();
    void SetDefaults() override { Reset(); }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    // Versions 1 to 3. A body that ends early, or whose count lies outside 1..10,
    // is refused: it fails the stream and leaves the block as it was (the versioned
    // Read then resets the block), so nothing ever indexes past the ten slots.
    std::uint16_t ReadBody(std::istream& in) override;
    // Always the current version: 108 bytes whatever the count.
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return kCurrentVersion; }

    // Indices are the caller's to keep below GetEntryCount (held to the ten slots).
    std::uint16_t GetEquilInterval(unsigned short index) const;
    double GetEquilPressure(unsigned short index) const;
    std::uint16_t GetHighPressureDelay() const { return HighPressureDelay; }
    std::uint16_t GetEntryCount() const { return EntryCount; }
    const SEquil& GetEntry(unsigned short index) const;
    EnumAnalysisMethod GetAnalysisMethod() const { return AnalysisMethod; }
    std::uint16_t GetMethodParameter() const { return MethodParameter; }

    // Count 1, entry 0 = {interval, 1.0}; the other members unchanged.
    void SetSingleInterval(unsigned short interval);
    void SetHighPressureDelay(unsigned short value) { HighPressureDelay = value; }
    void SetAnalysisMethod(EnumAnalysisMethod method) { AnalysisMethod = method; }
    void SetMethodParameter(std::uint16_t value) { MethodParameter = value; }

    // The block's report section at the place: the method table when capability
    // flag 1029 is set in options; else the interval table, followed in relative mode
    // (absolute false) by the high-pressure delay table unless flag 1047 is set.
    // Returns the last table item.
    CReportDataItemBase* WriteReportSection(const SReportTablePlace& place, bool absolute,
                                            const CSubsetOptions& options) const;

    // The editor's table operations. Each refuses (false, nothing changed) what
    // would break the table: a count outside 1..10, or limits that do not rise
    // strictly to a highest entry and then fall strictly.
    bool SetEntries(const SEquil* entries, std::uint16_t count);
    bool SetEntry(unsigned short index, const SEquil& entry);
    bool InsertEntry(unsigned short index, const SEquil& entry);
    bool RemoveEntry(unsigned short index);
    // Whether the limits of the first count entries rise strictly, then fall strictly.
    static bool IsValidLimitOrder(const SEquil* entries, std::uint16_t count);

private:
    friend void RegisterEquilibrationDescriptions();
    // The page binds its fields to the members.
    friend class CGasAdsAnalysisEquilEditor;

    std::uint16_t EntryCount = 1;
    std::array<SEquil, NGasAdsAnalysisEquil::kMaxEntries> Entries{};
    std::uint16_t HighPressureDelay = 600;
    EnumAnalysisMethod AnalysisMethod = EnumAnalysisMethod::Interval;
    std::uint16_t MethodParameter = 10;
};

// Registers the member descriptions of the block and of its table entry.
void RegisterEquilibrationDescriptions();
