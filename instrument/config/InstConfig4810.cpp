#include "instrument/config/InstConfig4810.h"

#include <algorithm>
#include <utility>

#include "core/options/OptionFlags.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

// The hardware-option names of the analyser's script step groups: condition index and
// string id, entered in this order.
constexpr struct {
    int index;
    int stringId;
} kConditionNames[] = {{0, 30135}, {1, 30136}, {2, 30137}, {6, 30141},
                       {3, 30138}, {4, 30139}, {5, 30140}, {7, 30142}};

template <std::size_t N>
bool AttachObserver(std::array<CPortNotify*, N>& slots, CPortNotify* observer)
{
    const auto free = std::find(slots.begin(), slots.end(), nullptr);
    if (free == slots.end())
        return false;
    *free = observer;
    return true;
}

template <std::size_t N>
void DetachFirst(std::array<CPortNotify*, N>& slots, CPortNotify* observer)
{
    const auto held = std::find(slots.begin(), slots.end(), observer);
    if (held != slots.end())
        *held = nullptr;
}

// Sets a port's mark and tells the observers in slot order; an index outside the ports
// changes nothing (false).
template <std::size_t P, std::size_t N>
bool MarkPort(std::array<bool, P>& marks, const std::array<CPortNotify*, N>& observers, int index, bool inUse)
{
    if (index < 0 || index >= static_cast<int>(P))
        return false;
    marks[static_cast<std::size_t>(index)] = inUse;
    for (CPortNotify* observer : observers) {
        if (observer)
            observer->OnPortChanged(index);
    }
    return true;
}

}  // namespace

CInstConfig4810::CInstConfig4810(std::uint16_t unit)
    : CInstConfigBase(unit, CStr(), u"Unit %d", 0), m_numPorts(IsOptionSet(kPortCountOption) ? 2 : 6)
{
    RegisterConditionNames();
}

CInstConfig4810::~CInstConfig4810() = default;

void CInstConfig4810::RegisterConditionNames()
{
    SInstrumentFileNames& names = GetInstrumentFileNames(kAnalyserKind);
    for (const auto& entry : kConditionNames)
        names.AddStepCaption(entry.index, entry.stringId);
}

void CInstConfig4810::FillConditions()
{
    SetCondition(0, m_numPorts >= 2);
    SetCondition(1, m_numPorts >= 4);
    SetCondition(2, m_numPorts >= 6);
    SetCondition(6, m_hasDegasPorts);
    SetCondition(3, m_hasOptionA);
    SetCondition(4, m_has10Torr);
    SetCondition(5, m_has1Torr);
    SetCondition(7, m_has100mT);
}

bool CInstConfig4810::IsBusy() const
{
    return AnyDegasPortInUse() || m_degasCalBusy || m_wizardBusy[0] || m_wizardBusy[1] || m_wizardBusy[2] ||
           AnyAnalysisPortInUse() || m_analysisCalBusy;
}

void CInstConfig4810::SetBusy()
{
    m_analysisCalBusy = true;
    m_degasCalBusy = true;
    TellHoldersBusy();
}

void CInstConfig4810::ClearBusy()
{
    m_analysisCalBusy = false;
    m_degasCalBusy = false;
    TellHoldersBusy();
}

int CInstConfig4810::GetPressureRangeCode() const
{
    if (m_has1Torr || m_has100mT || m_hasOptionA)
        return 9;
    return m_has10Torr ? 10 : 8;
}

void CInstConfig4810::SetNumPorts(std::uint8_t count)
{
    m_numPorts = IsOptionSet(kPortCountOption) ? count : 6;
}

bool CInstConfig4810::IsCalibrationValid() const
{
    return m_calibrationValid || IsDemo();
}

void CInstConfig4810::SetInletName(std::uint16_t index, const CStr& name)
{
    if (index < kInletCount)
        m_inletNames[index] = name;
}

CStr CInstConfig4810::GetInletName(std::uint16_t index) const
{
    return index < kInletCount ? m_inletNames[index] : CStr();
}

std::uint16_t CInstConfig4810::FindInletName(const CStr& name) const
{
    for (std::uint16_t i = 0; i < kInletCount; ++i) {
        if (m_inletNames[i].CompareNoCase(name) == 0)
            return i;
    }
    return 0;
}

bool CInstConfig4810::HasInletName(const CStr& name) const
{
    if (name.IsEmpty())
        return false;
    return std::any_of(m_inletNames.begin(), m_inletNames.end(),
                       [&](const CStr& inlet) { return inlet.CompareNoCase(name) == 0; });
}

void CInstConfig4810::SetAnalysisWizardBusy(int kind)
{
    if (kind < 1 || kind > 3)
        return;
    m_wizardBusy[kind - 1] = true;
    TellHoldersBusy();
}

