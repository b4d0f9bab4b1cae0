/*
 * Builds, copies, stores and restores one gas record. Reading starts from the defaults, tells the
 * old fixed-width form from the versioned one, and overwrites only the fields that the record's
 * version holds; a failure puts the defaults back and fails the stream. Writing uses the newest
 * layout, so ReadFields, WriteBody and GetStoredSize must agree on field order and widths. The
 * default gas supplies the names for SetDefaults and is therefore built by a separate constructor
 * that does not call it.
 */
#include "isotherm/gas/GasDescription.h"

#include <istream>
#include <optional>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/io/StreamBytesLeft.h"
#include "core/quantities/QuantityValueIO.h"
#include "isotherm/gas/CompressibilityDataContainer.h"

namespace {

constexpr unsigned int kDefaultGasName = 3358;

// Whether the bytes left hold the text the stream announces (its header and its
// count), so that a damaged count fails before anything is allocated for it. The
// position stays where it was.
bool TextFits(std::istream& in, bool storedForm)
{
    const std::istream::pos_type start = in.tellg();
    const std::optional<std::uint64_t> left = StreamBytesLeft(in);
    if (start == std::istream::pos_type(-1) || !left)
        return true;  // a stream that cannot tell: the chunked read finds the end
    // The count is the last four bytes of the header, so the seek skips 3 bytes in the stored form
    // and 4 in the legacy one.
    const std::uint64_t header = storedForm ? 7 : 8;
    std::uint32_t count = 0;
    in.seekg(static_cast<std::streamoff>(header) - 4, std::ios::cur);
    const bool read = ReadLE(in, count);
    // A short read sets the fail bit, which would make the seek back fail. Clearing hides no
    // earlier error, because ReadText calls this only on a good stream.
    in.clear();
    in.seekg(start);
    // The legacy form's count leaves out the closing zero.
    const std::uint64_t bytes = std::uint64_t{count} + (storedForm ? 0 : 1);
    // The header test comes first because the unsigned subtraction would wrap round. A legacy
    // count of 5 needs 8 + 5 + 1 = 14 bytes left; 64-bit sums keep the largest count from
    // overflowing.
    return read && *left >= header && bytes <= *left - header;
}

// A text in either stored form; anything else is a damaged record.
bool ReadText(std::istream& in, CStr& text)
{
    if (!in.good())
        return false;
    // The form checks must leave the position at the start of the text, since TextFits and Read
    // both begin there.
    const bool storedForm = CStr::IsStreamString(in);
    if (!storedForm && !CStr::IsLegacyStreamString(in))
        return false;
    if (!TextFits(in, storedForm))
        return false;
    text.Read(in);
    return !in.fail();
}

// The old form has no lengths: each text fills a fixed field of the given bytes, and trimming
// removes the padding around it.
bool ReadOldText(std::istream& in, CStr& text, int bytes)
{
    text.ReadAnsi(in, bytes);
    text.Trim();
    return !in.fail();
}

}  // namespace

// Allocates the compressibility container but sets no defaults. The other constructors allocate
// one too, so the code here uses the pointer without a null test.
GasDescription::GasDescription(SNoReset) : compressibility(std::make_unique<CCompressibilityDataContainer>()) {}

GasDescription::GasDescription() : GasDescription(SNoReset{})
{
    SetDefaults();
}

GasDescription::GasDescription(const GasDescription& other)
    : CBaseDataContainer(other),
      name(other.name),
      shortText(other.shortText),
      mfcGasConstant(other.mfcGasConstant),
      hardSphereDiameter(other.hardSphereDiameter),
      manifoldPressure(other.manifoldPressure),
      option(other.option),
      activeGasConcentration(other.activeGasConcentration),
      compressibility(std::make_unique<CCompressibilityDataContainer>(*other.compressibility)),
      extraText1(other.extraText1),
      extraText2(other.extraText2)
{
}

// Assigns into the container this object already owns, so each gas keeps its own and pointers to
// it stay valid.
GasDescription& GasDescription::operator=(const GasDescription& other)
{
    if (this != &other) {
        name = other.name;
        shortText = other.shortText;
        mfcGasConstant = other.mfcGasConstant;
        hardSphereDiameter = other.hardSphereDiameter;
        manifoldPressure = other.manifoldPressure;
        option = other.option;
        activeGasConcentration = other.activeGasConcentration;
        *compressibility = *other.compressibility;
        extraText1 = other.extraText1;
        extraText2 = other.extraText2;
    }
    return *this;
}

