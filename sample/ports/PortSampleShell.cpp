#include "sample/ports/PortSampleShell.h"

namespace {
IPortSampleShell*& Installed()
{
    static IPortSampleShell* shell = nullptr;
    return shell;
}
}  // namespace

void SetPortSampleShell(IPortSampleShell* shell) { Installed() = shell; }
IPortSampleShell* GetPortSampleShell() { return Installed(); }
