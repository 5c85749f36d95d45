#pragma once

// The framework's toolbox, the namespace `Util`, in one include.
#include "BrambleFramework/util/Dates.h"
#include "BrambleFramework/util/Hierarchy.h"
#include "BrambleFramework/util/Loading.h"
#include "BrambleFramework/util/Numbers.h"
#include "BrambleFramework/util/Seeding.h"
#include "BrambleFramework/util/System.h"
#include "BrambleFramework/util/TextForms.h"
#include "BrambleFramework/util/Volumes.h"
#include "BrambleFramework/util/Waiting.h"