// Defined here because the header only forward-declares the container, and unique_ptr needs the
// complete type to delete it.
GasDescription::~GasDescription() = default;

const GasDescription& GasDescription::Default()
{
    // Made without SetDefaults, which takes its names from here.
    static const GasDescription gas = [] {
        // The public default constructor would call SetDefaults, which would enter Default again
        // while this static is still being initialised.
        GasDescription made{SNoReset{}};
        made.name = CStr(kDefaultGasName);
        made.mfcGasConstant.SetRawValue(1.0);
        made.manifoldPressure.SetRawValue(0.0);
        made.activeGasConcentration.SetRawValue(0.0);
        return made;
    }();
    return gas;
}

void GasDescription::SetDefaults()
{
    const GasDescription& gas = Default();
    name = gas.name;
    shortText = gas.shortText;
    // Only the two names come from the default gas. Quantities are taken from newly built objects,
    // so the raw values set in Default do not carry over.
    mfcGasConstant = DMFCGasConstant();
    hardSphereDiameter = DHardSphereDiameter();
    manifoldPressure = DManifoldPress();
    option = 0;
    activeGasConcentration = DActiveGasPctConc();
    compressibility->SetDefaults();
    extraText1 = CStr();
    extraText2 = CStr();
}

std::size_t GasDescription::GetStoredSize() const
{
    // The 36 bytes are marker and version (2), four doubles (32) and the 16-bit option (2).
    return 36 + name.GetStreamSize() + shortText.GetStreamSize() + extraText1.GetStreamSize() +
           extraText2.GetStreamSize() + compressibility->GetStoredSize();
}

std::uint16_t GasDescription::ReadBody(std::istream& in)
{
    // Fields that an older record lacks keep the values set here.
    SetDefaults();
    if (ReadFields(in) && !in.fail())
        return 1;
    // Nothing half read stays, and the holder does not read on from inside the record.
    in.setstate(std::ios::failbit);
    SetDefaults();
    return 0;
}

bool GasDescription::ReadFields(std::istream& in)
{
    // Must not consume anything, as the marker is read again below. The old form is 41 + 4 = 45
    // bytes and fills only the two names.
    if (!CStr::IsStreamString(in))
        return ReadOldText(in, name, kOldNameBytes) && ReadOldText(in, shortText, kOldShortTextBytes);
    std::uint8_t marker = 0;
    std::uint8_t version = 0;
    if (!ReadLE(in, marker) || !ReadLE(in, version) || version > kCurrentVersion)
        return false;
    if (!ReadText(in, name) || !ReadText(in, shortText) || !ReadQuantity(in, mfcGasConstant) ||
        !ReadQuantity(in, hardSphereDiameter))
        return false;
    // Each version appends to the one before, so the tests run in stream order. A version 3 record
    // ends after the option; concentration, compressibility data and further texts stay at their
    // defaults.
    if (version > 1 && !ReadQuantity(in, manifoldPressure))
        return false;
    if (version > 2 && !ReadLE(in, option))
        return false;
    if (version > 3 && !ReadQuantity(in, activeGasConcentration))
        return false;
    if (version > 4 && !compressibility->Read(in))
        return false;
    if (version > 5 && (!ReadText(in, extraText1) || !ReadText(in, extraText2)))
        return false;
    return true;
}

std::uint16_t GasDescription::WriteBody(std::ostream& out) const
{
    // A new field belongs at the end, with a higher kCurrentVersion, a matching test in ReadFields
    // and its bytes in GetStoredSize.
    WriteLE(out, kMarker);
    WriteLE(out, kCurrentVersion);
    name.Write(out);
    shortText.Write(out);
    WriteQuantity(out, mfcGasConstant);
    WriteQuantity(out, hardSphereDiameter);
    WriteQuantity(out, manifoldPressure);
    WriteLE(out, option);
    WriteQuantity(out, activeGasConcentration);
    compressibility->Write(out);
    extraText1.Write(out);
    extraText2.Write(out);
    return StreamOk(out);
}
