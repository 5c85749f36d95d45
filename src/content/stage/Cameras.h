#pragma once

class SceneObject;

/// Adds the cameras of the title, the intro, the run, the foe and the knockout.
void AddCameras(SceneObject& scene);
