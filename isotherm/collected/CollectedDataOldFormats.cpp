// CGasAdsCollectedData: the points of older sample records that a sample imports, with
// the identity of the run they come from. The legacy records ("SI", "SK", "SM") are those
// of the family's second older program; ".MGD" records carry their own instrument's
// identity as the first older family's did.
#include <optional>
#include <string_view>

#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/OldSamplePoints.h"

namespace {

using EKind = CGasAdsCollectedData::EOldRecordKind;

// Loads the points of an old sample record, given as raw bytes, into the collected-points table
// and labels the section with the run they belong to. The record kind selects the layout reader,
// the identity builder and the table's load method, which must agree with each other. Both entry
// points follow the same order: read everything, stop if something is unreadable, set the
// identity, load the points, then recompute the quantities dosed.
constexpr const char16_t* kSecondFamilyText = u"4815";
constexpr const char16_t* kEnteredModelText = u"Entered data";
constexpr const char16_t* kEnteredSerialText = u"ENTERED";
constexpr std::uint16_t kMeasuredUnitNumber = 1;

// The view owns nothing, so the record's bytes must outlive it.
std::string_view BytesOf(std::span<const std::uint8_t> record)
{
    return {reinterpret_cast<const char*>(record.data()), record.size()};
}

CStr AnsiText(const std::string& text)
{
    CStr result;
    result = text;
    return result;
}

std::optional<SOldSamplePoints> ReadPoints(EKind kind, std::string_view record)
{
    switch (kind) {
    case EKind::Sample:
    case EKind::KrSample: return ReadOldSampleLayout1(record);
    case EKind::Method: return ReadOldSampleLayout2(record);
    case EKind::Mgd: return ReadOldSampleLayout3(record);
    }
    // Reached only by a value outside the enumeration; callers treat it like an unreadable record.
    return std::nullopt;
}

SLegacyRunIdentity SecondFamilyRun(const SOldRunFields& fields)
{
    SLegacyRunIdentity identity;
    // The same fixed text serves as model and serial number; the record supplies just the port,
    // code, date and time.
    identity.modelText = CStr(kSecondFamilyText);
    identity.serialNumber = CStr(kSecondFamilyText);
    identity.portNumber = fields.port;
    identity.instrumentTypeCode = CGasAdsCollectedData::SecondFamilyTypeCode(fields.code);
    identity.unitNumber = kMeasuredUnitNumber;
    identity.hasTimes = true;
    identity.dateText = AnsiText(fields.date);
    identity.timeText = AnsiText(fields.time);
    // Month first: ParseLegacyDateTime reads "03/04/95" as 4 March here, but as 3 April for
    // FirstFamilyRun.
    identity.dayFirst = false;
    return identity;
}

SLegacyRunIdentity FirstFamilyRun(const SOldRunFields& fields)
{
    SLegacyRunIdentity identity;
    identity.modelText = AnsiText(fields.instrument);
    identity.serialNumber = AnsiText(fields.serial);
    // Port 1 and unit 0 are fixed here, whereas the instrument and serial texts come from the
    // record.
    identity.portNumber = 1;
    identity.instrumentTypeCode = CGasAdsCollectedData::FirstFamilyTypeCode(fields.code);
    identity.unitNumber = 0;
    identity.hasTimes = true;
    identity.dateText = AnsiText(fields.date);
    identity.timeText = AnsiText(fields.time);
    identity.dayFirst = true;
    return identity;
}

// Sets no date or time and leaves hasTimes at its default, as points entered by hand have no run
// to date. SetLegacyIdentity changes the start and end times only when hasTimes is true.
SLegacyRunIdentity EnteredRun()
{
    SLegacyRunIdentity identity;
    identity.modelText = CStr(kEnteredModelText);
    identity.serialNumber = CStr(kEnteredSerialText);
    identity.portNumber = 1;
    identity.instrumentTypeCode = CGasAdsCollectedData::kEnteredTypeCode;
    identity.unitNumber = CGasAdsCollectedData::kEnteredUnitNumber;
    return identity;
}

}  // namespace

bool CGasAdsCollectedData::LoadOldMeasuredPoints(EOldRecordKind kind, std::span<const std::uint8_t> record)
{
    const std::string_view bytes = BytesOf(record);
    const std::optional<SOldSamplePoints> points = ReadPoints(kind, bytes);
    // Only the Mgd layout has its own reader for the run fields; the other kinds share one.
    const std::optional<SOldRunFields> run =
        kind == EOldRecordKind::Mgd ? ReadOldRunFieldsLayout3(bytes) : ReadOldRunFieldsLayout12(bytes);
    // Both reads must succeed before the first change, so a refused record leaves the section as
    // it was.
    if (!points || !run)
        return false;
    SetLegacyIdentity(kind == EOldRecordKind::Mgd ? FirstFamilyRun(*run) : SecondFamilyRun(*run));
    switch (kind) {
    case EOldRecordKind::Sample:
    case EOldRecordKind::KrSample: m_pressTable->LoadFromOldSample(*points, GetPo()); break;
    case EOldRecordKind::Method: m_pressTable->LoadFromOldSampleAdsorptionOnly(*points, GetPo()); break;
    case EOldRecordKind::Mgd: m_pressTable->LoadFromOldSampleScanned(*points); break;
    }
    // Has to follow the load, since it works on the points now in the table. It uses the sample
    // mass held at this moment, so the mass must be set before the call, as must the Po that GetPo
    // hands to the loads above.
    RecomputeQuantityDosed(*m_pressTable, GetSampleMass());
    return true;
}

bool CGasAdsCollectedData::LoadOldEnteredPoints(EOldRecordKind kind, std::span<const std::uint8_t> record)
{
    // KrSample and Mgd records are refused before any byte is read.
    if (kind != EOldRecordKind::Sample && kind != EOldRecordKind::Method)
        return false;
    // The run fields are not read, because the identity is fixed; a record whose run fields are
    // unreadable can still load here, unlike in LoadOldMeasuredPoints.
    const std::optional<SOldSamplePoints> points = ReadPoints(kind, BytesOf(record));
    if (!points)
        return false;
    SetLegacyIdentity(EnteredRun());
    if (kind == EOldRecordKind::Sample)
        m_pressTable->LoadFromOldSample(*points, GetPo());
    else
        m_pressTable->LoadFromOldSampleAdsorptionOnly(*points, GetPo());
    RecomputeQuantityDosed(*m_pressTable, GetSampleMass());
    return true;
}
