#include "sample/ports/PortSampleShell.h"

#include "core/hooks/HookSlot.h"

void SetPortSampleShell(IPortSampleShell* shell) { HookSlot<IPortSampleShell*, SPortSampleShellTag>() = shell; }
IPortSampleShell* GetPortSampleShell() { return HookSlot<IPortSampleShell*, SPortSampleShellTag>(); }
