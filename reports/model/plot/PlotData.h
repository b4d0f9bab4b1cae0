#pragma once
// CPlotData: the stored plot options of a report graph. Two flags pick the curve sets
// (lines and points), two say whether each axis scales itself, one marks the plot as
// interactive; the minimum and maximum points give the fixed ranges (base units) used
// when an axis does not scale itself. Report types keep one per graph in the
// report-options section of the sample, list it in their options table and read it
// when they scale their graphs.
//
// Stored form (version 1, 47 bytes): u8 version, 5 x u16 flags, then the minimum and
// the maximum point as CVXPoint bodies (u16 2, f64 x, f64 y). Version 0, a newer
// version or a short record leaves the defaults.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/data/DataContainer.h"
#include "core/units/UnitsTypeList.h"  // a unit type converts to its list at the callers
#include "storage/reflection/VXPoint.h"

class CStr;
class CReportDataItemBase;
class CReportModel;
class CReportTableData;
class CReportTypeData;

enum EPlotFlagEnum : std::uint16_t {
    kPlotFirstCurves = 0,   // the first curve set (lines)
    kPlotSecondCurves = 1,  // the second curve set (points)
    kPlotXAutomatic = 2,
    kPlotYAutomatic = 3,
    kPlotInteractive = 4,
    kPlotFlagCount = 5
};

enum EPlotScaleEnum : std::uint16_t { kPlotMinimum = 0, kPlotMaximum = 1, kPlotScaleCount = 2 };

// The x quantities of the pore-size plots.
enum EPlotXAxisEnum : std::uint16_t {
    kPlotXDiameter = 0,
    kPlotXRadius = 1,
    kPlotXDiameterAbsolute = 2,
    kPlotXRadiusAbsolute = 3,
    kPlotXWidth = 4
};

// Names of the enumeration values; any value outside an enumeration gives string 3433.
CStr PlotFlagText(int flag);
CStr PlotScaleText(int scale);
CStr PlotXAxisText(int axis);

class CPlotData : public CDataContainer {
public:
    static constexpr std::uint8_t kCurrentVersion = 1;
    static constexpr std::size_t kStoredSize = 1 + 2 * kPlotFlagCount + 2 * CVXPoint::kStoredSize;
    // The old report format's plot block: four f32 range values from byte 2, the
    // branch byte at 18.
    static constexpr std::size_t kOldRecordSize = 19;

    CPlotData();
    CPlotData(const CPlotData& other) = default;
    CPlotData& operator=(const CPlotData& other) = default;
    ~CPlotData() override;

    // Flags 0 to 3 set, flag 4 clear; minimum (0, 0), maximum (1, 1000).
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override;
    bool AcceptsNewerVersion(std::uint8_t version) const override;

    // Takes the plot options of an old report record: flag 0 = (branch 0 or 2),
    // flag 1 = (branch 0 or 1), then SetRanges with the four values. A record shorter
    // than kOldRecordSize changes nothing and gives false. Derived options extend it.
    virtual bool ConvertOldPlotOptions(std::span<const std::uint8_t> oldRecord);

    // An axis whose minimum and maximum are both 0 becomes automatic and keeps its
    // range; any other pair makes it fixed over that range.
    void SetRanges(float xMinimum, float xMaximum, float yMinimum, float yMaximum);

    // The options as a name/value table below *previous on the page, titled with the
    // caption and " axis data" (title and names hidden unless titled): the curve rows,
    // the interactive row, then each axis's automatic row and, for a fixed axis, its
    // range in the display units of its unit types (a unit type converts to its list). The table becomes *previous.
    // Without a page nothing is made and the result is null.
    CReportTableData* AddOptionsTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase** previous,
                                      const CUnitsTypeList& xUnits, const CUnitsTypeList& yUnits, const CStr& caption,
                                      bool showCurveRows, bool showInteractiveRow, bool titled) const;

    bool GetFlag(int flag) const { return flag >= 0 && flag < kPlotFlagCount && m_flags[flag] != 0; }
    void SetFlag(int flag, bool on);
    bool IsXAutomatic() const { return GetFlag(kPlotXAutomatic); }
    bool IsYAutomatic() const { return GetFlag(kPlotYAutomatic); }

    const CVXPoint& GetMinimum() const { return m_range[kPlotMinimum]; }
    const CVXPoint& GetMaximum() const { return m_range[kPlotMaximum]; }
    void SetMinimum(const CVXPoint& point) { m_range[kPlotMinimum] = point; }
    void SetMaximum(const CVXPoint& point) { m_range[kPlotMaximum] = point; }
    // The members the option editors' fields write into (null for a flag past the last).
    std::uint16_t* FlagMember(int flag) { return flag >= 0 && flag < kPlotFlagCount ? &m_flags[flag] : nullptr; }
    CVXPoint& MinimumMember() { return m_range[kPlotMinimum]; }
    CVXPoint& MaximumMember() { return m_range[kPlotMaximum]; }

private:
    friend void RegisterPlotDataDescription();

    std::array<std::uint16_t, kPlotFlagCount> m_flags{};
    std::array<CVXPoint, kPlotScaleCount> m_range;
};

// Describes CPlotData to the reflection registry (type text 3569; the flags under
// 3561, the range under 3571). A second call changes nothing.
void RegisterPlotDataDescription();
