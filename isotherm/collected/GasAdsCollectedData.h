#pragma once
// CGasAdsCollectedData: the section of a gas-adsorption sample (block 303) that holds
// what an analysis produced: the run's identity (CollectedDataBase), the isotherm
// points, the Po and temperature readings, the free-space readings and settings, the
// saturation-pressure adsorptive, the free-space factor and nonideality correction,
// the mass-spectrometer data and the gas compressibility settings. The analysis
// stores each reported point here; reports and exports read the reduced isotherm.
//
// Stored body, version 13 (after the version byte): identity body; points table,
// Po-and-temperature block and free-space block (versioned records); f64 free-space
// factor; f64 nonideality correction; property-file name (CStr); spectra matrix (u32
// rows, u32 columns, rows of f64); u32 channel count and the channel values (f64);
// compressibility container (versioned record). Older layouts: see
// CollectedDataStoredForm.cpp. The saturation-pressure adsorptive is a section of its
// own in the same file.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

#include "conditions/collpot/CollPoAndTOwner.h"
#include "sample/info/EnteredPointsGuard.h"
#include "isotherm/collected/CollectedDataBase.h"
#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"
#include "reports/framework/isodata/CollectedPoints.h"

class CAdsorptiveDataSubset;
class CCollPsatAdsorptiveData;
class CCompressibilityDataContainer;
class CFreeSpace;
class CGasAdsFreespace;
class CGasAdsReportOpt;
class CGasAdsSmpInfo;
class CGasCollFreespace;
class CGasCollPoAndT;
class CGasCollPressTable;
class CGasCompressibilityBase;
class CGasCompressibilityTable;
class CNISTRefPropCompressibility;
class CPoAndT;
class CReportDataItemBase;
class CSampleTubeData;
class CTableReportList;
class CXmlElementWriter;
class GAD;
class PoAndTDC;
struct SReportTablePlace;
enum class EnumFreeSpaceType : std::uint16_t;

class CGasAdsCollectedData;

// Told after every change of the collected data (a new point, a reading, an edit).
class ICollectedDataListener {
public:
    // The answer of the last listener called is NotifyListeners' answer.
    virtual int OnCollectedDataChanged(CGasAdsCollectedData& data) = 0;

protected:
    virtual ~ICollectedDataListener() = default;
};

// What an analysis start takes over from the analyser's configuration. The
// configuration ranks above the collected data, so the analysis operation fills this
// from it and hands it down.
struct SAnalyserIdentity {
    std::uint8_t instrumentTypeCode = CollectedDataBase::kBlankTypeCode;
    std::uint16_t unitNumber = 0;
    CStr serialNumber;
};

// The identity a converter of an older sample format gives the run. Without times
// (hasTimes false) the start and end times stay as they are.
struct SLegacyRunIdentity {
    CStr modelText;
    CStr serialNumber;
    std::uint16_t portNumber = 1;
    std::uint8_t instrumentTypeCode = 0;
    std::uint16_t unitNumber = 0;
    bool hasTimes = false;
    CStr dateText;
    CStr timeText;
    bool dayFirst = false;
};

// The three switches of the section's part of the options report.
struct SCollectedDataReportSwitches {
    bool hidden = false;
    bool includeIdentity = false;
    bool includeReadings = false;
};

