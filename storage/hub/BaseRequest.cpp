/*
 * Creates a data request's stream when it is first asked for and rewinds it on later calls, so
 * that writer and reader share one buffer.
 */
#include "storage/hub/BaseRequest.h"

#include <sstream>

CBaseRequest::~CBaseRequest() = default;

CDataRequest::CDataRequest() : CBaseRequest(kData, 1, 1) {}

CDataRequest::~CDataRequest() = default;

std::iostream& CDataRequest::GetStream()
{
    if (!m_stream)
        m_stream = std::make_shared<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
    // Must come before the position tests: on a failed stream tellg and tellp return -1, and
    // neither rewind would happen.
    m_stream->clear();
    if (m_stream->tellg() > 0)
        m_stream->seekg(0);
    if (m_stream->tellp() > 0)
        m_stream->seekp(0);
    return *m_stream;
}
