#pragma once
// CInstConfigData: an object that keeps data of one unit and takes part in the unit's
// configuration dialog (the gas inlet names, the calibration data, the start-up). It
// keeps the configuration alive; Attach enters it in the configuration's holder list
// and the destructor leaves it. CInstConfigNotify: an observer of the unit's state
// value, attached for its whole life.

#include <memory>

class CInstConfigBase;
class CMessageFormDlg;

class CInstConfigData {
public:
    explicit CInstConfigData(std::shared_ptr<CInstConfigBase> config);
    virtual ~CInstConfigData();
    CInstConfigData(const CInstConfigData&) = delete;
    CInstConfigData& operator=(const CInstConfigData&) = delete;

    void Attach();

    virtual void AddToConfigDialog(CMessageFormDlg* dialog);
    virtual void CancelConfigDialog();
    virtual void ApplyConfigDialog();
    // The unit's busy state after a change of it (or of the manual-control flag).
    virtual void OnConfigBusy(bool busy);

    CInstConfigBase& GetConfig() const { return *m_config; }

private:
    std::shared_ptr<CInstConfigBase> m_config;
    bool m_attached = false;
};

class CInstConfigNotify {
public:
    explicit CInstConfigNotify(std::shared_ptr<CInstConfigBase> config);
    virtual ~CInstConfigNotify();
    CInstConfigNotify(const CInstConfigNotify&) = delete;
    CInstConfigNotify& operator=(const CInstConfigNotify&) = delete;

    virtual void OnConfigState(short state);

    CInstConfigBase& GetConfig() const { return *m_config; }

private:
    std::shared_ptr<CInstConfigBase> m_config;
};
