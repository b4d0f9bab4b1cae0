#pragma once
// Menu commands and accelerators by numeric command id, as WM_COMMAND brings them: every
// command action of the attached menus (also those added later) and every accelerator
// reaches one handler, after the control with the focus committed its pending edit. Each
// popup about to be shown is announced first, so the handler can gray and check its items;
// an accelerator whose menu item is grayed after that announcement does nothing, as on
// Windows.

#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QKeySequence;
class QMenu;
class QWidget;

namespace platform {

// Where a command came from: the high word of WM_COMMAND's first parameter.
enum class CommandSource { Menu = 0, Accelerator = 1 };

class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
    // Returns whether the command was handled.
    virtual bool OnCommand(unsigned commandId, CommandSource source) = 0;
    // A popup of an attached menu is about to be shown (WM_INITMENUPOPUP).
    virtual void OnMenuAboutToShow(QMenu* popup) {}
};

class CommandRouter : public QObject {
public:
    explicit CommandRouter(ICommandHandler* handler, QObject* parent = nullptr);
    ~CommandRouter() override;

    void SetHandler(ICommandHandler* handler) { m_handler = handler; }

    // Routes the commands of a menu bar or menu and of its submenus, present and future.
    void AttachMenu(QWidget* menu);
    // An accelerator of the window (active while the window is the active one).
    void AddAccelerator(QWidget* window, const QKeySequence& keys, unsigned commandId);
    void RemoveAccelerators();

    // Runs a command: the focused control commits, then the handler runs it. Returns the
    // handler's answer (false without a handler or for command id 0).
    bool Execute(unsigned commandId, CommandSource source = CommandSource::Menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchMenu(QWidget* menu);
    void RouteAction(QAction* action);
    void RunAccelerator(unsigned commandId);

    ICommandHandler* m_handler;
    std::vector<QPointer<QWidget>> m_menus;
    std::vector<QPointer<QObject>> m_accelerators;
};

}  // namespace platform
