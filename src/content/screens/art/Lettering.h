#pragma once

#include "content/kit/Figure.h"

/// Fat, round capitals for the logos, about 130 units high and centred on the origin.
namespace Lettering {

/// Only the letters that the logos need: A, B, E, L, M, N, R, T and U.
Kit::Figure Capital(char letter);

} // namespace Lettering
