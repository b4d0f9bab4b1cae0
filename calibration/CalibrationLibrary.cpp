#include "calibration/CalibrationLibrary.h"

#include "calibration/CalData4810.h"
#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "storage/files/ProgramFileKinds.h"

namespace {

constexpr unsigned kCalibrationKindName = 39200;
constexpr unsigned kCalibrationListMark = 39204;

}  // namespace

void RegisterCalibrationLibrary()
{
    SProgramFileKind kind;
    kind.kindName = kCalibrationKindName;
    kind.listMark = kCalibrationListMark;
    // What a restore would take: one record, every known value within its range.
    kind.holds = [](const std::filesystem::path& file) {
        return CCalData4810::ReadRecordFile(CFileSpec(CStr::FromUtf8(file.string()))).has_value();
    };
    RegisterProgramFileKind("calibration", std::move(kind));
}
