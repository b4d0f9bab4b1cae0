#pragma once
// The file layer's part of start-up and shut-down: the application's file status list,
// the file subsystem with its directory records and calculation queues, and the idle
// handler that advances the queued calculations.

// False when the directory records could not be made (the program must not go on).
bool StartFileLayer();
// Saves the user settings and releases the file subsystem and its queues.
void StopFileLayer();
