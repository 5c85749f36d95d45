#pragma once

/// The kinds of sound that can be muted separately.
enum class AudCat { Sfx, Music };
