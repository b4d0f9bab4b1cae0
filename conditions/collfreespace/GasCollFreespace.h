#pragma once
// CGasCollFreespace: the free-space and nonideality block of a sample's collected data.
// It keeps what the reduction needs to take the gas that is not adsorbed out of each
// point: the free-space type and entered values taken over from the analysis
// conditions, the warm and cold free space the analyser measured (less the analysis
// port's volume), the nonideality factor and its switch, a copy of the sample tube, the
// quasi-equilibrium table, the blank tube's cold free space and the port volume. It
// makes a free-space model on demand and keeps none.
//
// Stored form (version 7, little-endian after the version byte; 73 bytes plus the tube
// and table records): f64 entered cold, entered warm, nonideality factor, measured cold,
// measured warm; the tube record; the table record; u16 type, warm measured-state, cold
// measured-state, warm tag, cold tag, tube-volume switch, spare word; f64 blank cold,
// port volume; u16 nonideality switch. Older versions: see ReadBody. A record that
// cannot be read whole leaves the block at its defaults and fails the stream.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "conditions/freespace/FreeSpaceType.h"
#include "conditions/freespace/QuasiPalisadeTable.h"
#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "sample/tube/SampleTubeData.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CFreeSpace;
class CStr;
class CTemperatureInfo;
class CXmlElementWriter;
template <class T>
class CNumVector;

class CGasCollFreespace : public CDataContainer, public CLinkSubsetOptions {
public:
    static constexpr std::uint8_t kVersion = 7;
    // Version byte, five values, seven words, two values and the switch.
    static constexpr std::size_t kFixedStoredSize = 73;

    // Per-file flags the block tests.
    static constexpr std::int32_t kFlagColdOffsetOnly = 1031;
    static constexpr std::int32_t kOptionNonidealityFactor = 7181;
    static constexpr std::int32_t kOptionPortVolume = 7182;

    // Templates of the block's editor page.
    static constexpr unsigned kTemplateColdOffset = 5462;
    static constexpr unsigned kTemplatePortVolume = 5461;
    static constexpr unsigned kTemplateStandard = 5455;

    explicit CGasCollFreespace(CCoordSubset* section = nullptr);
    CGasCollFreespace(const CGasCollFreespace&) = default;
    CGasCollFreespace& operator=(const CGasCollFreespace&) = default;
    ~CGasCollFreespace() override;

    // Links the block and its tube copy to the section whose file options they follow.
    void Link(CCoordSubset* section);

    void Reset();
    void SetDefaults() override { Reset(); }

    std::uint16_t Read(std::istream& in) override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    // Versions 1 to 7. Before 3 there is no nonideality factor (default), before 2 no
    // blank cold free space (0), before 4 no port volume (0). Version 4 stored free
    // spaces that still held the port volume, which is taken out here. Before 6 the
    // switch comes from option 7181 (in version 5 it is stored only by one sibling
    // model, see HoldsSwitchInVersion5); before 7 the types above 0 move up by one.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Taking over the conditions and the measured values ------------------------
    void SetConditionsWithSwitch(EnumFreeSpaceType type, double cold, double warm, std::uint16_t nonidealitySwitch,
                                 double factor, double portVolume);
    // The entered values and the factor. With type 1 (preset values) the measured
    // values are the same two numbers (their states stay). With option 7182 the port
    // volume is taken over, less the port's own dead volume.
    void SetConditions(EnumFreeSpaceType type, double cold, double warm, double factor, double portVolume);
    // The analyser's value less the port volume, with its status word; the value now
    // counts as measured. Both answer 1.
    int SetMeasuredColdFreeSpace(double value, std::uint16_t tag);
    int SetMeasuredWarmFreeSpace(double value, std::uint16_t tag);
    // The sample document's tube record (not owned; null forgets it), used by type 4.
    void SetSampleTube(const CSampleTubeData* tube) { m_documentTube = tube; }
    const CSampleTubeData* GetDocumentTube() const { return m_documentTube; }
    bool IsPresetConditions() const { return m_presetConditions; }
    // Whether the analyser reported one of the warm and the cold free space, not both.
    bool IsPartlyMeasured() const { return (WarmMeasuredState != 0) != (ColdMeasuredState != 0); }
    // Whether the type is one the analyser measures during the run (0 or 6) and it has
    // not reported both values: the entered pair then stands in for the reduction.
    bool LacksRunMeasurement() const;
    // At a run's start, for a type the analyser measures: each value it has not reported
    // holds the entered one, so that a run that reports neither reduces with the entered
    // pair (older files' converters keep the pair they stored).
    void TakeEnteredPairUntilMeasured();
    // The pair the reduction takes while LacksRunMeasurement: the entered one for a run
    // one value short, else the stored one.
    const DFreespaceVolume& WarmUsedUntilMeasured() const;
    const DFreespaceVolume& ColdUsedUntilMeasured() const;
    // The sample log's note on a run whose free space was not measured: what the
    // analyser did not report and the entered values used instead; empty otherwise.
    CStr GetUnmeasuredNote() const;

