/*
 * Gives each object a slot and raises the slot's generation when the object dies, so old Ids stop
 * matching.
 */
#include "engine/scene/Ref.h"

Object::Object() {
    if (FreeSlots.empty()) {
        FreeSlots.push_back(std::uint32_t(Slots.size()));
        // Generation 0 means no object, so slots start at 1.
        Slots.push_back({nullptr, 1});
    }
    Self.Slot = FreeSlots.back();
    FreeSlots.pop_back();
    Self.Generation = Slots[Self.Slot].Generation;
    Slots[Self.Slot].Tenant = this;
}

Object::~Object() {
    Slots[Self.Slot] = {nullptr, Self.Generation + 1};
    FreeSlots.push_back(Self.Slot);
}
