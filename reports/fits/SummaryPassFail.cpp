/*
 * Holds, stores and labels one pass/fail test of the summary. The limits travel as bare numbers,
 * so a read takes the item first, gives both limits the formatter that belongs to it, and then
 * fills in the two values. Labels, captions and formatters come from the tables in NSummaryItems,
 * looked up by the item. ReadBody, WriteBody and GetStoredSize describe the same layout and have
 * to change together.
 */
#include "reports/fits/SummaryPassFail.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/SummaryItems.h"

// The enum value doubles as the index into the summary item table, so a new item has to go into
// both at the same position. These checks catch a different count, but not a swapped order.
static_assert(CSummaryPassFail::kItemCount == NSummaryItems::kItemCount);
static_assert(CSummaryPassFail::DHDesorptionPoreWidth == NSummaryItems::kItemCount - 1);

namespace {

// version byte, four flags, two pressures, two limits
constexpr std::size_t kFixedBytes = 1 + 4 * 2 + 4 * 8;

}  // namespace

CSummaryPassFail::CSummaryPassFail()
    : upperLimit(DGeneric::StaticFormatter(), 0.0), lowerLimit(DGeneric::StaticFormatter(), 0.0)
{
}

CSummaryPassFail::~CSummaryPassFail() = default;

void CSummaryPassFail::SetDefaults()
{
    testOn = 0;
    item = SinglePointSurfaceArea;
    lowerOn = 0;
    upperOn = 0;
    adsorptionPressure = kDefaultPressure;
    desorptionPressure = kDefaultPressure;
    lowerMessage = CStr();
    upperMessage = CStr();
}

std::size_t CSummaryPassFail::GetStoredSize() const
{
    return kFixedBytes + static_cast<std::size_t>(upperMessage.GetStreamSize()) +
           static_cast<std::size_t>(lowerMessage.GetStreamSize());
}

std::uint16_t CSummaryPassFail::ReadBody(std::istream& in)
{
    std::uint8_t version = 0;
    std::uint16_t type = 0;
    // The chain stops at the first read that fails. Fields read before that point keep their new
    // values, so after a return of 0 the test is a mix of old and new.
    if (!ReadLE(in, version) || !ReadLE(in, testOn) || !ReadLE(in, type) || !ReadLE(in, lowerOn) ||
        !ReadLE(in, upperOn) || !ReadLE(in, adsorptionPressure) || !ReadLE(in, desorptionPressure))
        return 0;
    item = static_cast<EPassFailType>(type);
    // The formatters depend on the item just read, and this call carries over the old limit
    // values, which the raw values below then replace.
    SetLimitFormatters();
    double lower = 0.0;
    double upper = 0.0;
    if (!ReadLE(in, lower) || !ReadLE(in, upper))
        return 0;
    lowerLimit.SetRawValue(lower);
    upperLimit.SetRawValue(upper);
    if (version >= kBodyVersion) {
        // The texts come upper first, while the limits above come lower first.
        upperMessage.Read(in);
        lowerMessage.Read(in);
    } else {
        upperMessage.ReadAnsi(in, kOldMessageBytes);
        lowerMessage.ReadAnsi(in, kOldMessageBytes);
    }
    return StreamOk(in);
}

std::uint16_t CSummaryPassFail::WriteBody(std::ostream& out) const
{
    WriteLE(out, kBodyVersion);
    WriteLE(out, testOn);
    WriteLE(out, static_cast<std::uint16_t>(item));
    WriteLE(out, lowerOn);
    WriteLE(out, upperOn);
    WriteLE(out, adsorptionPressure);
    WriteLE(out, desorptionPressure);
    WriteLE(out, lowerLimit.GetValue());
    WriteLE(out, upperLimit.GetValue());
    upperMessage.Write(out);
    lowerMessage.Write(out);
    return StreamOk(out);
}

void CSummaryPassFail::SetLimitFormatters()
{
    // A limit is rebuilt around its old value to change its formatter.
    TFormatter<double>& formatter = NSummaryItems::LimitFormatter(item);
    lowerLimit = TFormattedNumeric<double>(formatter, lowerLimit.GetValue());
    upperLimit = TFormattedNumeric<double>(formatter, upperLimit.GetValue());
}

CStr CSummaryPassFail::GetItemLabel() const
{
    return CStr(NSummaryItems::GroupTextId(item)) + CStr(NSummaryItems::LabelTextId(item));
}

TFormattedNumeric<double> CSummaryPassFail::GetLimitQuantity() const
{
    return TFormattedNumeric<double>(NSummaryItems::LimitFormatter(item));
}

CStr PassFailTypeText(const CSummaryPassFail::EPassFailType& type)
{
    return NSummaryItems::Caption(type)();
}
