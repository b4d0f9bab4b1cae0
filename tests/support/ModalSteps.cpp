#include "tests/support/ModalSteps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest/QTest>

namespace testgui {
namespace {

constexpr int kPollMs = 5;
// Only a test that has gone wrong waits this long, so it is generous.
constexpr int kLimitMs = 10000;

}  // namespace

ModalSteps::ModalSteps(std::function<void(QWidget*)> steps, IfNoneCame ifNoneCame)
    : m_steps(std::move(steps)),
      m_ifNoneCame(ifNoneCame),
      m_outer(QApplication::activeModalWidget()),
      m_poll(std::make_unique<QTimer>()),
      m_leftOpen(std::make_unique<QTimer>())
{
    QObject::connect(m_poll.get(), &QTimer::timeout, [this] { RunOnNewModal(); });
    m_leftOpen->setSingleShot(true);
    QObject::connect(m_leftOpen.get(), &QTimer::timeout, [this] { CloseLeftOpen(); });
    m_poll->start(kPollMs);
}

ModalSteps::~ModalSteps()
{
    m_poll->stop();
    m_leftOpen->stop();
    if (!m_ran && m_ifNoneCame == IfNoneCame::Fail)
        ADD_FAILURE() << "no modal window came up for the test's steps";
}

void ModalSteps::RunOnNewModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_outer)
        return;
    m_poll->stop();
    m_ran = true;
    m_window = modal;
    // Focus and keys reach the active window only.
    QApplication::setActiveWindow(modal);
    modal->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(modal, kLimitMs)) << "the modal window did not become active";
    if (!m_window) {
        ADD_FAILURE() << "the modal window closed before the test's steps ran";
        return;
    }
    m_steps(modal);
    if (m_window && m_window->isVisible())
        m_leftOpen->start(kLimitMs);
}

void ModalSteps::CloseLeftOpen()
{
    ADD_FAILURE() << "the test's steps left the modal window open";
    // Windows the steps opened over it close first.
    for (int i = 0; i < 5 && m_window && m_window->isVisible(); ++i) {
        QWidget* top = QApplication::activeModalWidget();
        if (!top)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->done(QDialog::Rejected);
        else
            top->close();
    }
}

}  // namespace testgui
