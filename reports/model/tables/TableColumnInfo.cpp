/*
 * Turns the entries of a bound data-set column into cell texts and keeps the column's settings in
 * a binary record. Bind supplies the data; GetCellText then checks the row, copies a string as it
 * stands and sends a number through FormatValue, which picks the notation from numberKind and
 * prints with PrintNumber. Write and Read must agree on field order, and a column just read has no
 * rows until it is bound again. FormatValue returns a reference to the shared cellText buffer, so
 * the next number formatted replaces the text.
 */
#include "reports/model/tables/TableColumnInfo.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <vector>

#include "core/io/BinaryIO.h"
#include "core/numeric/FloatTail.h"
#include "reports/model/items/DataSetColumn.h"

namespace {

// Stored widths and decimals come from files: a wild value must not build a huge text.
constexpr std::int32_t kMaxFieldWidth = 255;
constexpr std::int32_t kMaxDecimals = 99;
// The precision printf takes when the format gives none.
constexpr int kOmittedPrecision = 6;

// printf's "%<width>.<decimals><conversion>" over the classic locale. A negative width
// pads on the right as printf's '-' flag does; a negative precision counts as omitted.
CStr PrintNumber(double value, std::ios_base::fmtflags notation, std::int32_t width, std::int32_t decimals)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Empty notation flags clear both fixed and scientific, which gives the "%g" form.
    out.setf(notation, std::ios_base::floatfield);
    out.precision(decimals < 0 ? kOmittedPrecision : std::min(decimals, kMaxDecimals));
    if (width < 0)
        out << std::left;
    // The lower bound is applied before abs because the smallest 32-bit integer has no positive
    // counterpart. A width of -300 becomes 255 with left alignment, and -8 becomes 8. The width is
    // a minimum: a longer number is printed in full.
    out << std::setw(std::min(std::abs(std::max(width, -kMaxFieldWidth)), kMaxFieldWidth)) << value;
    return CStr::FromUtf8(out.str());
}

}  // namespace

CStr TitleOnOneLine(const CStr& title)
{
    CStr line = title;
    line.ReplaceAll(u'\b', u' ');
    return line;
}

// The field order and sizes are the file format, so a change here needs the same change in Read
// and breaks records already stored.
void STableColumnInfo::Write(std::ostream& out) const
{
    title.Write(out);
    dataSetColumnName.Write(out);
    WriteLE<std::int32_t>(out, dataSetColumnId);
    WriteLE<std::uint8_t>(out, flags);
    WriteLE<std::int32_t>(out, numberKind);
    WriteLE<std::int32_t>(out, decimals);
    // Just the automatic kind carries these 20 bytes, so numberKind has to be written ahead of
    // them for Read to know whether they follow.
    if (numberKind == kNumberAutomatic) {
        WriteLE<double>(out, upperThreshold);
        WriteLE<double>(out, lowerThreshold);
        WriteLE<std::int32_t>(out, exponentDecimals);
    }
    WriteLE<std::int32_t>(out, fieldWidth);
    WriteLE<std::int32_t>(out, columnWidth);
}

// Fields read before a failure are not put back, so after false the column may hold a mix of old
// and new settings.
bool STableColumnInfo::Read(std::istream& in)
{
    title.Read(in);
    dataSetColumnName.Read(in);
    ReadLE(in, dataSetColumnId);
    ReadLE(in, flags);
    ReadLE(in, numberKind);
    ReadLE(in, decimals);
    if (numberKind == kNumberAutomatic) {
        ReadLE(in, upperThreshold);
        ReadLE(in, lowerThreshold);
        ReadLE(in, exponentDecimals);
    } else if (numberKind == kNumberOldAutomatic) {
        // The older automatic kind had no lower threshold.
        ReadLE(in, upperThreshold);
        ReadLE(in, exponentDecimals);
        // With a zero lower threshold no non-zero magnitude falls at or below it, so small numbers
        // stay in fixed notation. Changing the kind makes the next Write store the current layout
        // with both thresholds.
        lowerThreshold = 0.0;
        numberKind = kNumberAutomatic;
    }
    ReadLE(in, fieldWidth);
    ReadLE(in, columnWidth);
    // The old pointer need not match the id and name just read; the caller binds the column they
    // refer to.
    dataSetColumn = nullptr;
    return !in.fail();
}

