/*
 * Lowers the case of a cause's name and announces a knockout with it.
 */
#include "game/gameplay/knockout/KnockoutSource.h"

#include "game/foundation/events/EventManager.h"

#include <cctype>

std::string KnockoutSource(std::string name) {
    // Plain char may be signed, and tolower is undefined for negative values other than EOF, hence
    // the cast.
    for (char& letter : name)
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

void AnnounceKnockout(std::string name) {
    EventManager::FireKnockout();
    EventManager::FireKnockoutDetailed(KnockoutEventArgs(KnockoutSource(std::move(name))));
}
