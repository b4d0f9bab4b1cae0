#include "service/diagnostics/ProblemDiagnosticData.h"

#include <istream>
#include <ostream>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"

CProblemDiagnosticData::CProblemDiagnosticData(Hub* hub, const CFileSpec& file) : CCoordSubset(hub, file, kCodeMode, 0)
{
    Open();
    // Details bound to no file live in memory; there is nothing to tell then.
    if (!IsOpen() && !file.IsEmpty()) CLogMessage().Notice(CStr(LoadFormat(kNotOpenNoticeId) % file.GetFullPath()));
}

void CProblemDiagnosticData::SetDefaults()
{
    for (CStr& field : m_userFields) field = CStr();
}

std::size_t CProblemDiagnosticData::GetStoredSize() const
{
    std::size_t size = 1;
    for (const CStr& field : m_userFields) size += static_cast<std::size_t>(field.GetStreamSize());
    return size;
}

std::uint16_t CProblemDiagnosticData::ReadBody(std::istream& in)
{
    std::array<CStr, kFieldCount> fields;
    for (CStr& field : fields) {
        field.Read(in);
        if (in.fail()) return 0;
    }
    m_userFields = fields;
    return StreamOk(in);
}

std::uint16_t CProblemDiagnosticData::WriteBody(std::ostream& out) const
{
    for (const CStr& field : m_userFields) field.Write(out);
    return StreamOk(out);
}
