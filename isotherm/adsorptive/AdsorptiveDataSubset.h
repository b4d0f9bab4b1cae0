#pragma once
// CAdsorptiveDataSubset: the stored section that describes one adsorptive (the gas or
// vapour dosed onto the sample): names, molecular constants, saturation-pressure table,
// source of the compressibility correction, dosing mode, vapour-pressure parameters, an
// optional mixture of two gases and what the instrument needs to know of the gas.
//
// It is the whole of a stand-alone adsorptive file ("*.ADP", block 320) and a child
// section of the analysis conditions and the collected data, whose subclasses give their
// own block ids, forms and editors and keep this record and its stored form.
//
// Stored form: version byte 15 and the body of SData in member order; versions 0 to 14
// are read as well (fields a version does not hold keep their values; the per-file flags
// of the holding document decide a few conversions). A read that fails leaves the
// defaults.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/massspec/MassSpecList.h"
#include "isotherm/numeric/NumVector.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "storage/sections/CoordSubset.h"

class CGasCompressibilityBase;
class CGasCompressibilityTable;
class CReportDataItemBase;
class CXmlElementWriter;
struct SReportTablePlace;

// How the analyser doses the adsorptive; 3 is the vapour mode.
enum EDosingMode : std::uint16_t {
    eDosingMode0 = 0,
    eDosingMode1 = 1,
    eDosingMode2 = 2,
    eDosingVapor = 3,
    eDosingMode4 = 4,
};

class CAdsorptiveDataSubset : public CCoordSubset {
public:
    static constexpr std::uint8_t CurrentVersion = 15;
    // The block id of a stand-alone adsorptive file, its form and the editor's update mask.
    static constexpr std::uint16_t kFileBlockId = 320;
    static constexpr unsigned int kFormId = 1380;
    static constexpr std::uint16_t kNotifyMask = 7;
    // The block of the compressibility data that versions 5 to 8 kept beside the record.
    static constexpr std::uint16_t kLegacyCompressibilityBlockId = 1090;

    enum ECompressibilityCorrection : std::uint16_t {
        eCorrectionFromCompressibility = 0,
        eCorrectionByNonidealityFactor = 1,
    };
    enum EVaporPressureRelation : std::uint16_t {
        eVaporRelation0 = 0,
        eVaporRelation1 = 1,
    };

    // The adsorptive-property record, in stored order.
    struct SData {
        SData();

        CStr longName;
        CStr shortName;  // the name lists, the XML export and the fluid lookup use
        EDosingMode dosingMode = eDosingMode0;
        DManifoldPress maxManifoldPressure;
        std::uint16_t nonCondensing = 0;
        double nonidealityFactor = 6.2e-05;          // per mmHg
        double densityConversionFactor = 0.0015468;  // liquid molar volume / 22414
        double hardSphereDiameter = 3.86;            // angstrom
        DAdsorbateCSArea crossSectionalArea;
        DAdsorbateMolWeight molecularWeight;
        DMFCGasConstant mfcGasConstant;
        CPsatVsTDC psatVsT;
        CStr propertyFileName;
        ECompressibilityCorrection compressibilityCorrection = eCorrectionFromCompressibility;
        EVaporPressureRelation vaporPressureRelation = eVaporRelation0;
        DVaporParamA vaporParamA;
        DVaporParamB vaporParamB;
        DVaporParamC vaporParamC;
        DKelvin3 vaporMinTemperature;
        DKelvin3 vaporMaxTemperature;
        CMassSpecList massSpecList;
        CNumVector<double> massSpecValues;
        CCompressibilityDataContainer compressibility;
        std::uint16_t dosingOptionA = 0;
        std::uint16_t dosingOptionB = 0;
        std::uint16_t vaporOption = 0;
        DVaporTemperature vaporTemperature;
        DThermalConductivity thermalConductivity;
        std::uint16_t gasMixture = 0;
        DActiveGasPctConc activeGasPercent;
        CStr balanceGasFile;
        CStr activeGasFile;
    };

    // A child section of parent (its file and hub); the default adsorptive is looked up
    // in the library, then the section is read from the parent's file.
    CAdsorptiveDataSubset(CCoordSubset* parent, std::uint16_t blockId, const CStr& defaultName);
    // A root section bound to the file through the hub in the open mode.
    CAdsorptiveDataSubset(Hub* hub, const CFileSpec& spec, int openMode, std::uint16_t blockId,
                          const CStr& defaultName);
    ~CAdsorptiveDataSubset() override;
    CAdsorptiveDataSubset(const CAdsorptiveDataSubset&) = delete;
    CAdsorptiveDataSubset& operator=(const CAdsorptiveDataSubset&) = delete;

