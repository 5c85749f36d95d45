#pragma once

#include "engine/core/Event.h"

#include <tuple>
#include <vector>

/// Notes every fire of one event for as long as it lives.
template <class... Record>
class EventSpy {
public:
    explicit EventSpy(Event<Record...>& event) : Watched(event) { Watched.Subscribe({this, &EventSpy::Note}); }
    EventSpy(const EventSpy&) = delete;
    ~EventSpy() { Watched.Unsubscribe({this, &EventSpy::Note}); }

    int Count() const { return int(Fires.size()); }
    /// The record of a fire, the first being 0.
    const auto& At(int fire) const { return std::get<0>(Fires.at(fire)); }
    const auto& Last() const { return At(Count() - 1); }

private:
    void Note(const Record&... record) { Fires.emplace_back(record...); }

    Event<Record...>& Watched;
    std::vector<std::tuple<Record...>> Fires;
};
