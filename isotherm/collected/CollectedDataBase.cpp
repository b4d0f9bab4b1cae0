// CollectedDataBase: construction, defaults and the identity accessors.
#include "isotherm/collected/CollectedDataBase.h"

namespace {

// Fixed fields of the stored record: the container's version byte, marker and
// version, type code, unit, port, base flag, three time stamps and the web id.
constexpr std::size_t kFixedStoredSize = 1 + 1 + 2 + 1 + 2 + 2 + 2 + 3 * CTimeStamp::StoredSize + 8;

constexpr std::uint8_t kFirstPrintableCode = 32;
constexpr std::uint8_t kFirstUnprintableCode = 127;

// A cleared stamp (the end of a run under way) is no time: empty, not the start of 1970.
CStr DateTimeTextOf(const CTimeStamp& time)
{
    if (time.IsClear())
        return CStr();
    CTimeStamp copy = time;  // the text cache lives in the stamp
    return copy.GetDateTimeText();
}

}  // namespace

CollectedDataBase::CollectedDataBase(CCoordSubset* parent) : CCoordSubset(parent)
{
    Reset();
    CheckFileOwner();
}

CollectedDataBase::CollectedDataBase(Hub* hub, const CFileSpec& spec, int openMode)
    : CCoordSubset(hub, spec, openMode, 1)
{
    Reset();
    CheckFileOwner();
}

CollectedDataBase::~CollectedDataBase() = default;

void CollectedDataBase::Reset()
{
    m_typeCode = kBlankTypeCode;
    m_unitNumber = 0;
    m_portNumber = 0;
    m_modelText.Empty();
    m_endProgramText.Empty();
    m_serialNumber.Empty();
    m_baseFlag = 0;
    m_startTime.Clear();
    m_endTime.Clear();
    m_webSampleId = 0;
    m_webModified.Clear();
}

std::size_t CollectedDataBase::GetStoredSize() const
{
    return kFixedStoredSize + static_cast<std::size_t>(m_modelText.GetStreamSize() +
                                                       m_endProgramText.GetStreamSize() +
                                                       m_serialNumber.GetStreamSize());
}

char16_t CollectedDataBase::GetInstrumentTypeLetter() const
{
    if (m_typeCode < kFirstPrintableCode)
        return static_cast<char16_t>(u'A' + m_typeCode);
    if (m_typeCode < kFirstUnprintableCode)
        return static_cast<char16_t>(m_typeCode);
    return u'Z';
}

CStr CollectedDataBase::GetStartTimeText() const
{
    return DateTimeTextOf(m_startTime);
}

CStr CollectedDataBase::GetEndTimeText() const
{
    return DateTimeTextOf(m_endTime);
}

void CollectedDataBase::SetWebIdentity(std::int64_t sampleId, const CTimeStamp& modified)
{
    m_webSampleId = sampleId;
    m_webModified = modified;
}
