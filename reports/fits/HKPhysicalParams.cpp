#include "reports/fits/HKPhysicalParams.h"

#include <array>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

namespace {

const std::array<CPhysParameter, 6>& FactoryAdsorbents()
{
    static const std::array<CPhysParameter, 6> entries{
        CPhysParameter(CStr(u"Aluminophosphate"), 2.6, 2.232, 1.48e15, 2.5e-24, 1.3e-29),
        CPhysParameter(CStr(u"Aluminosilicate"), 2.76, 2.369, 1.31e15, 2.5e-24, 1.3e-29),
        CPhysParameter(CStr(u"Carbon-Graphite (Ross/Olivier)"), 3.4, 2.918, 3.845e15, 1.02e-24, 1.05e-29),
        CPhysParameter(CStr(u"Carbon-Graphite (HK)"), 3.4, 2.918, 3.845e15, 1.02e-24, 1.35e-28),
        CPhysParameter(CStr(u"Zeolite"), 3.04, 2.609, 3.75e15, 8.5e-25, 1.94e-29),
        CPhysParameter(CStr(u"Other"), 3.0, 2.575, 1.5e15, 1e-24, 1e-29),
    };
    return entries;
}

const std::array<CPhysParameter, 3>& FactoryAdsorptives()
{
    static const std::array<CPhysParameter, 3> entries{
        CPhysParameter(CStr(u"N2"), 3.0, 2.574, 6.71e14, 1.76e-24, 3.6e-29),
        CPhysParameter(CStr(u"Ar"), 2.95, 2.53, 7.608e14, 1.63e-24, 3.22e-29),
        CPhysParameter(CStr(u"CO2"), 3.23, 2.77, 5.45e14, 2.7e-24, 5e-29),
    };
    return entries;
}

template <std::size_t N>
void FillWithEntries(CPhysParameterTable& table, const std::array<CPhysParameter, N>& entries)
{
    table.SetDefaults();
    for (std::size_t i = 0; i < N; ++i)
        table.GetAt(static_cast<std::uint16_t>(i)) = entries[i];
}

}  // namespace

CHKPhysicalParams::CHKPhysicalParams() = default;

CHKPhysicalParams::~CHKPhysicalParams() = default;

void CHKPhysicalParams::SetDefaults()
{
    FillWithEntries(m_adsorbents, FactoryAdsorbents());
    m_currentAdsorbent = kFactoryAdsorbent;
    FillWithEntries(m_adsorptives, FactoryAdsorptives());
    adsorptiveName = CStr(u"N2");
}

std::size_t CHKPhysicalParams::GetStoredSize() const
{
    return 3 + static_cast<std::size_t>(adsorptiveName.GetStreamSize()) + m_adsorbents.GetStoredSize() +
           m_adsorptives.GetStoredSize();
}

std::uint16_t CHKPhysicalParams::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version == 1) {
        // The adsorbents of these records are not kept: the factory ones stand.
        SetDefaults();
        SetVersionMember(version);
    }
    if (version >= 3)
        adsorptiveName.Read(in);
    else
        adsorptiveName.ReadAnsi(in, kOldNameField);
    if (in.fail())
        return 0;
    if (version >= 2) {
        if (!ReadLE(in, m_currentAdsorbent))
            return 0;
        m_adsorbents.Read(in);
    } else {
        CPhysParameter dropped;
        dropped.Read(in);
    }
    // A table that failed has reset itself; the rest is still read while the stream
    // allows.
    in.clear(in.rdstate() & ~std::ios::failbit);
    if (in.bad() || in.eof())
        return 0;
    m_adsorptives.Read(in);
    return StreamOk(in);
}

std::uint16_t CHKPhysicalParams::WriteBody(std::ostream& out) const
{
    adsorptiveName.Write(out);
    WriteLE(out, m_currentAdsorbent);
    m_adsorbents.Write(out);
    m_adsorptives.Write(out);
    return StreamOk(out);
}

const CPhysParameter& CHKPhysicalParams::GetAtOrCurrent(int index) const
{
    const int at = index < 0 ? m_currentAdsorbent : index;
    if (at < m_adsorbents.GetCount())
        return m_adsorbents.GetAt(static_cast<std::uint16_t>(at));
    return m_adsorbents.GetDefaultElement();
}

void CHKPhysicalParams::SetCurrent(int index)
{
    if (index < m_adsorbents.GetCount())
        m_currentAdsorbent = static_cast<std::uint16_t>(index);
}

const CPhysParameter& CHKPhysicalParams::GetAt(int index) const
{
    const auto at = static_cast<std::uint16_t>(index);
    if (at < m_adsorptives.GetCount())
        return m_adsorptives.GetAt(at);
    return m_adsorptives.GetDefaultElement();
}

int CHKPhysicalParams::FindIndex(const CStr& name) const
{
    for (std::uint16_t i = 0; i < m_adsorptives.GetCount(); ++i)
        if (m_adsorptives.GetAt(i).name.CompareNoCase(name) == 0)
            return i;
    return -1;
}

const CPhysParameter& CHKPhysicalParams::FindByName(const CStr& name) const
{
    const int index = FindIndex(name);
    // Not the factory "N2": a gas missing from the table must not be computed with
    // nitrogen's constants. The caller reports that the default entry was used.
    return index < 0 ? m_adsorptives.GetDefaultElement() : m_adsorptives.GetAt(static_cast<std::uint16_t>(index));
}

int CHKPhysicalParams::SetEntry(const CPhysParameter& entry)
{
    int index = FindIndex(entry.name);
    if (index < 0)
        index = FindIndex(CStr());
    if (index < 0)
        return -1;
    m_adsorptives.GetAt(static_cast<std::uint16_t>(index)) = entry;
    return index;
}

void CHKPhysicalParams::FollowAdsorptive(const CStr& name)
{
    if (FindIndex(name) < 0) {
        CPhysParameter fresh;
        fresh.name = name;
        SetEntry(fresh);
    }
    adsorptiveName = name;
}
