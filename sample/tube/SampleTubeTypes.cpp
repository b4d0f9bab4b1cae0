// The member descriptions of the sample tube, its tube data and volume tables, for the
// value trees of the change record.
#include "sample/tube/SampleTubeTypes.h"

#include <string>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/text/Str.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/SampleTubeLabels.h"

using namespace NSampleTubeLabels;

namespace {

// The instrument families whose tube conventions the three tube types follow.
constexpr int kTubeTypeFamilies[] = {4810, 4815, 4850};

// Type 0 gives "4810" and type 2 gives "4850". The range test comes before the lookup because the
// table has just three entries, and a value outside it gets the text for unknown values.
CStr TubeTypeText(int type)
{
    if (type < 0 || type > 2)
        return CStr(kUnknownValue);
    return CStr(std::to_wstring(kTubeTypeFamilies[type]).c_str());
}

// The seal names have consecutive text ids counted up from kFirstSeal, so those three ids must
// stay adjacent. Type 1 joins two names with a slash, the second seal and the check seal.
CStr SealTypeText(int type)
{
    switch (type) {
    case 0:
        return CStr(kFirstSeal);
    case 1:
        return CStr(kFirstSeal + 1) + CStr(u" / ") + CStr(kCheckSeal);
    case 2:
        return CStr(kFirstSeal + 2);
    default:
        return CStr(kUnknownValue);
    }
}

}  // namespace

void CSampleTubeData::RegisterType()
{
    // A default-built tube serves as the yardstick for the member offsets, and the generic lambda
    // takes each member by reference so that its address lies inside that tube.
    const CSampleTubeData tube;
    const auto at = [&tube](const auto& member) { return MemberOffset(tube, member); };
    // The stem size passes through a lambda because StemSizeText takes an unsigned 16-bit value,
    // while the describer calls with an int. The volume tables are nested as a record of their own
    // type, which has its own registration.
    RegisterTypeDescription<CSampleTubeData>(
        NMeta::TextOfId(kTubeDataClass),
        {NMeta::MemberText(at(tube.m_name), NMeta::TextOfId(kName)),
         NMeta::MemberEnum16(at(tube.m_stemSize), NMeta::TextOfId(kStemSize),
                             [](int size) { return StemSizeText(static_cast<std::uint16_t>(size)); }),
         NMeta::MemberReal(at(tube.m_tubeVolume), NMeta::TextOfId(kTubeVolume)),
         NMeta::MemberFlag(at(tube.m_tubeOption), NMeta::TextOfId(kTubeOption)),
         NMeta::MemberFlag(at(tube.m_omitCorrectionVolumes), NMeta::TextOfId(kOmitCorrectionVolumes)),
         NMeta::MemberFlag(at(tube.m_hasVolumeTables), NMeta::TextOfId(kHasVolumeTables)),
         NMeta::MemberRecord<CSampleTubeSystemData>(at(tube.m_systemData), NMeta::TextOfId(kSystemData)),
         NMeta::MemberEnum16(at(tube.m_tubeType), NMeta::TextOfId(kTubeType), &TubeTypeText),
         NMeta::MemberReal(at(tube.m_blankAmbientFreeSpace), NMeta::TextOfId(kBlankAmbientFreeSpace)),
         NMeta::MemberReal(at(tube.m_blankAnalysisFreeSpace), NMeta::TextOfId(kBlankAnalysisFreeSpace)),
         NMeta::MemberReal(at(tube.m_nonIdeality), NMeta::TextOfId(kNonIdeality)),
         NMeta::MemberEnum16(at(tube.m_sealType), NMeta::TextOfId(kSealType), &SealTypeText)});
}

void CSampleTube::RegisterType()
{
    // The cast names the pointer type, so the constructor is chosen explicitly. This tube has no
    // section and exists just to measure the offset of m_tubeData.
    const CSampleTube tube(static_cast<CCoordSubset*>(nullptr));
    RegisterTypeDescription<CSampleTube>(
        {}, {NMeta::MemberPointer<std::unique_ptr<CSampleTubeData>>(MemberOffset(tube, tube.m_tubeData), {})});
}

void RegisterSampleTubeTypes()
{
    // The order goes from the inside out: the volume tables, then the tube data that nests them,
    // then the tube that points to the data.
    CSampleTubeSystemData::RegisterType();
    CSampleTubeData::RegisterType();
    CSampleTube::RegisterType();
}
