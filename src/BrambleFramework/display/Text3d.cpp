/*
 * Passes text and colour on to TxtBody, and does nothing without one.
 */
#include "BrambleFramework/display/Text3d.h"

void Text3d::SetText(std::string text) {
    if (TxtBody)
        TxtBody->Value = std::move(text);
}

void Text3d::SetColor(Color color) {
    if (TxtBody)
        TxtBody->Tint = color;
}
