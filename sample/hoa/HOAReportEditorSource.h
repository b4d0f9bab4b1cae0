#pragma once
// What the heat-of-adsorption report reads of its editor: the sample files with their
// bath temperatures, the quantities adsorbed with each sample's ticks, the pages to make,
// the header and logo, and where the report goes. The editor (a dialog) implements it, so
// the report itself stays free of windows; the editor starts the report through the
// starter the report library installs.

#include <cstdint>
#include <functional>

class CFileSpec;
class CReportDest;
class CStr;

class IHOAReportEditor {
public:
    virtual ~IHOAReportEditor() = default;

    virtual int GetSampleCount() const = 0;
    // The list's default entry (an empty file name) when out of range.
    virtual CFileSpec GetSampleFile(int sample) const = 0;
    // Kelvin (DBathTemp's base unit).
    virtual double GetSampleTemperature(int sample) const = 0;
    virtual int GetQuantityCount() const = 0;
    // cm3/g STP (DVolumeAds's base unit).
    virtual double GetQuantity(int quantity) const = 0;
    virtual bool IsTicked(int sample, int quantity) const = 0;
    // At least two samples tick the quantity.
    virtual bool IsQuantityUsed(int quantity) const = 0;

    // Page flags: a page is made when its flag is not 0.
    virtual std::uint16_t GetTablePageFlag() const = 0;
    virtual std::uint16_t GetIsostereGraphFlag() const = 0;
    virtual std::uint16_t GetHeatGraphFlag() const = 0;

    virtual std::uint16_t GetHeaderFlag() const = 0;
    virtual CStr GetHeaderText() const = 0;
    virtual std::uint16_t GetLogoFlag() const = 0;
    virtual CStr GetLogoFile() const = 0;
    virtual double GetLogoWidth() const = 0;   // DBitmapWidth
    virtual double GetLogoHeight() const = 0;  // DBitmapHeight
    virtual CReportDest* GetReportDest() = 0;
};

// Computes the report over the editor and, when that succeeds, produces it to the editor's
// destination; true when the report was produced. The report (reports/fits) ranks above
// the editor, so the one who opens the editor hands it over.
using HOAReportStarter = std::function<bool(IHOAReportEditor& editor)>;
