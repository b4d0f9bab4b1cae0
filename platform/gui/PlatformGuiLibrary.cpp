#include "platform/gui/PlatformGuiLibrary.h"

#include "platform/gui/grid/GridControlClass.h"

namespace platform {

void RegisterPlatformGuiLibrary()
{
    // A class registered again keeps the same maker, so a repeated call changes nothing.
    RegisterGridControlClass();
}

}  // namespace platform
