/*
 * Lets the mover set itself up first, so that the tag and layer given here have the last word.
 */
#include "game/gameplay/obstacles/Boulder.h"

#include "BrambleFramework/util/Hierarchy.h"
#include "game/gameplay/Layers.h"

void Boulder::OnCreate() {
    Mover::OnCreate();
    Owner().Tag = Tags::Obstacle;
    Util::SetLayer(Owner(), Layers::Boulder, true);
}
