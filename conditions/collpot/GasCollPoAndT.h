#pragma once
// CGasCollPoAndT: the Po and temperature block of a sample's collected data. It says
// how Po of the analysis gas was obtained for the run (entered, measured one of
// several ways, calculated from the Psat readings of a second gas or from the
// temperature) and how the analysis temperature was obtained (entered or calculated
// from Po), keeps the Po readings taken during the run, and builds from all that the
// Po model through which the collected data gets Po at any elapsed time. It starts as
// a copy of the analysis conditions' options and may be edited after the run.
//
// Stored form, version 7 (little-endian after the version byte): f64 enteredPo,
// poOverSample, enteredTemperature; Po tables measureInterval, measurePort3, psat,
// measureEach; u16 PoType, havePoOverSample, poOverSampleTime, temperatureType; f64
// ambientTemperature; the Psat-gas Psat table (versioned record); Po table
// measureOverSource. Versions 1 to 6 are converted on reading (GasCollPoAndT.cpp).
// A record that cannot be read whole leaves the block at its defaults.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "conditions/pot/PoTable.h"
#include "conditions/pot/PoTempOptions.h"
#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "storage/options/LinkSubsetOptions.h"

class CCollPsatAdsorptiveData;
class CCoordSubset;
class CGasCompressibilityBase;
class CPoAndT;
class CPsatVsT;
class CReportDataItemBase;
class CStr;
class CXmlElementWriter;
class ICollPoAndTOwner;
class PoAndTDC;
struct SReportTablePlace;

class CGasCollPoAndT : public CDataContainer, public CLinkSubsetOptions {
public:
    static constexpr std::uint8_t kVersion = 7;
    // Bytes of the record besides its five Po tables and the Psat table.
    static constexpr std::size_t kFixedStoredSize = 41;

    // Document flags the block tests.
    static constexpr std::int32_t kFlagIntervalAsEntered = 1029;     // set-up: option 1 becomes 0
    static constexpr std::int32_t kFlagMeasureIntervalWording = 1032; // report: no interval readings
    static constexpr std::int32_t kFlagAmbientTemperature = 1051;     // the stored ambient temperature counts
    static constexpr std::int32_t kFlagAdsorptiveRelations = 7179;    // the adsorptives' own relations
    static constexpr double kFixedAmbientTemperature = 298.0;
    static constexpr std::uint32_t kMsPerMinute = 60000;

    // Temperature sources (GetTemperatureSource).
    enum ETemperatureSource : int {
        eEnteredTemperature = 0,
        eOwnerRelation = 1,      // the collected data's saturation relation
        eAnalysisPsatVsT = 2,    // analysisPsatVsT
    };

    // section: the collected-data section whose document flags the block follows;
    // owner: the same section, for what else the block asks of it; psatGas: the
    // Psat-gas section. None is owned; each may be null (a block without them reads
    // every flag as off, has no owner relation and no Psat-gas names).
    CGasCollPoAndT(CCoordSubset* section, ICollPoAndTOwner* owner, CCollPsatAdsorptiveData* psatGas);
    CGasCollPoAndT(const CGasCollPoAndT& other);
    // Takes the other block's stored values; owner, link, Psat-gas section and
    // analysisPsatVsT stay.
    CGasCollPoAndT& operator=(const CGasCollPoAndT& other);
    ~CGasCollPoAndT() override;

    // ---- Stored form -----------------------------------------------------------------
    // The defaults; the Psat-gas section and analysisPsatVsT are not touched.
    void Reset();
    void SetDefaults() override { Reset(); }
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    // Versions 1 to 7; a refused version or a body that breaks off leaves the
    // defaults and fails the stream.
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Copies, readings, links (Po and temperature collection) ----------------------
    // The options: PoType, enteredPo, temperatureType, enteredTemperature, ambientTemperature.
    void CopyOptions(const CGasCollPoAndT& other);
    // The five Po tables, havePoOverSample, poOverSample and poOverSampleTime.
    void CopyMeasurements(const CGasCollPoAndT& other);
    // One reading of measureEachTable / psatTable, the table growing to index + 1.
    void SetMeasureEachPoint(std::uint16_t index, double po, std::uint16_t minutes);
    void SetPsatPoint(std::uint16_t index, double po, std::uint16_t minutes);
    // One reading of the run: into the table the current option's model reads
    // (GetRunReadingsTable), the table growing to index + 1.
    void SetRunReading(std::uint16_t index, double po, std::uint16_t minutes);
    // The Po measured over the sample at the minutes; now counts as measured. True.
    bool SetPoOverSample(double po, std::uint16_t minutes);
    // The analysis adsorptive's Psat-versus-temperature list (not owned, null allowed).
    void SetAnalysisPsatVsT(const CPsatVsT* list) { m_analysisPsatVsT = list; }
    const CPsatVsT* GetAnalysisPsatVsT() const { return m_analysisPsatVsT; }
    // The readings of the current option: Po values and elapsed times (ms). Options 0
    // and 7 leave both vectors as they are; a table option gives at least one point
    // (enteredPo at 0 ms when the table is empty).
    void GetMeasuredPoints(std::vector<double>& values, std::vector<std::uint32_t>& times) const;
    // Appends the options and readings to the export's "sampleInformation" element;
    // nothing when there is none.
    void WriteXml(CXmlElementWriter& writer) const;

