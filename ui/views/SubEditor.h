#pragma once
// CSubEditor: a group of fields inside a view that an editor switches on and off
// together. The view owns both the sub-editor (which registers itself at construction)
// and the fields; the sub-editor only lists them.

#include <vector>

class CVXBaseView;
class CVXField;

class CSubEditor {
public:
    // Registers with the owner, which then owns the sub-editor; null: no owner.
    explicit CSubEditor(CVXBaseView* owner);
    virtual ~CSubEditor();
    CSubEditor(const CSubEditor&) = delete;
    CSubEditor& operator=(const CSubEditor&) = delete;

    // The data changed: show it again. Nothing here.
    virtual void Reload();
    virtual void EnableAll();
    virtual void DisableAll();
    virtual void HideAll();
    virtual bool IsModified() const;
    virtual bool HasError() const;

    // Lists the field and hands it to the owner (which takes it); returns the owner's
    // answer, false without an owner (the field then stays the caller's).
    bool AddField(CVXField* field);
    CVXField* FindField(int controlId) const;

    CVXBaseView* GetOwner() const { return m_owner; }
    const std::vector<CVXField*>& GetFields() const { return m_fields; }

protected:
    CVXBaseView* m_owner;
    std::vector<CVXField*> m_fields;
};
