#pragma once

#include <string>

class SceneObject;

/// Adds a screen canvas that is laid out for 1080 x 1920 when upright, and is 1280 high when on its side.
SceneObject& AddCanvas(SceneObject& scene, std::string name, int sortOrder = 0);

/// Adds what the main scene has of the screens: the menu host with every template, the title's gradient, and the
/// counters of coins and shields, which lie over all screens.
void AddInterface(SceneObject& scene);
