#pragma once
// Installs how a sample document hides and shows its window while it resets part of
// itself: the window's widget is hidden and shown again. Called once at start-up.

void InstallSampleWindowShowing();
