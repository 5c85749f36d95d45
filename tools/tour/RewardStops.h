#pragma once

/// What the stops at the rewards need.
namespace Tour {

/// Adds the buttons that a player without a trusted clock or videos never sees, in place of the others.
void OfferMore();
/// Undoes that.
void OfferAsBefore();
void ShowQuestNotice();
void ListPromotions();

void OpenMachine();
/// Opens the machine and pays for a turn, which gives the second avatar the first time and shields after that.
void PlayMachine();
void CloseMachine();

} // namespace Tour
