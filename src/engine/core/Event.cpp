/*
 * Keeps the handlers in immutable snapshots behind an atomic pointer. A change copies the current
 * snapshot, edits the copy and swaps it in, then retires the old one. Retired snapshots are freed
 * only when no reader is counted, so a fire can walk its list while others change it.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

struct HandlerList::Snapshot {
    std::vector<ErasedDelegate> Handlers;
    Snapshot* NextRetired = nullptr;
};

/// Keeps every list that is read during its life from being freed.
class HandlerList::Reading {
public:
    // The count must rise before the list is loaded, or the list could be freed in between.
    explicit Reading(HandlerList& list) : List(list) { ++List.Readers; }
    ~Reading() { --List.Readers; }

private:
    HandlerList& List;
};

// Needs all fires and changes to have ended.
HandlerList::~HandlerList() {
    delete Current.exchange(nullptr);
    FreeRetired();
}

template <class Edit>
void HandlerList::Replace(Edit edit) {
    auto next = std::make_unique<Snapshot>();
    Snapshot* found = nullptr;
    {
        // Counting as a reader keeps `found` from being freed while it is copied, and its address
        // from being reused, which would let the exchange succeed against a different list.
        const Reading reading(*this);
        found = Current.load();
        do {
            next->Handlers = found ? found->Handlers : std::vector<ErasedDelegate>{};
            // May run several times, since a failed exchange loads the newer list into `found` and
            // the copy starts afresh.
            edit(next->Handlers);
        } while (!Current.compare_exchange_weak(found, next.get()));
    }
    static_cast<void>(next.release());
    if (found)
        Retire(found);
    FreeRetired();
}

void HandlerList::Retire(Snapshot* snapshot) {
    snapshot->NextRetired = Retired.load();
    // A failed exchange puts the new head into NextRetired, so the link is right for the next try.
    while (!Retired.compare_exchange_weak(snapshot->NextRetired, snapshot)) {
    }
}

void HandlerList::FreeRetired() {
    // Whoever still holds one of these began reading before it was retired, so is counted when we look afterwards.
    Snapshot* batch = Retired.exchange(nullptr);
    const bool inUse = Readers.load() > 0;
    while (batch) {
        Snapshot* snapshot = std::exchange(batch, batch->NextRetired);
        // Put back for a later change to free.
        if (inUse)
            Retire(snapshot);
        else
            delete snapshot;
    }
}

void HandlerList::Add(const ErasedDelegate& handler) {
    Replace([&](std::vector<ErasedDelegate>& handlers) { handlers.push_back(handler); });
}

void HandlerList::Remove(const ErasedDelegate& handler) {
    Replace([&](std::vector<ErasedDelegate>& handlers) {
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        // A reverse iterator's base lies one past its element: in A B A the last A has base 3, and
        // stepping on once gives 2, the index to erase.
        if (last != handlers.rend())
            handlers.erase(std::next(last).base());
    });
}

// A handler may unsubscribe itself here: its change sees this reader and leaves the list being
// walked alone.
void HandlerList::Call(const void* record) {
    const Reading reading(*this);
    if (const Snapshot* snapshot = Current.load())
        for (const ErasedDelegate& handler : snapshot->Handlers)
            handler.Call(record);
}

std::size_t HandlerList::Count() {
    const Reading reading(*this);
    const Snapshot* snapshot = Current.load();
    return snapshot ? snapshot->Handlers.size() : 0;
}
