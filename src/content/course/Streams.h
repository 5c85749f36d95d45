#pragma once

class SceneObject;

/// Adds the streams that lay the course.
void AddStreams(SceneObject& scene);
