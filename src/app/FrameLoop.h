#pragma once

#include "app/Options.h"

class Runtime;

/// Runs frames, in a window or headless, until the game quits or its time is up, and then takes the screenshot.
void RunFrameLoop(Runtime& runtime, const Options& options);
