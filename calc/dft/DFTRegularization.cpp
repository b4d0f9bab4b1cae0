/*
 * Keeps a table of 15 smoothing values, an index that picks one of them and a weighting flag.
 * SetDefaults fills all three, and the value constructor then changes at most the index and the
 * user's slot. ReadBody collects its input in local variables and touches the members only once
 * the stream has proved good. WriteBody writes the fields in the order in which ReadBody expects
 * them from version 3.
 */
#include "calc/dft/DFTRegularization.h"

#include <cmath>
#include <istream>

#include "core/io/BinaryIO.h"
#include "core/quantities/NumberFormat.h"
#include "core/text/Format.h"

namespace {

constexpr unsigned int kSettingText = 3346;
constexpr double kDefaults[CDFTRegularization::ValueCount] = {
    0, 0.00001, 0.0000316, 0.0001, 0.000316, 0.001, 0.00316, 0.01, 0.0316, 0.1, 0.316, 1, 3.16, 10, 0.2};
// Version 1 stored the first five values only.
constexpr unsigned kVersion1Values = 5;

}  // namespace

TFormatter<double>& CDFTRegularization::DRegParam::Formatter()
{
    static TFormatter<double> formatter(0.0, 10.0, 0.0, FixedFormat(8, 5), FixedFormat(8, 5));
    return formatter;
}

CDFTRegularization::DRegParam::DRegParam() : TFormattedNumeric<double>(Formatter()) {}

CDFTRegularization::DRegParam::DRegParam(double value) : TFormattedNumeric<double>(Formatter(), value) {}

CDFTRegularization::CDFTRegularization()
{
    SetDefaults();
}

CDFTRegularization::CDFTRegularization(const CDFTRegularization& other) = default;

CDFTRegularization::CDFTRegularization(double value)
{
    SetDefaults();
    // Comparing texts makes two values equal when they round to the same five decimals: 0.00003
    // finds index 2, whose 0.0000316 also shows as 0.00003, while 0.5 matches nothing and becomes
    // the user's value.
    const CStr text = DRegParam::Formatter().Format(value);
    for (unsigned i = 0; i < ValueCount; ++i) {
        if (m_values[i].GetText() == text) {
            m_type = static_cast<std::uint16_t>(i);
            return;
        }
    }
    m_type = UserValue;
    m_values[UserValue].SetValue(std::abs(value));
}

CDFTRegularization& CDFTRegularization::operator=(const CDFTRegularization& other) = default;

CDFTRegularization::~CDFTRegularization() = default;

void CDFTRegularization::SetDefaults()
{
    m_weighted = 1;
    m_type = 0;
    for (unsigned i = 0; i < ValueCount; ++i)
        m_values[i] = DRegParam(kDefaults[i]);
}

double CDFTRegularization::GetValueAt(unsigned index) const
{
    return index < ValueCount ? m_values[index].GetValue() : 0.0;
}

void CDFTRegularization::SetValueAt(unsigned index, double value)
{
    if (index < ValueCount)
        m_values[index].SetValue(value);
}

CStr CDFTRegularization::GetText() const
{
    if (m_type >= ValueCount)
        return CStr();
    return CStr(LoadFormat(kSettingText) % m_values[m_type].GetText().ToWide());
}

std::uint16_t CDFTRegularization::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    std::uint16_t type = 0;
    ReadLE(in, type);
    // An index of 15 or more falls back to entry 0, which keeps the later table accesses in range.
    if (type >= ValueCount)
        type = 0;
    const unsigned count = version == 1 ? kVersion1Values : ValueCount;
    double values[ValueCount];
    for (unsigned i = 0; i < count; ++i)
        ReadLE(in, values[i]);
    std::uint16_t weighted = 0;
    if (version >= 3)
        ReadLE(in, weighted);
    // No member has been assigned yet, so a short or broken stream leaves the setting as it was.
    if (in.fail())
        return 0;

    if (version == 1) {
        // The setting kept its one value at its type: that becomes the user's value.
        const double kept = type < count ? values[type] : GetValueAt(type);
        // The kept value has to be taken before this reset: version 1 stores nothing for a type of
        // 7, for example, so that value comes from the table as it was.
        SetDefaults();
        m_values[UserValue].SetValue(kept);
        m_type = UserValue;
    } else {
        m_type = type;
        for (unsigned i = 0; i < ValueCount; ++i)
            m_values[i].SetValue(values[i]);
    }
    // Versions before 3 carry no flag and end up unweighted, even where SetDefaults has just set
    // it to 1.
    m_weighted = weighted;
    return 1;
}

std::uint16_t CDFTRegularization::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_type);
    for (const DRegParam& value : m_values)
        WriteLE(out, value.GetValue());
    WriteLE(out, m_weighted);
    return StreamOk(out);
}