const CStr& STableColumnInfo::FormatValue(double stored)
{
    // Tested before the notation is chosen, so no format prints "nan" in a cell.
    if (std::isnan(stored)) {
        cellText.Empty();
        return cellText;
    }
    // A widened float prints as the number it stood for, not its binary tail.
    const double value = WithoutFloatTail(stored);
    const double magnitude = std::fabs(value);
    switch (numberKind) {
    case kNumberAutomatic:
        // Both bounds belong to the exponential side. With thresholds 1000 and 0.01, 2 decimals
        // and 3 exponent decimals, 2500 gives 2.500e+03, 0.005 gives 5.000e-03 and 12.5 gives
        // 12.50. Zero is kept out because it would otherwise always meet the lower bound.
        if (magnitude != 0.0 && (magnitude >= upperThreshold || magnitude <= lowerThreshold))
            cellText = PrintNumber(value, std::ios_base::scientific, fieldWidth, exponentDecimals);
        else
            cellText = PrintNumber(value, std::ios_base::fixed, fieldWidth, decimals);
        break;
    case kNumberExponential:
        cellText = PrintNumber(value, std::ios_base::scientific, fieldWidth, decimals);
        break;
    case kNumberFixed:
        cellText = PrintNumber(value, std::ios_base::fixed, fieldWidth, decimals);
        break;
    case kNumberGeneral:
        cellText = PrintNumber(value, std::ios_base::fmtflags{}, fieldWidth, decimals);
        break;
    default:
        // Plain "%f": six decimals and no padding, whatever the column's own width and decimals
        // say.
        cellText = PrintNumber(value, std::ios_base::fixed, 0, kOmittedPrecision);
        break;
    }
    return cellText;
}

bool STableColumnInfo::IsStringColumn() const
{
    return dataSetColumn != nullptr && dataSetColumn->GetKind() == kColumnStrings;
}

bool STableColumnInfo::IsNumberColumn() const
{
    return dataSetColumn != nullptr && dataSetColumn->GetKind() == kColumnNumbers;
}

// An unbound column counts as empty, so the row checks in the cell methods also cover the null
// pointer.
std::size_t STableColumnInfo::GetRowCount() const
{
    return dataSetColumn != nullptr ? dataSetColumn->GetCount() : 0;
}

CStr STableColumnInfo::GetCellText(std::size_t row)
{
    if (row >= GetRowCount())
        return CStr();
    if (IsStringColumn())
        return CStr(dataSetColumn->GetStringAt(row));
    return FormatValue(dataSetColumn->GetNumbers()[row]);
}

// Applies the threshold test of the automatic format to one cell without looking at numberKind, so
// the thresholds count for a fixed column too. A NaN fails both comparisons and gives false.
bool STableColumnInfo::NeedsExponent(std::size_t row) const
{
    if (!IsNumberColumn() || row >= GetRowCount())
        return false;
    const double magnitude = std::fabs(dataSetColumn->GetNumbers()[row]);
    return magnitude != 0.0 && (magnitude >= upperThreshold || magnitude <= lowerThreshold);
}

// The field width stays as it was.
void STableColumnInfo::SetAutoFormat(std::int32_t newDecimals, double upper, double lower, std::int32_t newExponentDecimals)
{
    numberKind = kNumberAutomatic;
    decimals = newDecimals;
    upperThreshold = upper;
    lowerThreshold = lower;
    exponentDecimals = newExponentDecimals;
}

void STableColumnInfo::SetCellText(std::size_t row, const CStr& text)
{
    if (!IsStringColumn() || row >= GetRowCount())
        return;
    // Changes the data-set column itself, so whatever else shows that column sees the new text.
    dataSetColumn->SetStringAt(row, text);
}

void STableColumnInfo::Bind(CDataSetColumn* column)
{
    dataSetColumn = column;
    // Unbinding keeps the last id and name, and Write still records them.
    if (column == nullptr)
        return;
    dataSetColumnId = static_cast<std::int32_t>(column->GetId());
    dataSetColumnName = column->GetName();
}
