/*
 * Extends the base sample information with a user-parameter list and keeps both in one stored
 * body. Reading and writing run the base part first, then a flag byte and the list. Records before
 * version 18 need a further step in ReadBody, which settles the mass type and the tare and gross
 * masses.
 */
#include "sample/info/GasAdsSmpInfo.h"

#include <istream>
#include <ostream>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"
#include "core/io/BinaryIO.h"
#include "sample/info/SmpInfoEditorHook.h"
#include "sample/log/SampleLog.h"

CGasAdsSmpInfo::CGasAdsSmpInfo(CCoordSubset* parent) : CSampleInformationBase(parent)
{
    // The base constructor sets only its own part, so the list gets its defaults here.
    m_userParameters.SetDefaults();
}

CGasAdsSmpInfo::CGasAdsSmpInfo(Hub* hub) : CSampleInformationBase(hub)
{
    m_userParameters.SetDefaults();
}

CGasAdsSmpInfo::~CGasAdsSmpInfo() = default;

int CGasAdsSmpInfo::OpenEditor(CWnd* parent)
{
    const SmpInfoEditorOpener& opener = GetSmpInfoEditorOpener();
    return opener && opener(*this, parent) ? 1 : 0;
}

void CGasAdsSmpInfo::SetDefaults()
{
    CSampleInformationBase::SetDefaults();
    m_userParameters.SetDefaults();
}

std::size_t CGasAdsSmpInfo::GetStoredSize() const
{
    return CSampleInformationBase::GetStoredSize() + 1 + m_userParameters.GetStoredSize();
}

std::uint16_t CGasAdsSmpInfo::ReadBody(std::istream& in)
{
    if (!CSampleInformationBase::ReadBody(in))
        return 0;
    const std::uint8_t v = GetVersionMember();
    // Records before version 13 have no flag byte; 1 lies below kMassBlockFlag, so no mass block
    // is expected in them.
    std::uint8_t massBlockFlag = 1;
    if (v >= 13) {
        if (!ReadLE(in, massBlockFlag) || !m_userParameters.Read(in)) {
            // The list may refuse without failing the stream, and the base Read puts the old
            // values back only when the stream has failed.
            in.setstate(std::ios::failbit);
            return 0;
        }
    } else {
        m_userParameters.SetDefaults();
    }
    if (v < 18) {
        m_mass.m_massType = CSampleMass::eEntered;
        if (massBlockFlag >= kMassBlockFlag) {
            std::uint16_t ignored = 0;
            double sample = 0;
            double tare = 0;
            double gross = 0;
            // The four values are read before the masses are assigned. The sample mass found here
            // replaces the one the base part read at the start of the body.
            if (!ReadLE(in, ignored) || !ReadLE(in, sample) || !ReadLE(in, tare) || !ReadLE(in, gross))
                return 0;
            m_mass.m_sampleMass.SetRawValue(sample);
            m_mass.m_tareMass.SetRawValue(tare);
            m_mass.m_grossMass.SetRawValue(gross);
        } else {
            m_mass.m_tareMass = DSampleMass();
            m_mass.m_grossMass = DSampleMass();
        }
    }
    return StreamOk(in);
}

std::uint16_t CGasAdsSmpInfo::WriteBody(std::ostream& out) const
{
    if (!CSampleInformationBase::WriteBody(out))
        return 0;
    WriteLE(out, kMassBlockFlag);
    if (!m_userParameters.Write(out))
        return 0;
    return StreamOk(out);
}

void CGasAdsSmpInfo::RegisterType()
{
    constexpr unsigned int kClassName = 3435;
    constexpr unsigned int kUserParametersName = 8652;
    // A temporary section without a hub, used to measure the member offset.
    const CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    RegisterTypeDescription<CGasAdsSmpInfo>(
        NMeta::TextOfId(kClassName),
        {NMeta::MemberBasePart<CGasAdsSmpInfo, CSampleInformationBase>(NMeta::FixedName(CStr())),
         NMeta::MemberTable<CUserParameterList>(MemberOffset(info, info.m_userParameters),
                                                NMeta::TextOfId(kUserParametersName),
                                                NMeta::MemberRecord<CUserParameter>(0, {}))});
}
