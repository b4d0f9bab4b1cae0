// CGasAdsCollectedData: filling a new section from the records of older sample formats.
#include <ctime>
#include <string>

#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/RefpropModelText.h"
#include "isotherm/gas/CompressibilityDataContainer.h"

namespace {

// Gives a collected-data section the identity of the run that its imported points come from. For
// old sample records the caller picks a type code with one of the two family functions, fills an
// SLegacyRunIdentity and passes it to SetLegacyIdentity, which turns the date and time texts into
// seconds through ParseLegacyDateTime. LoadPressureVolumeLists takes another path: it loads the
// points first and then sets a fixed model text and serial number itself.
constexpr const char16_t* kRefpropSerial = u"NIST REFPROP 8.0";
// Month m, counted from 0, starts at offset 3 * m, so "Mar" is at 6. MonthOfName compares at these
// offsets only, with case, so letters that span two names never match.
constexpr const char* kMonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
// Two-digit years below this belong to the 2000s.
constexpr int kCenturyPivot = 80;

// The two digits at the place as a number; places beyond the text or not digits count 0.
int TwoDigits(const std::string& text, std::size_t place)
{
    // The result stays within 0 to 99. A blank counts as 0, so a padded " 5" gives 5.
    int value = 0;
    for (std::size_t index = place; index < place + 2; ++index) {
        const char c = index < text.size() ? text[index] : '0';
        value = 10 * value + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return value;
}

// 0 for January; January too when the name is not a month's.
int MonthOfName(const std::string& date)
{
    const std::string name = date.substr(0, 3);
    const std::string months = kMonthNames;
    for (std::size_t month = 0; month < 12; ++month) {
        if (name.size() == 3 && months.compare(3 * month, 3, name) == 0)
            return static_cast<int>(month);
    }
    return 0;
}

std::string AsciiOf(const CStr& text)
{
    CStr copy = text;
    return copy.GetAnsi();
}

}  // namespace

std::int64_t ParseLegacyDateTime(const CStr& dateText, const CStr& timeText, bool dayFirst)
{
    const std::string date = AsciiOf(dateText);
    const std::string time = AsciiOf(timeText);
    std::tm fields{};
    int year = 0;
    // The first character selects the layout. Numeric dates have their fields at 0, 3 and 6:
    // "03/04/95" is 3 April with dayFirst and 4 March without. Dates with a month name have the
    // day at 4 and the year at 7, as in "Mar 04 95", and ignore dayFirst.
    if (!date.empty() && date[0] >= '0' && date[0] <= '9') {
        const int first = TwoDigits(date, 0);
        const int second = TwoDigits(date, 3);
        fields.tm_mday = dayFirst ? first : second;
        fields.tm_mon = (dayFirst ? second : first) - 1;
        year = TwoDigits(date, 6);
    } else {
        fields.tm_mon = MonthOfName(date);
        fields.tm_mday = TwoDigits(date, 4);
        year = TwoDigits(date, 7);
    }
    // tm_year counts from 1900: 95 stays 95 for 1995, 80 gives 1980, and 79 becomes 179 for 2079.
    fields.tm_year = year < kCenturyPivot ? 100 + year : year;
    fields.tm_hour = TwoDigits(time, 0);
    fields.tm_min = TwoDigits(time, 3);
    fields.tm_sec = TwoDigits(time, 6);
    // The time is taken as local standard time, so the resulting seconds depend on the time zone
    // of the machine. mktime also carries over fields out of range: "00/00/00" becomes 30 November
    // 1999.
    fields.tm_isdst = 0;
    const std::time_t seconds = std::mktime(&fields);
    // mktime returns -1 for a time it cannot represent; this is stored as 0.
    return seconds < 0 ? 0 : static_cast<std::int64_t>(seconds);
}

void CGasAdsCollectedData::SetLegacyIdentity(const SLegacyRunIdentity& identity)
{
    SetModelText(identity.modelText);
    SetSerialNumber(identity.serialNumber);
    SetPortNumber(identity.portNumber);
    SetInstrumentTypeCode(identity.instrumentTypeCode);
    SetUnitNumber(identity.unitNumber);
    // The record gives one moment, which serves as both start and end. Without times, both keep
    // the values they had.
    if (identity.hasTimes) {
        const std::int64_t time = ParseLegacyDateTime(identity.dateText, identity.timeText, identity.dayFirst);
        SetStartTime(time);
        SetEndTime(time);
    }
    SetBaseFlag(0);
    m_freeSpaceFactor = kNewSectionFreeSpaceFactor;
    m_nonidealityCorrection = 0.0;
    SetEndProgramText(CStr());
}

bool CGasAdsCollectedData::LoadPressureVolumeLists(const std::vector<double>& pressures,
                                                   const std::vector<double>& quantities, std::int32_t lastAdsorption)
{
    // A failed load returns before the model text, serial number and correction flag are changed.
    if (!m_pressTable->LoadFromPressureVolumeLists(pressures, quantities, lastAdsorption))
        return false;
    SetModelText(CStr(kRefpropModelText));
    SetSerialNumber(CStr(kRefpropSerial));
    m_compressibility->useFSCorrection = 1;
    return true;
}

std::uint8_t CGasAdsCollectedData::FirstFamilyTypeCode(int recordType)
{
    // Types 0 to 2 map to 21 minus the type; any other value, negative ones included, gives 18.
    switch (recordType) {
    case 0: return 21;
    case 1: return 20;
    case 2: return 19;
    default: return 18;
    }
}

std::uint8_t CGasAdsCollectedData::SecondFamilyTypeCode(int recordCode)
{
    // Only codes 2 and 3 have their own type code; all others, 0 and 1 included, share 16.
    switch (recordCode) {
    case 2: return 15;
    case 3: return 14;
    default: return 16;
    }
}
