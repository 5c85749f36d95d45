#pragma once

class SceneObject;
class StartingArea;

/// Registers the three pickups.
void RegisterPickups();
/// Registers the drone that comes for an idle player.
void RegisterFoe();
/// Registers the start platform.
void RegisterStartingArea();
/// Registers "Props/Score3d": the line and the sign that mark a score on the course.
void RegisterScoreMarker();

/// Adds what puts the start platform into the scene for a run.
StartingArea& AddStartingArea(SceneObject& scene);