    // ---- The section -------------------------------------------------------------------
    // A data request of kind 9 with flags 1 for this section's code is answered with the
    // short name (CStr stored form); anything else goes to the base.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;
    std::uint16_t GetBlockId() const override { return m_blockId; }
    // The base read, then the compressibility data of versions 5 to 8 from block 1090 of
    // the same file (or the container's defaults for versions below 5).
    int ReadFromFile(CSubsetFile* file) override;
    // The base write; a root section then sets the file's header attributes 0, 1, 2, 4,
    // 6, 10 and 11 and commits the file.
    int WriteToFile(CSubsetFile* file) override;
    // Whether CreateEditor made an editor.
    int OpenEditor(CWnd* parent) override;
    // A stand-alone adsorptive file opens in its editor inside the document window.
    int CreateEditors(CContainer* container) override;
    CStr GetName() const override { return m_data->longName; }
    void SetName(const CStr& name) override { m_data->longName = name; }

    // The form of the editor, the editor itself (null when the form cannot be made or no
    // editor is installed) and the update mask its fields register with.
    virtual unsigned int GetFormId() const { return kFormId; }
    virtual CWnd* CreateEditor(CWnd* parent);
    virtual std::uint16_t GetNotifyMask() const { return kNotifyMask; }

    // ---- The record ----------------------------------------------------------------------
    SData& GetData() { return *m_data; }
    const SData& GetData() const { return *m_data; }
    // Copies the other subset's whole record into this one.
    void CopyData(const CAdsorptiveDataSubset& other);
    // Copies the gas properties (dosing mode to vapour temperature, except the MFC gas
    // constant); names, MFC gas constant, conductivity and mixture of target stay.
    static void CopyGasProperties(SData& target, const SData& source);

    const CStr& GetAdsorptiveName() const { return m_data->shortName; }
    void SetAdsorptiveName(const CStr& name) { m_data->shortName = name; }
    EDosingMode GetDosingMode() const { return m_data->dosingMode; }
    double GetNonidealityFactor() const { return m_data->nonidealityFactor; }
    double& GetNonidealityFactorRef() { return m_data->nonidealityFactor; }
    double& GetDensityConversionFactorRef() { return m_data->densityConversionFactor; }
    double GetHardSphereDiameter() const { return m_data->hardSphereDiameter; }
    double& GetHardSphereDiameterRef() { return m_data->hardSphereDiameter; }
    double GetCrossSectionalArea() const { return m_data->crossSectionalArea; }
    DAdsorbateCSArea& GetCrossSectionalAreaRef() { return m_data->crossSectionalArea; }
    DAdsorbateMolWeight& GetMolecularWeight() { return m_data->molecularWeight; }
    const DAdsorbateMolWeight& GetMolecularWeight() const { return m_data->molecularWeight; }
    void SetMolecularWeight(double value) { m_data->molecularWeight = value; }
    DThermalConductivity GetThermalConductivity() const { return m_data->thermalConductivity; }
    DVaporTemperature GetVaporTemperature() const { return m_data->vaporTemperature; }
    CPsatVsTDC& GetPsatVsT() { return m_data->psatVsT; }
    const CPsatVsTDC& GetPsatVsT() const { return m_data->psatVsT; }
    CStr& GetFpiFileName() { return m_data->propertyFileName; }
    const CStr& GetFpiFileName() const { return m_data->propertyFileName; }
    ECompressibilityCorrection& GetCompressibilityCorrectionRef() { return m_data->compressibilityCorrection; }
    bool UsesNonidealityFactor() const { return m_data->compressibilityCorrection == eCorrectionByNonidealityFactor; }
    bool IsNonCondensing() const { return m_data->nonCondensing != 0; }
    // A gas that does not condense has no saturation pressure to give relative
    // pressures: its targets must be absolute pressures.
    bool NeedsAbsoluteTable() const { return IsNonCondensing(); }
    std::uint16_t& GetNonCondensingRef() { return m_data->nonCondensing; }
    CMassSpecList& GetMassSpecList() { return m_data->massSpecList; }
    const CMassSpecList& GetMassSpecList() const { return m_data->massSpecList; }
    CNumVector<double>& GetMassSpecValues() { return m_data->massSpecValues; }
    const CNumVector<double>& GetMassSpecValues() const { return m_data->massSpecValues; }
    CCompressibilityDataContainer& GetCompressibilityData() { return m_data->compressibility; }
    const CCompressibilityDataContainer& GetCompressibilityData() const { return m_data->compressibility; }
    CGasCompressibilityTable& GetGasTable() { return m_data->compressibility.table; }
    const CGasCompressibilityTable& GetGasTable() const { return m_data->compressibility.table; }
    // Replaces the gas table by a new, empty one.
    void ClearGasTable();
    // Set once the collected data attached a fluid-property model; cleared by every reset.
    bool ArePropertiesFromModel() const { return m_propertiesFromModel; }
    // Whether the last read of the record succeeded (a section whose file held no
    // readable block has only defaults, which must not pass for the file's).
    bool HasReadRecord() const { return m_recordRead; }

