// Prints the campaign as the game holds it, a level a line.

#include "game/challenge/Challenge.h"

#include <fmt/format.h>

int main() {
    Challenge::Init();
    int number = 0;
    for (const CL& level : Challenge::Levels()) {
        fmt::print("{}", ++number);
        for (const CC& chunk : level.Chunks)
            fmt::print(" {}:{}", ToString(chunk.Rsc), ToString(chunk.Dif));
        fmt::print("\n");
    }
}
