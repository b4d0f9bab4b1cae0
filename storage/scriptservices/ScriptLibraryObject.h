#pragma once
// The step prototypes of an instrument kind's script library, as the instrument-kind
// record holds them. The script subsystem derives its step classes from this base; the
// record owns the prototypes and deletes them through the virtual destructor.

class CScriptLibraryObject {
public:
    CScriptLibraryObject() = default;
    CScriptLibraryObject(const CScriptLibraryObject&) = delete;
    CScriptLibraryObject& operator=(const CScriptLibraryObject&) = delete;
    virtual ~CScriptLibraryObject();

    // The prototype's own test: whether it is the object the kind's scripts use now.
    virtual bool IsActive() const = 0;
};