    // ---- Operations -----------------------------------------------------------------------
    // While the long name is still the reset placeholder (string 3202): copies the record
    // of the first library adsorptive file whose short name (cached attribute 6) is name.
    void LoadFromLibrary(const CStr& name);
    // The highest manifold pressure at the temperature: the stored value, kept below
    // 0.975 x the saturation pressure of the gas table when the correction comes from the
    // compressibility data.
    DManifoldPress GetMaxManifoldPressure(double temperature) const;
    // The density conversion factor at the temperature: from the fluid model (liquid
    // molar volume / 22414, never negative) with file flag 7179 or once a model was
    // attached, else the stored factor.
    double GetDensityConversionFactor(double temperature, const CGasCompressibilityBase& model) const;
    // Marks the subset as using the model and, unless already non-condensing, decides
    // from the model whether the adsorptive condenses at the temperature.
    void UpdateFromProperties(const CGasCompressibilityBase& model, double temperature);
    // The caption of dosing mode 2: string 3215 with file value 7185 under file flag
    // 7176, else string 3216.
    CStr GetDosingModeCaption() const;
    // Appends the adsorptive to the "sampleInformation" element of the export's root.
    void WriteXml(CXmlElementWriter& writer) const;
    // The adsorptive's rows in a two-column parameter table of a report (and, with file
    // flag 7171, the Psat table). Returns the last item written.
    CReportDataItemBase* WriteReportRows(const SReportTablePlace& place) const;

    // ---- Stored form ----------------------------------------------------------------------
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // Accepts versions 0 to 15 (the general rule refuses 0).
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return CurrentVersion; }
    std::uint8_t GetOldestVersion() const override { return 0; }

protected:
    std::uint16_t m_blockId;

private:
    void Construct(const CStr& defaultName);
    void CompleteHeaderAttributes() const;

    bool m_propertiesFromModel = false;
    bool m_recordRead = false;
    std::unique_ptr<SData> m_data;
};

// A root subset on the file (block 320, default adsorptive "N2"), owned by the caller.
std::unique_ptr<CAdsorptiveDataSubset> OpenAdsorptiveFile(Hub* hub, const CFileSpec& spec, int openMode);
// The same on the file subsystem's hub (null without a file subsystem): the document
// factory of adsorptive files (document type 320).
std::unique_ptr<CAdsorptiveDataSubset> NewAdsorptiveFileSubset(const CFileSpec& spec, int openMode);
// An adsorptive file's own record, read as reports and copies read a file (mode 3) and
// without looking the library up; null for an empty name or a file that did not open.
// HasReadRecord tells whether the record came from the file or is the default "N2".
std::unique_ptr<CAdsorptiveDataSubset> ReadAdsorptiveFile(const CFileSpec& spec);

// While one lives, new subsets do not consult the adsorptive library: a subset that reads
// a library file (or lists the library) must not look the library up again.
class CAdsorptiveLibraryGuard {
public:
    CAdsorptiveLibraryGuard();
    ~CAdsorptiveLibraryGuard();
    CAdsorptiveLibraryGuard(const CAdsorptiveLibraryGuard&) = delete;
    CAdsorptiveLibraryGuard& operator=(const CAdsorptiveLibraryGuard&) = delete;
    static bool IsActive();
};
