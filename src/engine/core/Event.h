#pragma once

#include "engine/core/Delegate.h"

#include <atomic>
#include <cstddef>

/// The handler list behind every `Event`. A list is never changed in place: a new one is swapped in, so subscribing
/// is lock-free from any thread, and a fire walks the list it found without allocating.
class HandlerList {
public:
    constexpr HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    ~HandlerList();

    void Add(const ErasedDelegate& handler);
    /// Removes the last equal handler, if there is one.
    void Remove(const ErasedDelegate& handler);
    void Call(const void* record = nullptr);
    std::size_t Count();

private:
    struct Snapshot;
    class Reading;

    template <class Edit>
    void Replace(Edit edit);
    void Retire(Snapshot* snapshot);
    void FreeRetired();

    std::atomic<Snapshot*> Current{nullptr};
    std::atomic<Snapshot*> Retired{nullptr}; ///< Replaced lists that someone may still be walking.
    std::atomic<int> Readers{0};
};

/// Something that others can subscribe to, carrying one `Record` or nothing. Handlers are called at once, in the order
/// of subscription; changes made during a fire count from the next. Components subscribe through `Component::Listen`.
template <class... Record>
class Event {
public:
    using Handler = Delegate<Record...>;

    void Subscribe(const Handler& handler) { Handlers.Add(handler); }
    void Unsubscribe(const Handler& handler) { Handlers.Remove(handler); }
    void Fire(const Record&... record) { Handlers.Call(&record...); }
    std::size_t Count() { return Handlers.Count(); }

private:
    friend class Component;
    HandlerList Handlers;
};
