#pragma once

class Studio;

/// Saves a strip of each of the avatars' movements. The scene must be empty.
void ShootAnimations(Studio& studio);
