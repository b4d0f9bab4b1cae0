// CScrSample: the names of the run files copied from a template.
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned kCounterWrappedWarning = 2392;
constexpr std::int32_t kUserDiagnosticsCategory = 4;

CStr RunFileName(const CStr& code, const CStr& prefix, std::uint16_t counter)
{
    return CStr(MakeFormat(CStr(u"%s%.04s%05d.SVT")) % code.ToWide() % prefix.ToWide() % counter);
}

CStr RunFileDirectory(const CStr& directory)
{
    if (!directory.IsEmpty())
        return directory;
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetSelectorInfo(kUserDiagnosticsCategory).GetLocationSpec().GetDirectory() : CStr();
}

}  // namespace

// The name is the information's file-name code, the first four characters of the prefix
// (the unit's serial number) and the counter in five digits; a name that is taken moves
// the counter on. After 59999 the counter wraps to 0 (warning 2392) and the search goes
// on from 0: a run must never take an older run's file as its own. With every name taken
// the result is empty and no run file can be made.
CFileSpec CScrSample::MakeFileName(CFileSpec& spec, std::uint16_t* counter, const CStr& prefix,
                                   const CStr& directory) const
{
    std::uint16_t local = 0;
    std::uint16_t& number = counter ? *counter : local;
    const CStr code = m_info ? m_info->m_codeText : CStr();
    spec = CFileSpec();
    spec.SetDirectory(RunFileDirectory(directory));
    auto free = [&](std::uint16_t n) {
        CFileSpec candidate = spec;
        candidate.SetFileName(RunFileName(code, prefix, n));
        return !candidate.Exists();
    };
    while (number < kNameCounterLimit && !free(number))
        ++number;
    if (number >= kNameCounterLimit) {
        number = 0;
        while (number < kNameCounterLimit && !free(number))
            ++number;
        const bool found = number < kNameCounterLimit;
        if (!found)
            number = 0;
        CFileSpec shown = spec;
        shown.SetFileName(RunFileName(code, prefix, number));
        CLogMessage().Warning(CStr(LoadFormat(kCounterWrappedWarning) % shown.GetFileName().ToWide()));
        if (!found) {
            spec = CFileSpec();
            return spec;
        }
    }
    spec.SetFileName(RunFileName(code, prefix, number));
    return spec;
}
