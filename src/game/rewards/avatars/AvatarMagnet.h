#pragma once

#include "engine/scene/Component.h"

/// Marks the stand of a puppet.
class AvatarMagnet : public Component {};
