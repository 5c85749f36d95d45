#pragma once

class SceneObject;

/// Registers the chunk that carries the scenery on both sides of the course, in every theme.
void RegisterBackground();

/// Adds the scenery round the title stage and the start, and the stream that carries it on from there during a run.
void AddBackground(SceneObject& scene);
