/*
 * Maps a gas-adsorption variable id to the string number of each of its names and to its display
 * formatter. For names, the form becomes a column number, BaseStringId computes the string from id
 * and column, and the free-space option may then swap the result. Formatters come from a table
 * indexed by id - 100, so its entries must stay in id order without gaps. The remaining functions
 * tell callers which ids need special treatment when a name is put together.
 */
#include "spc/variables/GasLibSPCNames.h"

#include <array>
#include <utility>

#include "core/quantities/QuantityTypes.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "spc/variables/SPCFormatters.h"

namespace {

using FormatterFn = TFormatter<double>& (*)();

// Display formatter per id, 100 to 156 in order.
constexpr std::array<FormatterFn, 57> kFormatters = {
    &DSampleMass::StaticFormatter,            // 100 sample mass
    &DFreespaceVolume::StaticFormatter,       // 101 cold free space
    &DEquilibrationInterval::StaticFormatter, // 102
    &DEvacRate::StaticFormatter,              // 103
    &DEvacRateMin::StaticFormatter,           // 104
    &DBathTemp::StaticFormatter,              // 105
    &DPressureAbs::StaticFormatter,           // 106 saturation pressure
    &DSurfaceArea::StaticFormatter,           // 107 single-point area
    &DSurfaceArea::StaticFormatter,           // 108 BET
    &DSurfaceArea::StaticFormatter,           // 109 Langmuir
    &DSurfaceArea::StaticFormatter,           // 110 t-plot micropore area
    &DSurfaceArea::StaticFormatter,           // 111 t-plot external area
    &DSurfaceArea::StaticFormatter,           // 112 BJH adsorption area
    &DSurfaceArea::StaticFormatter,           // 113 BJH desorption area
    &DPoreVolume::StaticFormatter,            // 114
    &DPoreVolume::StaticFormatter,            // 115
    &DPoreVolume::StaticFormatter,            // 116
    &DPoreVolume::StaticFormatter,            // 117
    &DPoreVolume::StaticFormatter,            // 118
    &SPCConstantFormatter,                    // 119 BET C
    &DMonolayerCapacity::StaticFormatter,     // 120
    &SPCCorrelationFormatter,                 // 121
    &SPCConstantFormatter,                    // 122 Langmuir b
    &DMonolayerCapacity::StaticFormatter,     // 123
    &SPCCorrelationFormatter,                 // 124
    &DPoreSize::StaticFormatter,              // 125
    &DPoreSize::StaticFormatter,              // 126
    &SPCMicroporeAreaFormatter,               // 127
    &DPoreVolume::StaticFormatter,            // 128
    &SPCMicroporeAreaFormatter,               // 129
    &DMonolayerCapacity::StaticFormatter,     // 130
    &DSurfaceArea::StaticFormatter,           // 131
    &SPCMicroporeVolumeFormatter,             // 132
    &DLength::StaticFormatter,                // 133
    &DFreespaceVolume::StaticFormatter,       // 134
    &DFreespaceVolume::StaticFormatter,       // 135
    &DSurfaceArea::StaticFormatter,           // 136
    &DSurfaceArea::StaticFormatter,           // 137
    &DDFTSurfaceArea::StaticFormatter,        // 138
    &DDFTPoreVolume::StaticFormatter,         // 139
    &DDFTSurfaceArea::StaticFormatter,        // 140
    &DPoreVolume::StaticFormatter,            // 141
    &DLength::StaticFormatter,                // 142
    &SPCUserValueFormatter,                   // 143
    &SPCUserValueFormatter,                   // 144
    &SPCUserValueFormatter,                   // 145
    &DNanoparticleSize::StaticFormatter,      // 146
    &DSurfaceArea::StaticFormatter,           // 147
    &DSurfaceArea::StaticFormatter,           // 148
    &DPoreVolume::StaticFormatter,            // 149
    &DPoreVolume::StaticFormatter,            // 150
    &DPoreSize::StaticFormatter,              // 151
    &DPoreSize::StaticFormatter,              // 152
    &DLength::StaticFormatter,                // 153
    &DLength::StaticFormatter,                // 154
    &DDFTSurfaceArea::StaticFormatter,        // 155
    &DDFTPoreVolume::StaticFormatter,         // 156
};

// The free-space option's replacements: the four forms of ids 134 and 135.
constexpr std::pair<unsigned int, unsigned int> kFreeSpaceNames[] = {
    {7708, 7805}, {7707, 7806}, {7751, 7807}, {7750, 7808},
    {7794, 7809}, {7793, 7810}, {7665, 7811}, {7664, 7812},
};

// The result is the column in the arrays of BaseStringId, so their entries must keep this order:
// table title, list name, chart name, axis title. The mapping is spelt out so that it does not
// depend on the enumerators' own values.
unsigned int FormIndex(ESPCNameForm form)
{
    switch (form) {
    case ESPCNameForm::TableTitle: return 0;
    case ESPCNameForm::ListName: return 1;
    case ESPCNameForm::ChartName: return 2;
    case ESPCNameForm::AxisTitle: return 3;
    }
    // Reached only by a value that is no enumerator; it is treated as the table title, which keeps
    // the array index in range.
    return 0;
}

unsigned int BaseStringId(int id, unsigned int form)
{
    // Each form has a block of 43 consecutive strings, one per id. The chart name of id 108 is
    // 7716 + 8 = 7724.
    if (id >= 100 && id <= 142) {
        constexpr unsigned int first[] = {7630, 7673, 7716, 7759};
        return first[form] + static_cast<unsigned int>(id - 100);
    }
    // The four strings of this id do not follow one another, so each is listed.
    if (id == 146) {
        constexpr unsigned int forms[] = {8158, 7823, 8156, 8157};
        return forms[form];
    }
    // Blocks of six, one per form: the axis title of id 150 is 8088 + 3 = 8091.
    if (id >= 147 && id <= 152) {
        constexpr unsigned int first[] = {8070, 8076, 8082, 8088};
        return first[form] + static_cast<unsigned int>(id - 147);
    }
    // Here the strings are grouped by id and not by form, four in a row for each id. The list name
    // of id 154 is 8094 + 1 + 4 = 8099.
    if (id >= 153 && id <= 156)
        return 8094 + form + 4 * static_cast<unsigned int>(id - 153);
    return 0;  // 143 to 145 and ids outside the family
}

}  // namespace

