/*
 * Defines the virtual destructor through which step prototypes are deleted by base pointer.
 */
#include "storage/scriptservices/ScriptLibraryObject.h"

CScriptLibraryObject::~CScriptLibraryObject() = default;
