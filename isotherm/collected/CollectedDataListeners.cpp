// CGasAdsCollectedData: the listeners told after every change, and the suspension
// that lets the analysis store a whole status record before they hear of it.
#include "isotherm/collected/GasAdsCollectedData.h"

void CGasAdsCollectedData::AddListener(ICollectedDataListener* listener)
{
    if (!listener)
        return;
    for (ICollectedDataListener*& slot : m_listeners) {
        if (!slot) {
            slot = listener;
            return;
        }
    }
}

void CGasAdsCollectedData::RemoveListener(ICollectedDataListener* listener)
{
    if (!listener)
        return;
    for (ICollectedDataListener*& slot : m_listeners) {
        if (slot == listener) {
            slot = nullptr;
            return;
        }
    }
}

int CGasAdsCollectedData::NotifyListeners()
{
    if (m_suspendCount > 0)
        return 0;
    int answer = 0;
    // A listener may remove itself (or another) while it is told.
    for (ICollectedDataListener* const& slot : m_listeners) {
        if (ICollectedDataListener* listener = slot)
            answer = listener->OnCollectedDataChanged(*this);
    }
    return answer;
}

void CGasAdsCollectedData::SuspendNotify()
{
    if (m_suspendCount < UINT16_MAX)
        ++m_suspendCount;
}

int CGasAdsCollectedData::ResumeNotify()
{
    if (m_suspendCount == 0)
        return 0;
    --m_suspendCount;
    return NotifyListeners();
}
