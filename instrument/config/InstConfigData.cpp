#include "instrument/config/InstConfigData.h"

#include <utility>

#include "instrument/config/InstConfigBase.h"

CInstConfigData::CInstConfigData(std::shared_ptr<CInstConfigBase> config) : m_config(std::move(config)) {}

CInstConfigData::~CInstConfigData()
{
    if (m_attached && m_config)
        m_config->RemoveHolder(this);
}

void CInstConfigData::Attach()
{
    if (!m_config)
        return;
    m_attached = true;
    m_config->AddHolder(this);
}

void CInstConfigData::AddToConfigDialog(CMessageFormDlg*) {}
void CInstConfigData::CancelConfigDialog() {}
void CInstConfigData::ApplyConfigDialog() {}
void CInstConfigData::OnConfigBusy(bool) {}

CInstConfigNotify::CInstConfigNotify(std::shared_ptr<CInstConfigBase> config) : m_config(std::move(config))
{
    if (m_config)
        m_config->AddNotify(this);
}

CInstConfigNotify::~CInstConfigNotify()
{
    if (m_config)
        m_config->RemoveNotify(this);
}

void CInstConfigNotify::OnConfigState(short) {}