    // ---- The Po model and what the run asks (Po and temperature models) ---------------
    // The model of the options and readings; empty when no model can be built (a
    // PoType above 8). It may refer to the Psat-gas section, analysisPsatVsT and the
    // owner's relation, and must not outlive them.
    std::shared_ptr<CPoAndT> GetPoModel() const;
    // The readings of the current option with each value replaced by the model's Po at
    // its time; options without readings give one point at 0 ms. Without a model (a
    // PoType above 8) one point: Po 0 at 0 ms.
    void GetModelPoAtReadingTimes(std::vector<double>& values, std::vector<std::uint32_t>& times) const;
    int GetTemperatureSource() const;
    // The table a run's readings go into: that of the current option (GetReadingsTable),
    // measureEachTable for an option that has none.
    const PoTable& GetRunReadingsTable() const;
    // Whether the current option measures Po and the run reported none of it: the model
    // then takes the entered Po (or, from the Psat gas, the Po the entered value gives).
    bool LacksRunPo() const;
    // The sample log's note of such a run (empty for any other): which Po the run was
    // reduced with, and why. A run of an absolute pressure table (absoluteTable), which the
    // analyser runs without a Po, also names its entered Po and says so.
    CStr GetUnmeasuredPoNote(bool absoluteTable) const;
    // The report header's text of that Po, for such a run (empty for any other).
    CStr GetUnmeasuredPoText(bool absoluteTable) const;
    // The report header's text of the Po every run was reduced with: that of an unmeasured
    // Po as above, else the model's Po (lowest to highest over the readings) and how the
    // option obtained it. Empty without a model (a PoType above 8).
    CStr GetUsedPoText(bool absoluteTable) const;
    // Minutes of the last reading of psatTable / measureEachTable / the run's table; 0 when empty.
    std::uint16_t GetLastPsatMinutes() const;
    std::uint16_t GetLastMeasureEachMinutes() const;
    std::uint16_t GetLastRunReadingMinutes() const;
    // The ambient temperature every model gets: the stored one under flag 1051, else 298 K.
    double GetModelAmbientTemperature() const;
    // The Po option the model is built for: 6 without a Po over the sample acts as 5.
    std::uint16_t GetEffectivePoType() const;

    // The run's set-up from the analysis conditions' Po and temperature block.
    void SetFromAnalysisConditions(const PoAndTDC& conditions);

    // Set-ups from the records of older sample files (fixed byte offsets; at most the
    // 20 readings the old record holds are read). A record too short for the bytes a
    // loader reads changes nothing and answers false.
    void LoadLegacyEmpty();
    void LoadLegacyEntered(double po, double analysisTemperature, double ambientTemperature);
    bool LoadLegacyReadings(std::span<const std::uint8_t> record);
    bool LoadLegacyReadingsIfMeasured(std::span<const std::uint8_t> record);
    bool LoadLegacyPackedReadings(std::span<const std::uint8_t> record);

    // The Po and temperature section of reports at the place (hidden when asked).
    // Returns the last item added, or the item in the place's slot (null without a
    // slot) when no model can be built and nothing is added.
    CReportDataItemBase* AddReport(const SReportTablePlace& place, bool hidden) const;

    // ---- Links --------------------------------------------------------------------------
    ICollPoAndTOwner* GetOwner() const { return m_owner; }
    CCollPsatAdsorptiveData* GetPsatGas() const { return m_psatGas; }
    // A document flag of the linked section; off without one.
    bool HasDocumentFlag(std::int32_t flag) const;
    // The table that holds the readings of a Po option (null for 0, 4, 7 and above 8).
    const PoTable* GetReadingsTable(std::uint16_t poType) const;

    // ---- The stored values ----------------------------------------------------------------
    CPsatVsTDC psatGasPsatVsT;
    std::uint16_t PoType = 0;
    DPoPress enteredPo;
    PoTable measureIntervalTable;
    PoTable measurePort3Table;
    PoTable measureEachTable;
    std::uint16_t havePoOverSample = 0;
    DPoPress poOverSample;
    std::uint16_t poOverSampleTime = 0;
    std::uint16_t temperatureType = 0;
    DBathTemp enteredTemperature;
    PoTable psatTable;
    PoTable measureOverSourceTable;
    DAmbientTemperature ambientTemperature;

private:
    bool ReadFields(std::istream& in, std::uint8_t version);
    // The text of the Po that stood in for an unmeasured one: the entered Po, or from the
    // Psat gas the Po it gave with the entered value (in the order `psatPoFirst` says).
    CStr NameStandInPo(unsigned enteredTextId, unsigned psatTextId, bool psatPoFirst) const;
    // The entered Po of a run of absolute pressures, with the text for an entered option or
    // for a measured option that stood in (empty for one that measured or calculated it).
    CStr NameAbsoluteTablePo(unsigned enteredTextId, unsigned standInTextId) const;

    ICollPoAndTOwner* m_owner = nullptr;            // not owned
    const CPsatVsT* m_analysisPsatVsT = nullptr;   // not owned
    CCollPsatAdsorptiveData* m_psatGas = nullptr;  // not owned
};

// Registers the member description of the block (name id 8680); a repeated call changes nothing.
void RegisterCollPoAndTDescriptions();
