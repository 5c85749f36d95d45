#pragma once

#include "content/scenery/Landscape.h"
#include "engine/scene/Template.h"

/// What strews a landscape along `length` of the course, differently in every copy. The copies share their meshes.
Template::Builder Scatter(const Landscape& landscape, float length);
