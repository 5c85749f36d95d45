#pragma once

#include "engine/core/NamedEnum.h"

/// A language by its locale identifier. The names are also the element names of the localisation table.
NAMED_ENUM(Language, arSA = 1, zhCHS = 4, deDE = 1031, enUS = 1033, frFR = 1036, itIT = 1040, jaJP = 1041, koKR = 1042,
           ptBR = 1046, ruRU = 1049, idID = 1057, esMX = 2058, esES = 3082, metadata = 65535);
