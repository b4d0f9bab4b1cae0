#pragma once
// CWizConfMon: the controller of one configure-and-monitor job: it owns the job's kind,
// its wizard and its window's command in the unit's block of command ids. A job that was
// running when the program stopped opens its window again at once.

#include <memory>

#include "operation/gui/controllers/InstrumentControllerBase.h"

class CWizConfMonType;
class CWizConfMonWizard;

class CWizConfMon : public CInstrumentControllerBase {
public:
    // The answer of a kind that is not installed.
    static constexpr unsigned kNotInstalledId = 30083;

    CWizConfMon(std::shared_ptr<CInstConfigBase> config, std::shared_ptr<CWizConfMonType> type);
    ~CWizConfMon() override;

    // The command is grayed while the job is idle and not available.
    void OnUpdateCommand(int id) override;
    // A kind that is not installed says so; otherwise the base's warning.
    void OnUnavailableCommand(int id) override;
    void CreateFrame() override;

    CWizConfMonWizard* GetConfMonWizard() const;
    CWizConfMonType& GetType() const { return *m_type; }

private:
    std::shared_ptr<CInstConfigBase> m_config;
    std::shared_ptr<CWizConfMonType> m_type;
};
