/*
 * Stores, compares and describes a tube's volume tables. ReadValues and WriteBody walk one
 * interleaved order, the base volume first and then four volumes for each stem size, so a change
 * to either loop needs the same change in the other and in kStoredSize. ReadBody hands the
 * container's version to ReadValues and turns the outcome into a status word. The version byte
 * itself is not handled in these bodies.
 */
#include "sample/tube/SampleTubeSystemData.h"

#include <istream>
#include <ostream>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityTypes.h"
#include "sample/tube/SampleTubeLabels.h"

void CSampleTubeSystemData::Reset()
{
    // The default comes from a freshly built quantity, and since the constructor calls Reset, this
    // value replaces the member initialisers.
    const double v = DSampleTubeVolume().GetValue();
    ambientBaseVolume = v;
    ambientVolumes = {v, v, v};
    analysisVolumes = {v, v, v};
    ambientCorrectionVolumes = {v, v, v};
    analysisCorrectionVolumes = {v, v, v};
}

bool CSampleTubeSystemData::operator==(const CSampleTubeSystemData& other) const
{
    // The comparison is exact, without tolerance, so a NaN in either object makes them unequal.
    return ambientBaseVolume == other.ambientBaseVolume && ambientVolumes == other.ambientVolumes &&
           analysisVolumes == other.analysisVolumes && ambientCorrectionVolumes == other.ambientCorrectionVolumes &&
           analysisCorrectionVolumes == other.analysisCorrectionVolumes;
}

bool CSampleTubeSystemData::ReadValues(std::istream& in, std::uint8_t version)
{
    // Values are gathered in a copy, so a stream that ends early leaves this object as it was.
    CSampleTubeSystemData read = *this;
    if (!ReadLE(in, read.ambientBaseVolume))
        return false;
    for (unsigned i = 0; i < kStemSizes; ++i) {
        if (!ReadLE(in, read.ambientVolumes[i]))
            return false;
        // Versions below 2 consume no bytes here: their body is 1 + 3 * 3 = 10 doubles, 80 bytes,
        // against 13 doubles, 104 bytes, in version 2.
        if (version < 2)
            read.analysisVolumes[i] = 0.0;
        else if (!ReadLE(in, read.analysisVolumes[i]))
            return false;
        if (!ReadLE(in, read.ambientCorrectionVolumes[i]) || !ReadLE(in, read.analysisCorrectionVolumes[i]))
            return false;
    }
    // Assigning the tables one by one leaves the base-class part of this object alone.
    ambientBaseVolume = read.ambientBaseVolume;
    ambientVolumes = read.ambientVolumes;
    analysisVolumes = read.analysisVolumes;
    ambientCorrectionVolumes = read.ambientCorrectionVolumes;
    analysisCorrectionVolumes = read.analysisCorrectionVolumes;
    return true;
}

std::uint16_t CSampleTubeSystemData::ReadBody(std::istream& in)
{
    return ReadValues(in, GetVersionMember()) ? StreamOk(in) : 0;
}

std::uint16_t CSampleTubeSystemData::WriteBody(std::ostream& out) const
{
    WriteLE(out, ambientBaseVolume);
    for (unsigned i = 0; i < kStemSizes; ++i) {
        WriteLE(out, ambientVolumes[i]);
        WriteLE(out, analysisVolumes[i]);
        WriteLE(out, ambientCorrectionVolumes[i]);
        WriteLE(out, analysisCorrectionVolumes[i]);
    }
    // Single writes go unchecked because a failed stream stays failed, so one test at the end
    // covers them.
    return StreamOk(out);
}

void CSampleTubeSystemData::RegisterType()
{
    using namespace NSampleTubeLabels;
    const CSampleTubeSystemData data;
    // The array is taken by reference because the offset must be measured to the member inside
    // data, not to a temporary copy.
    const auto volumes = [&data](const std::array<double, kStemSizes>& member, unsigned label) {
        return NMeta::MemberArray<double, kStemSizes>(MemberOffset(data, member), NMeta::TextOfId(label),
                                                      NMeta::MemberReal(0, {}));
    };
    RegisterTypeDescription<CSampleTubeSystemData>(
        NMeta::TextOfId(kSystemDataClass),
        {NMeta::MemberReal(MemberOffset(data, data.ambientBaseVolume), NMeta::TextOfId(kAmbientBaseVolume)),
         volumes(data.ambientVolumes, kAmbientVolumes), volumes(data.analysisVolumes, kAnalysisVolumes),
         volumes(data.ambientCorrectionVolumes, kAmbientCorrectionVolumes),
         volumes(data.analysisCorrectionVolumes, kAnalysisCorrectionVolumes)});
}
