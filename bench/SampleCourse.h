#pragma once

#include "engine/Runtime.h"
#include "engine/render/Camera.h"

/// A headless start, with a data folder of the benchmarks' own.
LaunchOptions BenchOptions();

/// A track over water with some eighty balls about it, seen from above as in a run.
Camera& BuildSampleCourse();
