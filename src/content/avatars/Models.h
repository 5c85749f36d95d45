#pragma once

/// Registers the model of every avatar.
void RegisterAvatarModels();
