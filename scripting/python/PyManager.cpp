#include "scripting/python/PyManager.h"

#include "scripting/python/PyInterpreter.h"
#include "scripting/python/PyScriptBase.h"
#include "scripting/thread/PyMutex.h"
#include "scripting/thread/PySemaphore.h"

#include <Python.h>

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

struct CPyManager::SPyJobQueue {
    CPyMutex mutex;
    CPySemaphore jobs{0, 2147483647L};
    std::deque<std::shared_ptr<CPyScriptBase>> pending;
    std::shared_ptr<CPyScriptBase> current;
    // The worker's interpreter thread while a job runs there, so a stop request can
    // aim at it; null between jobs.
    unsigned long runningThread = 0;
    // A stop request reached the running job.
    bool interrupted = false;
    // The current job has begun to run (it may have ended since).
    bool currentStarted = false;
    // Jobs asked to stop while they waited (in the queue, or for the interpreter to
    // start): each is interrupted as it starts.
    std::vector<std::shared_ptr<CPyScriptBase>> stopBeforeStart;
    std::shared_ptr<CPyScriptBase> abandoned;
};

CPyManager& CPyManager::Instance() {
    static CPyManager* manager = [] {
        auto* made = new CPyManager();
        made->Start(2, 0);
        return made;
    }();
    return *manager;
}

CPyManager::CPyManager() : m_queue(std::make_unique<SPyJobQueue>()) {}

CPyManager::~CPyManager() = default;

bool CPyManager::PostJob(const std::shared_ptr<CPyScriptBase>& job) {
    {
        CPyLock lock(m_queue->mutex);
        if (m_queue->abandoned)
            return false;
        m_queue->pending.push_back(job);
    }
    m_queue->jobs.Signal();
    return true;
}

void CPyManager::Abandon(const std::shared_ptr<CPyScriptBase>& job) {
    CPyLock lock(m_queue->mutex);
    if (m_queue->current != job)
        return;
    job->MarkAbandoned();
    m_queue->abandoned = job;
}

bool CPyManager::IsHeldByAbandonedJob() const {
    CPyLock lock(m_queue->mutex);
    return m_queue->abandoned != nullptr;
}

void CPyManager::RequestStop(const std::shared_ptr<CPyScriptBase>& job) {
    {
        CPyLock lock(m_queue->mutex);
        const bool waiting = (m_queue->current == job && !m_queue->currentStarted) ||
                             std::find(m_queue->pending.begin(), m_queue->pending.end(), job) != m_queue->pending.end();
        if (waiting)
            m_queue->stopBeforeStart.push_back(job);
        if (m_queue->current != job || !m_queue->runningThread)
            return;
    }
    // The helper waits for the interpreter lock, which a long library call may hold for
    // long; the caller must not wait with it.
    std::thread([this, job] { RaiseInterrupt(job); }).detach();
}

void CPyManager::RaiseInterrupt(const std::shared_ptr<CPyScriptBase>& job) {
    const PyGILState_STATE state = PyGILState_Ensure();
    {
        // Checked again under the interpreter lock: the worker clears the running thread
        // while it holds that lock, so the exception can only reach this job.
        CPyLock lock(m_queue->mutex);
        if (m_queue->current == job && m_queue->runningThread) {
            PyThreadState_SetAsyncExc(m_queue->runningThread, PyExc_KeyboardInterrupt);
            m_queue->interrupted = true;
        }
    }
    PyGILState_Release(state);
}

namespace {

// The interrupt may have cut an import half way; what the job imported is dropped, so
// the next import of it starts afresh rather than from a half-made module.
void ForgetModulesImportedSince(PyObject* modulesBefore) {
    if (!modulesBefore)
        return;
    PyObject* modules = PyImport_GetModuleDict();
    PyObject* names = PyDict_Keys(modules);
    if (!names)
        return;
    for (Py_ssize_t i = 0; i < PyList_GET_SIZE(names); ++i) {
        PyObject* name = PyList_GET_ITEM(names, i);
        if (!PyDict_Contains(modulesBefore, name))
            PyDict_DelItem(modules, name);
    }
    Py_DECREF(names);
}

}  // namespace

std::int32_t CPyManager::Run() {
    const bool ready = StartInterpreter();
    const unsigned long workerThread = ready ? PyThread_get_thread_ident() : 0;
    PyThreadState* saved = ready ? PyEval_SaveThread() : nullptr;
    for (;;) {
        m_queue->jobs.Wait();
        std::shared_ptr<CPyScriptBase> job;
        {
            CPyLock lock(m_queue->mutex);
            job = m_queue->current = m_queue->pending.front();
            m_queue->pending.pop_front();
            m_queue->currentStarted = false;
        }
        bool result = false;
        if (ready) {
            PyEval_RestoreThread(saved);
            PyErr_Clear();
            PyObject* modulesBefore = PyDict_Copy(PyImport_GetModuleDict());
            {
                CPyLock lock(m_queue->mutex);
                m_queue->runningThread = workerThread;
                m_queue->currentStarted = true;
                auto& asked = m_queue->stopBeforeStart;
                const auto stop = std::find(asked.begin(), asked.end(), job);
                m_queue->interrupted = stop != asked.end();
                if (m_queue->interrupted) {
                    asked.erase(stop);
                    // Raised at the job's first instruction.
                    PyThreadState_SetAsyncExc(workerThread, PyExc_KeyboardInterrupt);
                }
            }
            try {
                result = job->Run();
            } catch (...) {
                result = false;
            }
            bool interrupted = false;
            {
                CPyLock lock(m_queue->mutex);
                m_queue->runningThread = 0;
                interrupted = m_queue->interrupted;
            }
            // A stop request that arrived as the job ended must not reach the next job.
            PyThreadState_SetAsyncExc(workerThread, nullptr);
            PyErr_Clear();
            if (interrupted)
                ForgetModulesImportedSince(modulesBefore);
            Py_XDECREF(modulesBefore);
            PyErr_Clear();
            saved = PyEval_SaveThread();
        }
        {
            CPyLock lock(m_queue->mutex);
            if (result)
                job->OnSuccess();
            else
                job->OnFailure();
            m_queue->current.reset();
            // Asked to stop while the interpreter could not start: nothing is left to stop.
            std::erase(m_queue->stopBeforeStart, job);
            if (m_queue->abandoned == job)
                m_queue->abandoned.reset();
        }
        job.reset();
    }
    return 0;
}
