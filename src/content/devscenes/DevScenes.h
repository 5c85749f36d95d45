#pragma once

/// Registers the developer's scenes, which only `--scene` opens. The game's rigs are called "Debug...", and the
/// framework's demos "Demo...".
void RegisterDevScenes();

void RegisterAnimationRigs();
void RegisterCourseRigs();
void RegisterDemos();
void RegisterPhysicsRigs();
void RegisterPrefsScene();
void RegisterRewardRigs();
