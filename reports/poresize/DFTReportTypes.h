#pragma once
// The three report types over the DFT options: pore size (118), surface energy (119)
// and dual model (125). Each answers its own constants and makes its own kind again;
// the rest is CDFTReportType's.

#include "reports/poresize/DFTReportType.h"

// The constructors open the section once every member is built, so that the section's
// read reaches the options.
template <class Self>
class TDFTReportType : public CDFTReportType {
public:
    TDFTReportType(CCoordSubset* owner, std::uint32_t optionIndex)
        : CDFTReportType(Self::kConstants, owner, optionIndex)
    {
        Open();
    }
    TDFTReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
        : CDFTReportType(Self::kConstants, hub, spec, codeMode, optionIndex)
    {
        Open();
    }
    CReportType* CreateInstance(CCoordSubset* owner) const override { return new Self(owner, GetOptionIndex()); }
};

class CDFTPoreSizeReportType : public TDFTReportType<CDFTPoreSizeReportType> {
public:
    static const SDFTTypeConstants kConstants;
    using TDFTReportType::TDFTReportType;
    bool IsPoreWidthType() const override { return true; }
    bool IsDualModel() const override { return false; }
    std::int32_t GetModelCategory() const override { return DFTCategoryPorosity; }
};

class CDFTSurfaceEnergyReportType : public TDFTReportType<CDFTSurfaceEnergyReportType> {
public:
    static const SDFTTypeConstants kConstants;
    using TDFTReportType::TDFTReportType;
    bool IsPoreWidthType() const override { return false; }
    bool IsDualModel() const override { return false; }
    std::int32_t GetModelCategory() const override { return DFTCategorySurfaceEnergy; }
};

class CDFTDualModelReportType : public TDFTReportType<CDFTDualModelReportType> {
public:
    static const SDFTTypeConstants kConstants;
    using TDFTReportType::TDFTReportType;
    bool IsPoreWidthType() const override { return true; }
    bool IsDualModel() const override { return true; }
    std::int32_t GetModelCategory() const override { return DFTCategoryPorosity; }
};

// Registers the member descriptions of the pore columns, the DFT pages and the three
// report types. Once at start-up.
void RegisterDFTReportTypeDescriptions();