    // ---- Free-space models ---------------------------------------------------------
    // The model of a type (type 3 uses fallbackForQuasi); every model carries the
    // factor and the block's port volume. temperatures: the run's Po model.
    std::shared_ptr<CFreeSpace> MakeFreeSpaceModel(EnumFreeSpaceType type, double mass, double density,
                                                   double factor, const CTemperatureInfo& temperatures,
                                                   EnumFreeSpaceType fallbackForQuasi) const;
    std::shared_ptr<CFreeSpace> MakeFreeSpaceModelForOwnType(double mass, double density, double factor,
                                                             const CTemperatureInfo& temperatures) const;
    std::shared_ptr<CFreeSpace> MakeFreeSpaceModelForType(EnumFreeSpaceType type, double mass, double density,
                                                          double factor, const CTemperatureInfo& temperatures) const;
    // The calculated model of types 4 and 5 and, as reference, of the quasi-equilibrium
    // reduction. Where the tube volumes would be divided by an analysis temperature not
    // above 0, the entered values stand in: a run without a bath temperature has no
    // calculated free space, and the entered ones are what the block holds for it.
    std::shared_ptr<CFreeSpace> MakeCalculatedFreeSpace(double mass, double density, double factor,
                                                        const CTemperatureInfo& temperatures, bool reference) const;

    // Quantities adsorbed per gram for type 3 through the quasi-equilibrium table, one
    // for each quantity dosed; empty for another type or an empty table. A sample mass
    // not above 0 gives 0 per gram and a table pressure of 0 the free-space model's
    // quantity alone (the table point has no gas to scale), never inf or NaN.
    void QuasiEquilibriumQuantityAdsorbed(CNumVector<double>& result, const CNumVector<double>& dosed,
                                          const CNumVector<double>& pressures,
                                          const CNumVector<std::uint32_t>& elapsedMs, double mass, double density,
                                          double factor, const CTemperatureInfo& temperatures, double alpha,
                                          double correction) const;

    // ---- What reports and the editor ask -------------------------------------------
    // The tube's factor for type 4 with a blank-value document tube, else the block's.
    double GetNonidealityFactor() const;
    // The report-header text id of the type; 0 (no text) above 7.
    unsigned GetTypeTextId() const;
    CStr GetTypeText() const;
    // The same method named on its own ("measured"), for a row whose label says "free space".
    CStr GetMethodText() const;
    unsigned GetEditorTemplateId() const;

    // Merging with a newer copy of the file: the measured part (states, values, tags,
    // table, spare word, blank cold) or the conditions part (type, entered values,
    // nonideality switch and factor, tube-volume switch, tube, port volume).
    void CopyMeasuredPart(const CGasCollFreespace& other);
    void CopyConditionsPart(const CGasCollFreespace& other);

    // Writes the free-space choice and values into the export's "sampleInformation"
    // element; nothing when there is none.
    void WriteXml(CXmlElementWriter& writer) const;

    // ---- Set-ups from the records of older file families ---------------------------
    // Each clears the table and sets the spare word and the port volume to 0. A record
    // too short for the bytes a set-up reads changes nothing and answers false.
    bool SetFromFirstFamilyRecord(std::span<const std::uint8_t> record);
    bool SetFromPressureVolumeLists(std::span<const std::uint8_t> record);
    bool SetFromSecondFamilyRecord(std::span<const std::uint8_t> record);
    bool SetFromThirdFamilyRecord(std::span<const std::uint8_t> record);
    bool SetFromFourthFamilyRecord(std::span<const std::uint8_t> record);

    // Whether a version-5 record written by the model named so holds the switch.
    static bool HoldsSwitchInVersion5(const CStr& creatingModel);

    EnumFreeSpaceType FreeSpaceType = EnumFreeSpaceType::Entered;
    DFreespaceVolume EnteredColdFreeSpace;
    DFreespaceVolume EnteredWarmFreeSpace;
    std::uint16_t NonidealitySwitch = 0;
    DNonIdeality NonidealityFactor;
    std::uint16_t WarmMeasuredState = 0;
    std::uint16_t ColdMeasuredState = 0;
    DFreespaceVolume MeasuredColdFreeSpace;
    DFreespaceVolume MeasuredWarmFreeSpace;
    std::uint16_t WarmTag = 0;
    std::uint16_t ColdTag = 0;
    std::uint16_t TubeVolumeSwitch = 0;
    CSampleTubeData SampleTube;
    CQuasiPalisadeTable QuasiTable;
    std::uint16_t SpareWord = 0;
    double BlankColdFreeSpace = 0.0;
    DPortVolume PortVolume;

private:
    bool Flag(std::int32_t id) const;
    // The version-4 values still held the port volume.
    void TakePortVolumeOutOfVersion4();
    // What every legacy set-up does besides its own values.
    void ClearForLegacySetUp();

    bool m_presetConditions = false;
    const CSampleTubeData* m_documentTube = nullptr;  // not owned
};

// Registers the member description of the block; a repeated call changes nothing.
void RegisterFreeSpaceBlockType();
