#pragma once
// Driving a modal window from a GUI test: the code under test runs the window's modal loop,
// and the test's steps run inside that loop once the window is up.
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>

class QTimer;
class QWidget;

namespace testgui {

// Runs the steps once, on the first modal window that comes up while this object lives
// (not the one that was already modal when it was made, so steps can answer a window that
// opens over another). The window is made the active one first, so that focus and keys
// reach it. The steps are to close it: a window they leave open (a failed assertion) fails
// the test and is closed after a while, so that the test ends instead of hanging.
class ModalSteps {
public:
    enum class IfNoneCame { Fail, Pass };

    explicit ModalSteps(std::function<void(QWidget* modal)> steps, IfNoneCame ifNoneCame = IfNoneCame::Fail);
    ~ModalSteps();
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

private:
    void RunOnNewModal();
    void CloseLeftOpen();

    std::function<void(QWidget*)> m_steps;
    IfNoneCame m_ifNoneCame;
    QPointer<QWidget> m_outer;
    QPointer<QWidget> m_window;
    std::unique_ptr<QTimer> m_poll;
    std::unique_ptr<QTimer> m_leftOpen;
    bool m_ran = false;
};

// Runs run(), which shows a modal window and returns once it has closed, with the steps run
// on that window; returns what run() returned. No modal window fails the test.
template <class Run>
auto RunWhileModal(Run&& run, std::function<void(QWidget* modal)> steps)
{
    ModalSteps modal(std::move(steps));
    return std::forward<Run>(run)();
}

}  // namespace testgui
