#pragma once
// The observer pair of the report model. A subject (a report or an item) derives from
// CLinkBase<Subject>; the windows that show it derive from CLinkView<Subject>, attach to
// it and receive a small hint code for every change. While updates are held
// (BeginUpdate .. EndUpdate) hints are queued, each at most once, and delivered when the
// last hold ends. Views never own their subject; a subject never owns its views.
//
// A view may detach (or be deleted) while it is being told: views are told from a
// snapshot, and a view that left meanwhile is skipped.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Hint codes of report changes.
enum EReportHint : std::uint32_t {
    kHintAll = 0,        // everything (a report's item list); also empties the queue
    kHintMoved = 1,
    kHintResized = 2,
    kHintRect = 3,
    kHintLinks = 4,
    kHintGraph = 5,      // every hint of a graph item reaches its views as this
    kHintText = 6,
    kHintFont = 7,
    kHintAlignment = 8,
    kHintStyle = 9,      // text style bits
    kHintContents = 10,  // curves, table cells
};

template <class Subject>
class CLinkBase;

template <class Subject>
class CLinkView {
public:
    CLinkView() = default;
    CLinkView(const CLinkView&) = delete;
    CLinkView& operator=(const CLinkView&) = delete;
    // Leaves the subject, so that it never tells a deleted view.
    virtual ~CLinkView()
    {
        if (m_subject != nullptr)
            static_cast<CLinkBase<Subject>*>(m_subject)->DropView(this);
    }

    // Detaches from the previous subject and attaches to this one (null: none).
    virtual void Attach(Subject* subject)
    {
        Detach();
        if (subject != nullptr)
            static_cast<CLinkBase<Subject>*>(subject)->AddView(this);
    }
    virtual void Detach()
    {
        if (m_subject != nullptr)
            static_cast<CLinkBase<Subject>*>(m_subject)->RemoveView(this);
    }
    // Told of a change of the subject.
    virtual void OnUpdate(std::uint32_t hint) = 0;

    Subject* GetSubject() const { return m_subject; }

private:
    friend class CLinkBase<Subject>;
    Subject* m_subject = nullptr;
};

template <class Subject>
class CLinkBase {
public:
    using View = CLinkView<Subject>;

    CLinkBase() = default;
    CLinkBase(const CLinkBase&) = delete;
    CLinkBase& operator=(const CLinkBase&) = delete;
    // The views' subject pointers are cleared before the subject goes.
    virtual ~CLinkBase() { RemoveView(nullptr); }

    // Appends the view (a view may be attached more than once) and points it here.
    virtual void AddView(View* view)
    {
        if (view == nullptr)
            return;
        m_views.push_back(view);
        view->m_subject = static_cast<Subject*>(this);
    }

    // With a view: detaches its first node; its subject pointer is cleared once no node
    // holds it any more. With null: detaches every view.
    virtual void RemoveView(View* view)
    {
        if (view == nullptr) {
            std::vector<View*> views;
            views.swap(m_views);
            for (View* v : views)
                v->m_subject = nullptr;
            return;
        }
        auto it = std::find(m_views.begin(), m_views.end(), view);
        if (it == m_views.end())
            return;
        m_views.erase(it);
        if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
            view->m_subject = nullptr;
    }

    virtual View* GetView(std::size_t index) const { return index < m_views.size() ? m_views[index] : nullptr; }
    virtual std::size_t ViewCount() const { return m_views.size(); }

    // Tells one view; a graph item overrides this to pass every hint on as kHintGraph.
    virtual void NotifyView(View* view, std::uint32_t hint) { view->OnUpdate(hint); }

    // Tells every attached view of a change, or queues the hint while updates are held.
    void NotifyViews(std::uint32_t hint)
    {
        if (m_holdCount == 0 && !m_views.empty()) {
            TellViews(hint);
            m_queued.erase(std::remove(m_queued.begin(), m_queued.end(), hint), m_queued.end());
            return;
        }
        if (m_views.empty())
            return;
        if (hint == kHintAll)
            m_queued.clear();
        if (std::find(m_queued.begin(), m_queued.end(), std::uint32_t{kHintAll}) != m_queued.end())
            return;  // a full refresh is already due
        if (std::find(m_queued.begin(), m_queued.end(), hint) == m_queued.end())
            m_queued.push_back(hint);
    }

    void BeginUpdate() { ++m_holdCount; }

    // Ends one hold; when the last ends, each queued hint is delivered once, in order.
    void EndUpdate()
    {
        if (m_holdCount == 0)
            return;
        if (--m_holdCount > 0)
            return;
        std::vector<std::uint32_t> queued;
        queued.swap(m_queued);
        for (std::uint32_t hint : queued)
            if (m_holdCount == 0 && !m_views.empty())
                TellViews(hint);
    }

    int GetHoldCount() const { return m_holdCount; }
    const std::vector<std::uint32_t>& GetQueuedHints() const { return m_queued; }

private:
    friend class CLinkView<Subject>;

    void TellViews(std::uint32_t hint)
    {
        const std::vector<View*> snapshot = m_views;
        for (View* view : snapshot)
            if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
                NotifyView(view, hint);
    }

    // A view going away leaves every node that holds it.
    void DropView(View* view)
    {
        m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
        view->m_subject = nullptr;
    }

    std::vector<View*> m_views;
    std::vector<std::uint32_t> m_queued;
    int m_holdCount = 0;
};