void CInstConfig4810::ClearAnalysisWizardBusy(int kind)
{
    if (kind < 1 || kind > 3)
        return;
    m_wizardBusy[kind - 1] = false;
    TellHoldersBusy();
}

bool CInstConfig4810::IsAnalysisWizardBusy(int kind) const
{
    return kind >= 1 && kind <= 3 && m_wizardBusy[kind - 1];
}

void CInstConfig4810::SetAnalysisCalibrationBusy()
{
    m_analysisCalBusy = true;
    TellHoldersBusy();
}

void CInstConfig4810::ClearAnalysisCalibrationBusy()
{
    m_analysisCalBusy = false;
    TellHoldersBusy();
}

void CInstConfig4810::SetDegasCalibrationBusy()
{
    m_degasCalBusy = true;
    TellHoldersBusy();
}

void CInstConfig4810::ClearDegasCalibrationBusy()
{
    m_degasCalBusy = false;
    TellHoldersBusy();
}

void CInstConfig4810::MarkAnalysisPort(int index, bool inUse)
{
    if (MarkPort(m_analysisPorts, m_analysisObservers, index, inUse))
        TellHoldersBusy();
}

void CInstConfig4810::MarkDegasPort(int index, bool inUse)
{
    if (MarkPort(m_degasPorts, m_degasObservers, index, inUse))
        TellHoldersBusy();
}

void CInstConfig4810::SetAnalysisPortInUse(int index)
{
    MarkAnalysisPort(index, true);
}

void CInstConfig4810::ClearAnalysisPortInUse(int index)
{
    MarkAnalysisPort(index, false);
}

void CInstConfig4810::SetDegasPortInUse(int index)
{
    MarkDegasPort(index, true);
}

void CInstConfig4810::ClearDegasPortInUse(int index)
{
    MarkDegasPort(index, false);
}

bool CInstConfig4810::IsAnalysisPortInUse(int index) const
{
    return index >= 0 && index < kAnalysisPortCount && m_analysisPorts[index];
}

bool CInstConfig4810::IsDegasPortInUse(int index) const
{
    return index >= 0 && index < kDegasPortCount && m_degasPorts[index];
}

bool CInstConfig4810::AnyAnalysisPortInUse() const
{
    return CountAnalysisPortsInUse() > 0;
}

bool CInstConfig4810::AnyDegasPortInUse() const
{
    return std::find(m_degasPorts.begin(), m_degasPorts.end(), true) != m_degasPorts.end();
}

int CInstConfig4810::CountAnalysisPortsInUse() const
{
    return static_cast<int>(std::count(m_analysisPorts.begin(), m_analysisPorts.end(), true));
}

bool CInstConfig4810::IsIdle() const
{
    return !m_wizardBusy[0] && !m_wizardBusy[1] && !m_wizardBusy[2] && !AnyAnalysisPortInUse() &&
           !m_analysisCalBusy;
}

bool CInstConfig4810::IsDegasIdle() const
{
    return !AnyDegasPortInUse() && !m_degasCalBusy;
}

bool CInstConfig4810::AttachAnalysisObserver(CPortNotify* observer)
{
    return AttachObserver(m_analysisObservers, observer);
}

bool CInstConfig4810::AttachDegasObserver(CPortNotify* observer)
{
    return AttachObserver(m_degasObservers, observer);
}

void CInstConfig4810::DetachAnalysisObserver(CPortNotify* observer)
{
    DetachFirst(m_analysisObservers, observer);
}

void CInstConfig4810::DetachDegasObserver(CPortNotify* observer)
{
    DetachFirst(m_degasObservers, observer);
}

CPortNotify::CPortNotify(CInstConfig4810& config) : m_config(config) {}

CPortNotify::~CPortNotify()
{
    // Every slot it still holds is freed: an observer attached twice (or detached once
    // of two) would otherwise be called after it is gone.
    std::replace(m_config.m_analysisObservers.begin(), m_config.m_analysisObservers.end(),
                 static_cast<CPortNotify*>(this), static_cast<CPortNotify*>(nullptr));
    std::replace(m_config.m_degasObservers.begin(), m_config.m_degasObservers.end(),
                 static_cast<CPortNotify*>(this), static_cast<CPortNotify*>(nullptr));
}

void CPortNotify::AttachAnalysisPorts()
{
    m_analysisAttached = 1;
    m_config.AttachAnalysisObserver(this);
}

void CPortNotify::AttachDegasPorts()
{
    m_degasAttached = 1;
    m_config.AttachDegasObserver(this);
}

void CPortNotify::DetachAnalysisPorts()
{
    m_analysisAttached = 0;
    m_config.DetachAnalysisObserver(this);
}

void CPortNotify::DetachDegasPorts()
{
    m_degasAttached = 0;
    m_config.DetachDegasObserver(this);
}
