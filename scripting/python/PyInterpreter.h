#pragma once
// Starting the embedded interpreter, isolated from the user's environment: no environment
// variables, no user site, no "site" import, no signal handlers, and a module search path
// of exactly Debian's standard library, its extension modules and its package folder;
// then the modules the report module needs are imported, before any job can be stopped.
// Called once, on the interpreter's own thread; true when the interpreter is ready.

bool StartInterpreter();