unsigned int GasLibSPCNameStringId(int id, ESPCNameForm form, bool freeSpaceOption)
{
    const unsigned int stringId = BaseStringId(id, FormIndex(form));
    if (freeSpaceOption) {
        // The swap compares string numbers, not ids. It touches ids 134 and 135 alone because no
        // other id produces a number in the left column: the list name of id 134 is 7673 + 34 =
        // 7707 and becomes 7806. If the string blocks above are renumbered, this table has to
        // follow. A 0 matches no row and is returned as it is.
        for (const auto& [from, to] : kFreeSpaceNames) {
            if (stringId == from)
                return to;
        }
    }
    return stringId;
}

TFormatter<double>& GasLibSPCFormatter(int id)
{
    // Keeps the index within the 57 entries: id 156 uses the last one, 56.
    if (id < 100 || id > 156)
        return EmptySPCVariableFormatter();
    // The table holds functions, not formatters, so a formatter is fetched only at this call and
    // the table itself can be constexpr.
    return kFormatters[static_cast<std::size_t>(id - 100)]();
}

bool IsGasLibSPCPoreWidthId(int id)
{
    // This set has to agree with the strings, since BuildName passes two arguments for these ids
    // and one for the others. The formatter is no guide: 133 and 142 share the length formatter
    // with 153 and 154 but are not pore widths.
    return id == 125 || id == 126 || id == 151 || id == 152 || id == 153 || id == 154;
}

int GasLibSPCUserValueRow(int id)
{
    // 143 gives row 1 and 145 gives row 3; 0 means no user value, which lets callers use the
    // result as a condition.
    return id >= 143 && id <= 145 ? id - 142 : 0;
}

CStr GasLibSPCPoreDimension()
{
    // Looked up on each call and not kept here, so a name built later uses the label active then.
    CStr dimension = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), false);
    dimension.MakeLower();
    return dimension;
}
