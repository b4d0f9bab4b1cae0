#pragma once
// The lists of the report model: ordered nodes that each hold an object pointer (owned
// or not) and a key. Node addresses stay valid while the node is in its list, so callers
// may keep a node (a new data-set column, an item) and use its object directly. A list
// with unique keys deletes the older node of a key when a new one is appended.

#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>

template <class T, class Key>
class CPtrDListNode {
public:
    CPtrDListNode(T* object, Key key, bool owns) : m_object(object), m_key(std::move(key)), m_owns(owns) {}

    T* GetObject() const { return m_object; }
    const Key& GetKey() const { return m_key; }
    bool OwnsObject() const { return m_owns; }

private:
    template <class, class> friend class CPtrDList;
    T* m_object;
    Key m_key;
    bool m_owns;
};

// The column list of a model names its nodes so; they are the same kind of node.
template <class T, class Key>
using CDLinkListNode = CPtrDListNode<T, Key>;

template <class T, class Key>
class CPtrDList {
public:
    using Node = CPtrDListNode<T, Key>;
    using iterator = typename std::list<Node>::iterator;
    using const_iterator = typename std::list<Node>::const_iterator;

    explicit CPtrDList(bool uniqueKeys = false) : m_unique(uniqueKeys) {}
    ~CPtrDList() { RemoveAll(); }
    CPtrDList(const CPtrDList&) = delete;
    CPtrDList& operator=(const CPtrDList&) = delete;

    bool HasUniqueKeys() const { return m_unique; }
    std::size_t GetCount() const { return m_nodes.size(); }
    bool IsEmpty() const { return m_nodes.empty(); }

    iterator begin() { return m_nodes.begin(); }
    iterator end() { return m_nodes.end(); }
    const_iterator begin() const { return m_nodes.begin(); }
    const_iterator end() const { return m_nodes.end(); }

    // Appends the object under the key; with unique keys an older node of the same key
    // is deleted first.
    Node* Append(T* object, Key key, bool owns = true)
    {
        if (m_unique)
            if (Node* older = Find(key))
                Remove(older);
        m_nodes.emplace_back(object, std::move(key), owns);
        return &m_nodes.back();
    }

    Node* Find(const Key& key)
    {
        auto it = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const Node& n) { return n.m_key == key; });
        return it == m_nodes.end() ? nullptr : &*it;
    }
    const Node* Find(const Key& key) const { return const_cast<CPtrDList*>(this)->Find(key); }

    Node* FindObject(const T* object)
    {
        auto it = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const Node& n) { return n.m_object == object; });
        return it == m_nodes.end() ? nullptr : &*it;
    }

    // Unlinks the node and deletes its object when the node owns it; false when the node
    // is not in this list.
    bool Remove(const Node* node)
    {
        auto it = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const Node& n) { return &n == node; });
        if (it == m_nodes.end())
            return false;
        T* object = it->m_owns ? it->m_object : nullptr;
        m_nodes.erase(it);
        delete object;
        return true;
    }

    void RemoveAll()
    {
        while (!m_nodes.empty())
            Remove(&m_nodes.front());
    }

    void SetKey(Node* node, Key key) { node->m_key = std::move(key); }

    // Reorders the nodes by less; nodes that compare equal keep their order.
    template <class Less>
    void StableSort(Less less)
    {
        m_nodes.sort([&](const Node& a, const Node& b) { return less(*a.m_object, *b.m_object); });
    }

    // Exchanges the contents (not the unique-key flags) with another list.
    void SwapNodes(CPtrDList& other) { m_nodes.swap(other.m_nodes); }

private:
    std::list<Node> m_nodes;
    bool m_unique;
};
