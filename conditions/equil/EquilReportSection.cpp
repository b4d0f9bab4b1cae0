/*
 * Turns the equilibration settings into finished texts and numbers, grouped in plain tables.
 * BuildSection picks the tables from three switches; WriteReportSection reads the flags, has the
 * section built and passes it to the writer held in the hook. That writer must be installed first:
 * until then nothing is written and the caller's previous item comes back. The header line is
 * built separately, by method and without the flags.
 */
#include "conditions/equil/EquilReportSection.h"

#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "core/hooks/HookSlot.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "storage/options/SubsetOptions.h"

#include <utility>

namespace NEquilReport {

namespace {

// Names in an unnamed namespace can still be reached through the enclosing one in the same file,
// which is how WriteReportSection gets at both flags.
constexpr std::int32_t kMethodLayoutFlag = 1029;
constexpr std::int32_t kNoDelayLineFlag = 1047;

SParamRow TextRow(CStr name, CStr value)
{
    SParamRow row;
    row.name = std::move(name);
    row.value = std::move(value);
    return row;
}

CStr Decimal(unsigned int value)
{
    return CStr(MakeFormat(CStr(u"%d")) % value);
}

// A text id used as a format whose one argument is a unit label.
CStr WithUnit(unsigned int formatId, const CStr& unit)
{
    return CStr(LoadFormat(formatId) % unit);
}

// An unknown method counts as the parameter method here, as the test is for Interval alone.
STable MethodTable(const CGasAdsAnalysisEquil& block)
{
    using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
    STable table;
    table.title = CStr(6707u);
    const bool byInterval = block.GetAnalysisMethod() == Method::Interval;
    table.params.push_back(TextRow(CStr(6924u), CStr(byInterval ? 6925u : 6927u)));
    if (byInterval) {
        UIEquilibrationInterval interval;
        interval.SetRawValue(block.GetEquilInterval(0));
        table.params.push_back(TextRow(CStr(6705u), interval.FormatWithUnits()));
    } else {
        SParamRow row;
        row.name = CStr(6911u);
        // With isNumber set, the number, decimals and unit carry the row and value stays empty.
        row.isNumber = true;
        row.number = block.GetMethodParameter();
        row.decimals = 0;
        row.unit = CStr(1452u);
        table.params.push_back(row);
    }
    return table;
}

CStr PressureText(double limit, bool absolute)
{
    if (absolute) {
        DPressureAbs pressure;
        // A limit of 0.2 becomes 200 in absolute mode and stays 0.2 in relative mode.
        pressure.SetRawValue(1000.0 * limit);
        return pressure.GetSecondText();
    }
    DPressureRel pressure;
    pressure.SetRawValue(limit);
    return pressure.GetSecondText();
}

STable IntervalTable(const CGasAdsAnalysisEquil& block, bool absolute)
{
    STable table;
    table.isColumnTable = true;
    table.title = CStr(6702u);
    const CStr pressureTitle =
        absolute ? WithUnit(6300, DPressureAbs().GetUnitText()) : WithUnit(6295, DPressureRel().GetUnitText());
    // Three titles, so each row pushed below must hold three cells in the same order: number,
    // pressure, interval.
    table.columnTitles = {CStr(), pressureTitle, CStr(6312u)};
    for (unsigned short i = 0; i < block.GetEntryCount(); ++i) {
        table.rows.push_back({Decimal(i + 1u), PressureText(block.GetEquilPressure(i), absolute),
                              Decimal(block.GetEquilInterval(i))});
    }
    return table;
}

STable DelayTable(const CGasAdsAnalysisEquil& block)
{
    STable table;
    DHighPressureEquilDelay delay;
    delay.SetRawValue(block.GetHighPressureDelay());
    table.params.push_back(TextRow(WithUnit(6704, DPressureRel().GetUnitText()), delay.FormatWithUnits()));
    return table;
}

}  // namespace

// The method layout returns early, so absolute and noDelayLine have no effect on it.
SSection BuildSection(const CGasAdsAnalysisEquil& block, bool methodLayout, bool absolute, bool noDelayLine)
{
    SSection section;
    if (methodLayout) {
        section.tables.push_back(MethodTable(block));
        return section;
    }
    section.tables.push_back(IntervalTable(block, absolute));
    // The delay applies to high relative pressures only.
    if (!absolute && !noDelayLine)
        section.tables.push_back(DelayTable(block));
    return section;
}

std::optional<SParamRow> BuildHeaderLine(const CGasAdsAnalysisEquil& block)
{
    using Method = CGasAdsAnalysisEquil::EnumAnalysisMethod;
    const auto withUnit = [](unsigned int value, unsigned int unitId) {
        return CStr(MakeFormat(CStr(u"%d %s")) % value % CStr(unitId));
    };
    // A method value that matches neither case yields no line.
    switch (block.GetAnalysisMethod()) {
    case Method::Interval:
        return TextRow(CStr(6941u), withUnit(block.GetEquilInterval(0), 1451));
    case Method::Parameter:
        return TextRow(CStr(6911u), withUnit(block.GetMethodParameter(), 1452));
    }
    return std::nullopt;
}

// Returns a reference to the slot, so assigning to the result installs the writer.
SectionWriter& SectionWriterHook()
{
    return HookSlot<SectionWriter, SSection>();
}

}  // namespace NEquilReport

CReportItem* CGasAdsAnalysisEquil::WriteReportSection(CReportModel* report, int layout, CReportItem* previous,
                                                      bool absolute, const CSubsetOptions& options) const
{
    const NEquilReport::SectionWriter& writer = NEquilReport::SectionWriterHook();
    // Calling an empty std::function would throw. Returning previous lets the caller go on from
    // the item it already had.
    if (!writer)
        return previous;
    // The three bool arguments are told apart by position alone; swapping two would still compile.
    const NEquilReport::SSection section = NEquilReport::BuildSection(
        *this, options.GetFlag(NEquilReport::kMethodLayoutFlag), absolute, options.GetFlag(NEquilReport::kNoDelayLineFlag));
    return writer(report, layout, previous, section);
}
