#pragma once
// CBaseEvtNotify<T>: an observer of documents of kind T being written. Each observer
// joins the process-wide list of its kind when it is made and leaves it when it goes;
// after a document has written itself to a file, NotifyWritten tells every observer in
// list order. An observer may come or go while the list is being told: one that left is
// skipped, one that joined is told from the next notification on.

#include <algorithm>
#include <vector>

class CFileSpec;

template <class T>
class CBaseEvtNotify {
public:
    using ObserverList = std::vector<CBaseEvtNotify*>;

    // The list of observers of kind T, made on first use.
    static ObserverList& GetObservers()
    {
        static ObserverList observers;
        return observers;
    }

    // attached: the file the document was bound to; written: the file just written (the
    // two differ while a document is saved under another name).
    static void NotifyWritten(const CFileSpec& attached, const CFileSpec& written)
    {
        const ObserverList snapshot = GetObservers();
        for (CBaseEvtNotify* observer : snapshot) {
            const ObserverList& current = GetObservers();
            if (std::find(current.begin(), current.end(), observer) != current.end())
                observer->OnSampleWritten(attached, written);
        }
    }

    CBaseEvtNotify() { GetObservers().push_back(this); }
    CBaseEvtNotify(const CBaseEvtNotify&) : CBaseEvtNotify() {}
    CBaseEvtNotify& operator=(const CBaseEvtNotify&) { return *this; }
    virtual ~CBaseEvtNotify()
    {
        ObserverList& observers = GetObservers();
        if (auto it = std::find(observers.begin(), observers.end(), this); it != observers.end())
            observers.erase(it);
    }

    virtual void OnSampleWritten(const CFileSpec& attached, const CFileSpec& written) = 0;
};