class CGasAdsCollectedData : public CollectedDataBase,
                             public ICollPoAndTOwner,
                             public ICollectedPoints,
                             public IEnteredPointsGuard {
public:
    static constexpr std::uint16_t kBlockId = 303;
    static constexpr std::uint8_t kVersion = 13;
    static constexpr int kListenerSlots = 5;
    static constexpr std::uint32_t kMaxChannels = 10'000'000;
    // The free-space factor of a new section and of the older-format converters.
    static constexpr double kNewSectionFreeSpaceFactor = 0.0075;
    // The factor records of versions 1 and 2 were reduced with.
    static constexpr double kFirstRecordsFreeSpaceFactor = 0.003;
    // Block of the compressibility data that versions 9 to 11 kept apart.
    static constexpr std::uint16_t kLegacyCompressibilityBlock = 1600;
    // Per-file flags and creating-program options the section tests.
    static constexpr std::int32_t kFlagColdOffsetOnly = 1031;
    static constexpr std::int32_t kOptionAdsorptiveRelations = 7179;
    static constexpr std::int32_t kOptionRefpropData = 7180;
    static constexpr std::int32_t kOptionNonidealityFactor = 7181;
    static constexpr std::int32_t kOptionPortVolume = 7182;
    // The hub's change notification after a merge took the file's conditions part.
    static constexpr std::int32_t kChangedNotification = 7;

    // A new section of the sample; the points' exclusions follow the sample's reports.
    CGasAdsCollectedData(CCoordSubset* sample, const CTableReportList& reports);
    // The same attached without reading its record: the sample wires its other sections
    // to it first and then reads it once (Load), instead of reading it before and after.
    struct SReadAfterWiring {};
    CGasAdsCollectedData(CCoordSubset* sample, const CTableReportList& reports, SReadAfterWiring);
    // A temporary copy read from the file through the hub in the open mode.
    CGasAdsCollectedData(Hub* hub, const CFileSpec& spec, int openMode, const CTableReportList& reports);
    CGasAdsCollectedData(const CGasAdsCollectedData&) = delete;
    CGasAdsCollectedData& operator=(const CGasAdsCollectedData&) = delete;
    ~CGasAdsCollectedData() override;

    // ---- Section and file --------------------------------------------------------------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    // Kind 7 about this section's own code re-reads it (modes 4, 8 and 9); every other
    // notification goes to the base.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    // The base read, then the compressibility data versions 9 to 11 kept in block 1600
    // (reset below version 9). Non-zero only when every read succeeded.
    int ReadFromFile(CSubsetFile* file) override;
    // This section (through the identity part's write, which may merge), then the
    // saturation-pressure adsorptive; non-zero only when both were written. A section
    // wired into a sample (its sample information set) with points is reduced first,
    // so that the file holds the isotherm a reader computes from it.
    int WriteToFile(CSubsetFile* file) override;
    // Merges with the file's copy by this section's open mode (4 or 10: the file's
    // newer readings; 5: the file's exclusions and conditions; else as it stands).
    int MergeAndWrite(CSubsetFile* file) override;

    // ---- Stored form -------------------------------------------------------------------
    // Every block to its defaults and the factor and correction to their settings.
    void Reset() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    // Versions 1 to 13. A body cut short, a channel count above kMaxChannels or a
    // matrix or channel list larger than the bytes left fails the stream.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Queries -----------------------------------------------------------------------
    CGasCollPressTable& GetPressTable() { return *m_pressTable; }
    const CGasCollPressTable& GetPressTable() const { return *m_pressTable; }
    CGasCollPoAndT& GetPoAndT() { return *m_poAndT; }
    const CGasCollPoAndT& GetPoAndT() const { return *m_poAndT; }
    CGasCollFreespace& GetFreeSpaceBlock() { return *m_freeSpace; }
    const CGasCollFreespace& GetFreeSpaceBlock() const { return *m_freeSpace; }
    CCompressibilityDataContainer& GetCompressibilityContainer() { return *m_compressibility; }
    const CCompressibilityDataContainer& GetCompressibilityContainer() const { return *m_compressibility; }
    const CGasCompressibilityTable& GetCompressibilityTable() const;
    CGasCompressibilityTable& GetCompressibilityTable();
    // The REFPROP table when the model text is string 8620's and the table exists,
    // else the container's table.
    const CGasCompressibilityBase& GetActiveCompressibilityTable() const override;
    const CNISTRefPropCompressibility* GetRefpropTable() const { return m_refpropTable.get(); }
    CCollPsatAdsorptiveData& GetPsatAdsorptive() { return *m_psatAdsorptive; }
    const CCollPsatAdsorptiveData& GetPsatAdsorptive() const { return *m_psatAdsorptive; }
    std::uint16_t GetAdsorptionPointCount() const;
    std::uint16_t GetPointCount() const override;
    bool IsEmpty() const;
    // From the current Po model; 0 without one.
    double GetPo() const;
    double GetAnalysisTemperature() const;
    // Warm and cold free space of the current free-space model (with the port volume
    // when asked); the outputs stay as they are without a model.
    void GetFreeSpace(double& warm, double& cold, bool withPortVolume) const;
    double GetPortVolume() const;
    void GetPoVersusTime(std::vector<double>& values, std::vector<std::uint32_t>& times) const;
    const CStr& GetPropertyFileName() const { return m_propertyFileName; }
    // The path of the gas property file the table was last taken from.
    void SetPropertyFileName(const CStr& path) { m_propertyFileName = path; }
    bool IsRefpropData() const;
    bool IsModelText8620() const;
    double GetFreeSpaceFactor() const { return m_freeSpaceFactor; }
    void SetFreeSpaceFactor(double factor) { m_freeSpaceFactor = factor; }
    double GetNonidealityCorrection() const { return m_nonidealityCorrection; }
    void SetNonidealityCorrection(double correction) { m_nonidealityCorrection = correction; }
    // One value per spectrometer channel, and one spectrum (row) per point.
    const CNumVector<double>& GetChannels() const { return m_channels; }
    CNumVector<double>& GetChannels() { return m_channels; }
    const CNumMatrix<double>& GetSpectra() const { return m_spectra; }
    CNumMatrix<double>& GetSpectra() { return m_spectra; }

    // ---- Wiring (the sample document, in this order, then Load) ---------------------------
    // None is owned; each may be null.
    void SetSampleInformation(const CGasAdsSmpInfo* info) { m_sampleInfo = info; }
    const CGasAdsSmpInfo* GetSampleInformation() const { return m_sampleInfo; }
    // Also hands the tube to the free-space block.
    void SetSampleTube(const CSampleTubeData* tube);
    const CSampleTubeData* GetSampleTube() const { return m_sampleTube; }
    // Hands the adsorptive's Psat table to the Po block; a record loaded from a version
    // below 10 also takes its compressibility data and property-file name.
    void SetAdsorptive(CAdsorptiveDataSubset* adsorptive);
    CAdsorptiveDataSubset* GetAdsorptive() const { return m_adsorptive; }
    void SetAdsorptivePropertyFile(const CStr& name, const CCompressibilityDataContainer& data);
    void SetReportOptions(const CGasAdsReportOpt* options) { m_reportOptions = options; }
    const CGasAdsReportOpt* GetReportOptions() const { return m_reportOptions; }
    void SetAnalysisConditions(const PoAndTDC& poAndT, const CGasAdsFreespace& freeSpace,
                               std::uint16_t compressibilityCorrection, double nonidealityFactor,
                               const CStr& propertyFileName, const CCompressibilityDataContainer& data,
                               double portVolume);
    // Replaces the REFPROP table by one made for the adsorptive's name and lets the
    // adsorptive check it at the analysis temperature.
    void SetupRefpropTable(CAdsorptiveDataSubset* adsorptive);

    // ---- The analysis run ---------------------------------------------------------------
    // Identity of a starting run: the record reset, start now, end cleared, the
    // application's name as model and end-of-analysis program, the analyser's identity,
    // port = portIndex + 1.
    void BeginAnalysisRecord(const SAnalyserIdentity& analyser, std::uint16_t portIndex, const CStr& applicationName);
    void EndAnalysisRecord(const CStr& applicationName);
    // Each changes one block and then notifies the listeners.
    void SetPoint(std::uint16_t index, double pressure, double quantityDosed, std::uint16_t elapsedMinutes,
                  bool isAdsorption);
    void AddPoReading(std::uint16_t index, double value, std::uint16_t minutes);
    void AddAlternatePoReading(std::uint16_t index, double value, std::uint16_t minutes);
    void SetMeasuredPo(double value, std::uint16_t minutes);
    void SetMeasuredColdFreeSpace(double value, std::uint16_t tag);
    void SetMeasuredWarmFreeSpace(double value, std::uint16_t tag);
    std::uint16_t GetColdFreeSpaceState() const;
    std::uint16_t GetWarmFreeSpaceState() const;

    // ---- Listeners ----------------------------------------------------------------------
    // Into the first empty slot; ignored when all five are taken.
    void AddListener(ICollectedDataListener* listener);
    // Empties the first slot that holds it.
    void RemoveListener(ICollectedDataListener* listener);
    // 0 at once while suspended; else each listener in slot order, answering the last's.
    int NotifyListeners();
    void SuspendNotify();
    // Lowers the suspension and notifies; 0 and nothing else when not suspended.
    int ResumeNotify();

    // ---- ICollPoAndTOwner -----------------------------------------------------------------
    const CGasCompressibilityBase* GetSaturationRelation() const override;
    void OnPoAndTChanged() override;
    void SetModified() override;
    IEnteredPointsGuard* GetEnteredPointsGuard() override { return this; }

    // ---- IEnteredPointsGuard (the sample's settings editors) ------------------------------
    CStr ReduceWithChangedSetting() override;
    void ReduceWithKeptSetting() override;

    // ---- Older formats ---------------------------------------------------------------------
    // The sample document's converters fill the Po and free-space blocks from the record
    // first, then the identity, then have the points table load the record's points.
    // The identity of a converted run; besides, base flag 0, the new section's factor,
    // correction 0 and no end-of-analysis program text.
    void SetLegacyIdentity(const SLegacyRunIdentity& identity);
    // A high-pressure data set's lists: the points (CGasCollPressTable::
    // LoadFromPressureVolumeLists), the REFPROP model text and serial number, and the
    // container's "useFSCorrection" on. False (nothing changed) for unusable lists.
    bool LoadPressureVolumeLists(const std::vector<double>& pressures, const std::vector<double>& quantities,
                                 std::int32_t lastAdsorption);
    // Instrument type codes of the older families by their records' own codes.
    static std::uint8_t FirstFamilyTypeCode(int recordType);
    static std::uint8_t SecondFamilyTypeCode(int recordCode);
    static constexpr std::uint8_t kThirdFamilyTypeCode = 17;
    static constexpr std::uint8_t kEnteredTypeCode = 0;
    static constexpr std::uint16_t kEnteredUnitNumber = 9;
    // The sample import's loaders of the older records' points (layouts and run fields:
    // OldSamplePoints.h), each after the sample gave the section its analysis conditions:
    // the run's identity, the points, and column 2 recomputed. False, with nothing
    // changed, for a record whose points cannot be read and for a kind without such data.
    enum class EOldRecordKind { Sample, KrSample, Method, Mgd };
    // Record type 3 (and ".MGD"): the points measured on the analyser.
    bool LoadOldMeasuredPoints(EOldRecordKind kind, std::span<const std::uint8_t> record);
    // Record type 4: hand-entered points ("SI" and "SM" only).
    bool LoadOldEnteredPoints(EOldRecordKind kind, std::span<const std::uint8_t> record);

    // ---- Reduction (CollectedDataReduction*.cpp) -------------------------------------------
    // The settings read once per process ("Testing" and "Private" of the application's
    // settings file).
    struct SReductionSettings {
        bool disableFreeSpaceFactor = false;
        bool overrideFreeSpaceFactor = false;
        double freeSpaceFactor = 0.003;
        double nonidealityCorrection = 0.0;
    };
    static const SReductionSettings& GetReductionSettings();
    // Reads the settings again (tests, and after the settings file changed).
    static void ReloadReductionSettings();
    // 0 under "DisableFSFactor", else "FSFactor" / "NonidealityCorrection".
    static double GetFreeSpaceFactorSetting();
    static double GetNonidealityCorrectionSetting();
    // The setting under "OverrideFSFactor", else the stored value.
    double GetEffectiveFreeSpaceFactor() const;
    double GetEffectiveNonidealityCorrection() const;

    // Recomputes the isotherm from the sample's sections, when the section belongs to a
    // sample and holds points: before every write, so that a file reads back and saves
    // again unchanged, and by the sample once its sections are read and settled.
    void ReduceWithSample();
    void UpdateThermTransCorrection();
    // 0 done; 1 second Psat table with an analysis temperature below 0; 3 a Po at or
    // below 0; 2 smoothing failed.
    int Recalculate(bool thermalTranspiration);
    int ComputeRelativePressures(const CNumVector<double>& correctedPressures,
                                 const CNumVector<std::uint32_t>& elapsedMs,
                                 CNumVector<double>& relativePressures, const CPoAndT& poModel);
    void ReduceQuantityAdsorbed(const CNumVector<double>& pressures, const CNumVector<double>& quantitiesDosed,
                                const CNumVector<std::uint32_t>& elapsedMs, CNumVector<double>& quantitiesAdsorbed);
    std::shared_ptr<CFreeSpace> GetFreeSpaceModel(const CPoAndT* poModel) const;
    double GetNonidealityFactor() const;
    std::uint16_t GetReducedVectors(CNumVector<double>& correctedPressures, CNumVector<double>& relativePressures,
                                    CNumVector<double>& quantitiesAdsorbed, bool thermalTranspiration);
    void RecomputeQuantityDosed(CGasCollPressTable& table, double mass);
    bool SmoothIsotherm(CNumVector<double>& correctedPressures, const CNumVector<double>& quantitiesAdsorbed);
    void DeconvolveMassSpectra();
    void UpgradeQuantityDosedV5();
    void UpgradeQuantityDosedV7(EnumFreeSpaceType conditionsType);
    // Sample mass (1.0 without sample information) and density (0 without).
    double GetSampleMass() const;
    double GetSampleDensity() const;
    // H9: private helper declarations of the reduction go here.
    // The pressures at the sample: corrected for thermal transpiration when asked
    // (and an adsorptive gives the molecular diameter), else the measured ones.
    void CorrectPressures(const CNumVector<double>& pressures, CNumVector<double>& corrected, const CPoAndT& poModel,
                          bool thermalTranspiration) const;
    // Their inverse: the measured pressures that correct to the given ones.
    void UncorrectPressures(const CNumVector<double>& corrected, CNumVector<double>& pressures, const CPoAndT& poModel,
                            bool thermalTranspiration) const;
    // The quantities dosed that ReduceQuantityAdsorbed reduces to the given quantities
    // adsorbed at the measured pressures, by the same path (the quasi-equilibrium table,
    // which needs a run's reference pairs, aside).
    void DosedFromQuantityAdsorbed(const CNumVector<double>& pressures, const CNumVector<double>& quantitiesAdsorbed,
                                   const CPoAndT& poModel, const CFreeSpace& freeSpace,
                                   CNumVector<double>& quantitiesDosed) const;
    // The adsorbed phase's liquid molar volume the compressibility path takes out (cm3/mol):
    // 0 unless the gas data ask for it and an adsorptive gives it.
    double GetLiquidMolarVolume(const CPoAndT& poModel, const CGasCompressibilityBase& gas) const;
    // Whether the report options ask for the thermal-transpiration correction.
    bool UsesThermalTranspiration() const;

    // ---- Reports, import, XML (CollectedDataReport*.cpp, CollectedDataImport*.cpp,
    //      CollectedDataXml*.cpp, CollectedDataDescription*.cpp) ---------------------------------
    // Also hands the section over to the isotherm, which writes its exclusions back.
    int FillGAD(GAD& gad);
    // The points table, where the isotherms' exclusions are kept.
    CPressureTable& GetCollectedTable() override;
    CReportDataItemBase* AddReportParameters(const SReportTablePlace& place,
                                             const SCollectedDataReportSwitches& switches);
    CReportDataItemBase* AddFreeSpaceParameters(const SReportTablePlace& place, bool hidden);
    CStr GetPoText(int kind) const;
    // Number of data lines read; file: the file's name for the messages (null: none).
    std::uint16_t ImportText(std::istream& in, const CFileSpec* file);
    void StoreImportedPoints(bool relative, const std::vector<double>& pressures,
                             const std::vector<double>& quantitiesAdsorbed);
    void WriteXml(CXmlElementWriter& writer) const;
    CStr GetCompressibilitySourceText() const;
    CStr GetSpectraCheckText() const;
    // H10: private helper declarations of reports, import and XML go here.
    // The imported points completed and stored; the number of points now in the table,
    // 0 when nothing was stored (the table then stays as it was).
    std::size_t ReplaceByImportedPoints(bool relative, const std::vector<double>& pressures,
                                        const std::vector<double>& quantitiesAdsorbed);

private:
    friend void RegisterGasAdsCollectedDataDescription();

    void Construct(const CTableReportList& reports);
    void OpenNew();
    bool ReadOldLayout(std::istream& in, std::uint8_t version);
    bool ReadCurrentLayout(std::istream& in, std::uint8_t version);
    bool ReadSpectraAndChannels(std::istream& in);
    int ReadLegacyCompressibility(CSubsetFile* file);

    CStr m_propertyFileName;
    std::unique_ptr<CGasCollPressTable> m_pressTable;
    std::unique_ptr<CCollPsatAdsorptiveData> m_psatAdsorptive;  // a child section
    std::unique_ptr<CGasCollPoAndT> m_poAndT;
    std::unique_ptr<CGasCollFreespace> m_freeSpace;
    const CGasAdsSmpInfo* m_sampleInfo = nullptr;       // not owned
    const CSampleTubeData* m_sampleTube = nullptr;      // not owned
    CAdsorptiveDataSubset* m_adsorptive = nullptr;      // not owned
    const CGasAdsReportOpt* m_reportOptions = nullptr;  // not owned
    std::unique_ptr<CNISTRefPropCompressibility> m_refpropTable;
    double m_freeSpaceFactor = kNewSectionFreeSpaceFactor;
    double m_nonidealityCorrection = 0.0;
    ICollectedDataListener* m_listeners[kListenerSlots] = {};
    std::uint16_t m_suspendCount = 0;
    CNumVector<double> m_channels;
    CNumMatrix<double> m_spectra;
    std::unique_ptr<CCompressibilityDataContainer> m_compressibility;
    bool m_bodyRead = false;  // not stored: whether a body was ever read into the section
};

// Parses the date and time texts of older sample records into seconds since 1970
// (local time, no daylight saving); dayFirst: "dd/mm/yy", else "mm/dd/yy"; a date
// starting with a letter is "Mon dd yy". Never negative.
std::int64_t ParseLegacyDateTime(const CStr& date, const CStr& time, bool dayFirst);

// Registers the member description of the section (H10's file); a repeated call changes nothing.
void RegisterGasAdsCollectedDataDescription();
