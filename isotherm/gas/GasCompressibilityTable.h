#pragma once
// A gas's properties as a table read from its property file (*.FPI): Z over a
// grid of pressures and temperatures, saturation and sublimation pressure,
// gamma and liquid molar volume over temperature, and the gas's constants. It
// is also stored in binary form inside sections and copied into the set-up
// image sent to the analyser.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "isotherm/gas/GasCompressibilityBase.h"
#include "isotherm/gas/GasPropertyData.h"

// Result of the last property-file read or write (callers show their own messages).
namespace NGasFileStatus {
constexpr int Ok = 0;
constexpr int MissingGridValues = 1;     // a grid line was short (stored as -1) or long (ignored)
constexpr int OldVersion = 2;            // read whole, but the file predates version 7
constexpr int BadLayout = 3;             // a constant or keyed row missing, misnamed or of the wrong length; file too short
constexpr int TemperaturesNotIncreasing = 4;
constexpr int PressuresNotIncreasing = 5;
constexpr int ReadFailed = 6;            // unreadable number, early end, or no data
constexpr int WriteFailed = 7;
constexpr int CannotOpen = 8;
constexpr int CannotCreate = 9;
constexpr int TooLarge = 10;             // more than 16,000 lines plus temperatures or 144,000 values
// Up to this status the file was read whole and taken over.
constexpr int LastReadable = OldVersion;
}  // namespace NGasFileStatus

class CGasCompressibilityTable : public CGasCompressibilityBase, public NMeta::IsDataContainer {
public:
    static constexpr std::uint8_t StoredVersion = 7;
    // The set-up image: counts, 250 pressure and 150 temperature slots, the
    // per-temperature vectors and a 250 x 150 grid, all 32-bit floats.
    static constexpr std::size_t SetupImageSize = 154'008;
    static constexpr unsigned SetupMaxPressures = 250;
    static constexpr unsigned SetupMaxTemperatures = 150;

    CGasCompressibilityTable() = default;
    CGasCompressibilityTable(const CGasCompressibilityTable&) = default;
    CGasCompressibilityTable& operator=(const CGasCompressibilityTable&) = default;
    ~CGasCompressibilityTable() override = default;

    // CGasCompressibilityBase
    double Compressibility(double p, double t) const override;
    bool SaturationPressure(double& pressure, double t, bool sublimation) const override;
    bool SaturationTemperature(double& temperature, double p, bool sublimation) const override;
    double LiquidMolarVolume(double t) const override;
    int GetNumberOfAtoms() const override { return m_data.numberOfAtoms; }
    double GetMolecularWeight() const override { return m_data.molecularWeight; }
    double GetCriticalTemperature() const override { return m_data.criticalTemperature; }
    double GetCriticalPressure() const override { return m_data.criticalPressure; }
    double GetTriplePointTemperature() const override { return m_data.triplePointTemperature; }

    // Constants (and the status) back to their defaults; the per-temperature
    // vectors zeroed at the temperature axis's length; axes and grid kept.
    void Reset();
    bool IsEmpty() const;

    // Property file. Each sets the status, remembers the path and returns the
    // status. A file that cannot be read whole (status above LastReadable)
    // leaves the table's contents as they were; a write replaces the file
    // atomically or leaves it untouched.
    int Load(const CStr& path);
    int Save(const CStr& path);
    int GetStatus() const { return m_status; }
    const CStr& GetFilePath() const { return m_filePath; }

    // Binary stored form (version byte 7; the older layouts are read too, a
    // newer one is refused and fails the stream). A read that fails leaves the table
    // as it was; both answer whether the stream has not failed.
    bool ReadBinary(std::istream& in);
    bool WriteBinary(std::ostream& out) const;
    std::size_t GetStoredSize() const;

    // Writes the table into the analyser's set-up image; false (nothing
    // written) when the image is smaller than SetupImageSize or the table has
    // more pressures or temperatures than the image has slots.
    bool FillSetupImage(std::span<std::uint8_t> image) const;
    // Takes the axes, the per-temperature vectors and the grid back from a set-up
    // image, as the analyser reads them (the constants are not in it and keep their
    // defaults); false and the table unchanged when the image is short or its counts
    // exceed its slots.
    bool ReadSetupImage(std::span<const std::uint8_t> image);

    const SGasPropertyData& GetData() const { return m_data; }
    // Replaces the contents; the interval searches start afresh.
    void SetData(SGasPropertyData data);

private:
    SGasPropertyData m_data;
    int m_status = NGasFileStatus::Ok;
    CStr m_filePath;
    // Where the next interval searches start; they change no answer.
    mutable int m_lastPressureIndex = 0;
    mutable int m_lastTemperatureIndex = 0;
};
