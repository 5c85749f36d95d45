#pragma once

class SceneObject;
class StartingArea;

/// Adds the pier that the avatars' stands travel along, with the spawn point, and the clockwork behind it. That stands
/// where the start platform will, so `area` swaps the two.
void AddTitleStage(SceneObject& scene, StartingArea& area);
