#pragma once

class SceneObject;

/// The competitors panel, the cloud save's notice and cover picture, the share screen and the feedback form.
void RegisterServiceScreens();

/// The screens that the local services show as their own, over everything else.
void RegisterAchievementList();
void RegisterLeaderboardList();
void RegisterVideoCard();

/// Adds a canvas that lies over the game's, and returns an element that covers it.
SceneObject& AddServiceCanvas(SceneObject& root);

/// The button for a settings screen. It is only there on a device with game services.
void AddSignInButton(SceneObject& parent);
