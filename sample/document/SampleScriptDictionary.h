#pragma once
// ISampleScriptDictionary: the dictionary a user script receives with a sample. The
// scripting side implements it over its interpreter's dictionary, so the sample fills it
// without knowing the interpreter. Keys are set in the order the sample calls them.

#include <string>
#include <string_view>
#include <vector>

class ISampleScriptDictionary {
public:
    virtual ~ISampleScriptDictionary() = default;
    // text: the narrow (Windows-1252) form of the program's text.
    virtual void SetText(std::string_view key, const std::string& text) = 0;
    virtual void SetFloat(std::string_view key, double value) = 0;
    virtual void SetInteger(std::string_view key, long value) = 0;
    virtual void SetFloatList(std::string_view key, const std::vector<double>& values) = 0;
};
