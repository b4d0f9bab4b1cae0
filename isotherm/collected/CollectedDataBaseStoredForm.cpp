// CollectedDataBase: the identity body, read in every form since the first.
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "isotherm/collected/CollectedDataBase.h"

namespace {

// The first form kept the serial number in a fixed field of single-byte characters.
constexpr int kFirstSerialBytes = 24;

}  // namespace

std::uint16_t CollectedDataBase::WriteBody(std::ostream& out) const
{
    WriteLE(out, kMarker);
    WriteLE(out, kIdentityVersion);
    WriteLE(out, m_typeCode);
    WriteLE(out, m_unitNumber);
    WriteLE(out, m_portNumber);
    m_modelText.Write(out);
    m_endProgramText.Write(out);
    m_serialNumber.Write(out);
    WriteLE(out, m_baseFlag);
    m_startTime.Write(out);
    m_endTime.Write(out);
    WriteLE(out, m_webSampleId);
    m_webModified.Write(out);
    return StreamOk(out);
}

// Every field is read aside and taken only when the whole body was there, so a
// body cut short leaves the identity as it was.
std::uint16_t CollectedDataBase::ReadBody(std::istream& in)
{
    const bool marked = CStr::IsStreamString(in);
    std::uint16_t version = 1;
    if (marked) {
        std::uint8_t marker = 0;
        if (!ReadLE(in, marker) || !ReadLE(in, version))
            return 0;
        if (version > kIdentityVersion) {
            in.setstate(std::ios::failbit);
            return 0;
        }
    }
    std::uint8_t typeCode = 0;
    std::uint16_t unit = 0;
    std::uint16_t port = 0;
    CStr model;
    CStr endProgram;
    CStr serial;
    if (!ReadLE(in, typeCode) || !ReadLE(in, unit))
        return 0;
    if (version >= 2) {
        if (!ReadLE(in, port))
            return 0;
        model.Read(in);
        endProgram.Read(in);
    }
    if (marked)
        serial.Read(in);
    else
        serial.ReadAnsi(in, kFirstSerialBytes);
    std::uint16_t baseFlag = 0;
    CTimeStamp start;
    CTimeStamp end;
    if (!ReadLE(in, baseFlag) || !start.Read(in) || !end.Read(in))
        return 0;
    std::int64_t webId = 0;
    CTimeStamp webModified;
    webModified.Clear();
    if (version >= 3 && (!ReadLE(in, webId) || !webModified.Read(in)))
        return 0;
    if (in.fail())
        return 0;

    m_typeCode = typeCode;
    m_unitNumber = unit;
    m_portNumber = port;
    m_modelText = model;
    m_endProgramText = endProgram;
    m_serialNumber = serial;
    m_baseFlag = baseFlag;
    m_startTime = start;
    m_endTime = end;
    m_webSampleId = webId;
    m_webModified = webModified;
    return 1;
}
