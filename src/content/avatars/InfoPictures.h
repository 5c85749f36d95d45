#pragma once

/// Registers the pictures of the avatars that have an info screen.
void RegisterAvatarInfoPictures();
