#pragma once

/// Registers the definition of every avatar. An avatar's name key is its resource name, and its info key is that name
/// followed by "Info".
void RegisterAvatarDefinitions();
