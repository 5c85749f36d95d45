#pragma once

class SceneObject;

/// The showers, and the label of a mega coin.
void RegisterShowers();
/// The incentive button, the quest notice and the screen over the prize machine.
void RegisterRewardScreens();
void RegisterPromoScreens();

/// Adds the definitions of the promotions to a scene.
void AddPromotions(SceneObject& scene);
/// Adds the prize machine, on a stage of its own far from the course, and its camera.
void AddPrizeMachine(SceneObject& scene);
