#pragma once
// The one message for a file that cannot be written: a file that is not there yet names
// its folder, which cannot be written (no file can be made in it); a file that is there
// is read-only.

class CFileSpec;
class CStr;

CStr FileNotWritableMessage(const CFileSpec& file);
