/*
 * Drives a stepwise computation through its states: Start once, Solve until it returns false, then
 * Finish.
 */
#include "calc/numeric/NumLongFunction.h"

void CNumLongFunction::Run()
{
    while (m_state != Finished) {
        if (m_state == NotStarted) {
            Start();
            m_state = Running;
        } else if (!Solve()) {
            m_state = Finished;
            Finish();
        }
    }
}

void CNumLongFunction::Reset()
{
    if (m_state == Running)
        Finish();
    m_state = NotStarted;
}
