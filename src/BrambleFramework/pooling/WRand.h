#pragma once

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <vector>

/// Picks items at random, each as often as its weight says. An item must have a text form, for the error entries.
template <class T>
class WRand {
public:
    void Add(const T& item, float weight) {
        if (Find(item) != Items.end())
            return LogWrap::LogErrorFormat("Could not add KVP<{0},{1}> - key already exists", item, weight);
        Items.push_back({item, weight});
        Sum += weight;
    }

    void Remove(const T& item) {
        const auto entry = Find(item);
        if (entry == Items.end())
            return LogWrap::LogErrorFormat("Could not remove key {0} - it does not exist", item);
        Sum -= entry->Weight;
        Items.erase(entry);
    }

    void Edit(const T& item, float weight) {
        const auto entry = Find(item);
        if (entry == Items.end())
            return LogWrap::LogErrorFormat("Could not edit key {0} - it does not exist", item);
        Sum += weight - entry->Weight;
        entry->Weight = weight;
    }

    void EditAll(float weight) {
        for (Entry& entry : Items)
            entry.Weight = weight;
        Sum = float(Items.size()) * weight;
    }

    void Clear() {
        Items.clear();
        Sum = 0;
    }

    /// The sum of all weights.
    float Max() const { return Sum; }

    /// Draws from the shared generator; the empty value of `T` when there is nothing to pick.
    T GetRand() const {
        const float draw = Random::Shared().Range(0.f, Sum);
        float reached = 0;
        for (const Entry& entry : Items) {
            reached += entry.Weight;
            if (draw <= reached)
                return entry.Item;
        }
        return T{};
    }

private:
    struct Entry {
        T Item;
        float Weight;
    };

    auto Find(const T& item) { return std::ranges::find(Items, item, &Entry::Item); }

    std::vector<Entry> Items;
    float Sum = 0;
};
