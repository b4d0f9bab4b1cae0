#pragma once
// CInstLogConfig: the configuration of one unit's event log -- the unit's
// configuration, the log's data store and its view factories. Every configuration
// registers the six category descriptors in the process-wide descriptor tables.

#include <map>
#include <memory>

#include "logs/eventlog/InstLogInterfaces.h"

class CInstLogFile;

class CInstLogConfig : public NInstLog::CConfig {
public:
    explicit CInstLogConfig(std::shared_ptr<NInstLog::CUnitConfig> unit);
    ~CInstLogConfig() override;

    std::weak_ptr<NInstLog::CViewFactory> GetViewFactory(int viewId) const override;
    std::weak_ptr<NInstLog::CData> GetData() const override;
    std::pair<int, int> FindEventKey(int id) const override;
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>& descs) const override;
    std::shared_ptr<NInstLog::CUnitConfig> GetInstrumentConfig() const override;
    NInstLog::EventDescPtr GetEventDesc(int category, int code) const override;

    static void RegisterEventDesc(const NInstLog::SEventDesc& desc);

    void SetData(std::shared_ptr<NInstLog::CData> data);
    // The view side enters its factories (view 0 is the unit's log view).
    void SetViewFactory(int viewId, std::shared_ptr<NInstLog::CViewFactory> factory);

    // Caption string of category c's descriptor: CategoryCaptionBase + c.
    static constexpr int CategoryCaptionBase = 2820;

private:
    std::shared_ptr<NInstLog::CUnitConfig> m_unit;
    std::shared_ptr<NInstLog::CData> m_data;
    std::map<int, std::shared_ptr<NInstLog::CViewFactory>> m_viewFactories;
};
