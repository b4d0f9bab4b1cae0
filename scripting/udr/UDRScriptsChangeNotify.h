#pragma once
// Told after a user-defined report's script list changed, so that whatever shows the
// list (the configurations' script combos) shows it again.

#include <cstdint>

class CUDRScriptsChangeNotify {
public:
    virtual ~CUDRScriptsChangeNotify() = default;
    // id: the script concerned, or 0.
    virtual void ScriptsChanged(std::int32_t id) = 0;
};
