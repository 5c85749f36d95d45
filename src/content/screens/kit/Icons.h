#pragma once

#include "content/kit/Figure.h"
#include "engine/core/NamedEnum.h"
#include "engine/ui/graphics/Sprite.h"

NAMED_ENUM(Icon, Bell, Bolt, Bug, Check, Clock, Close, Cloud, Cog, Coin, Crown, Flag, Gift, Globe, Heart, Infinity,
           Info, Lock, Medal, Megaphone, Menu, Microphone, Music, Pause, Person, Play, Podium, Power, Press, Question,
           Record, Restart, Share, Shield, Skip, Sound, Sparkle, Star, Stats, Target, Trophy, Video);

namespace Icons {

/// The icon's shape, within 45 units of the origin.
Kit::Figure Shape(Icon icon);

/// White, to be tinted; the coin and the shield come in their own colours.
SpritePtr Flat(Icon icon);
/// With a dark outline, for use over the world.
SpritePtr Outlined(Icon icon);

} // namespace Icons
