#pragma once

#include "BrambleFramework/pooling/Singleton.h"

/// The plainest singleton: the first outlives its scene, and a second is refused.
class SingletonDemo : public Singleton<SingletonDemo> {};
