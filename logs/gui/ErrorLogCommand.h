#pragma once
// What the main frame's "error log" command runs: shows the error-log window, making it
// first when it does not exist yet.

void ShowErrorLogWindow();
