#include "logs/gui/ErrorLogCommand.h"

#include "core/log/LogMessage.h"

// Through the logger, which knows the display side it attached.
void ShowErrorLogWindow() { CLogMessage::ShowLogWindow(true); }
