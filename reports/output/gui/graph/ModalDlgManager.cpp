#include "reports/output/gui/graph/ModalDlgManager.h"

#include <QDialog>
#include <QWidget>

CModalDlgManager::CModalDlgManager(QWidget* owner) : m_owner(owner) {}

CModalDlgManager::~CModalDlgManager()
{
    if (m_run)
        m_run->destroyed = true;
    if (m_dialog)
        m_dialog->done(kResultDestroyed);
}

int CModalDlgManager::RunModalDialog(QDialog& dialog)
{
    // The run's state outlives the manager, so the end of the run can tell it is gone.
    const std::shared_ptr<SRun> run = std::make_shared<SRun>();
    m_run = run;
    m_dialog = &dialog;
    const int result = dialog.exec();
    if (run->destroyed)
        return kResultDestroyed;
    m_dialog = nullptr;
    m_run.reset();
    return result;
}
