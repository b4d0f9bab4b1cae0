#include "storage/subsystem/FileSubsystemServices.h"

bool PromptOptionsPassword(int)
{
    return false;
}
