/*
 * Keeps a factory and, once loaded, a shared asset for each path. The map's own reference keeps an
 * asset alive between loads until UnloadUnused or Clear lets go of it.
 */
#include "engine/resources/Resources.h"

#include <map>

namespace {

struct Entry {
    Resources::Factory Make;
    std::shared_ptr<Asset> Loaded;
};

std::map<std::string, Entry, std::less<>> Entries;

} // namespace

void Resources::Register(std::string path, Factory factory) {
    // Replaces the whole entry, so a loaded asset is dropped too; its holders keep the old one.
    Entries.insert_or_assign(std::move(path), Entry{std::move(factory)});
}

std::vector<std::string> Resources::Paths(std::string_view prefix) {
    std::vector<std::string> paths;
    for (auto entry = Entries.lower_bound(prefix); entry != Entries.end() && entry->first.starts_with(prefix); ++entry)
        paths.push_back(entry->first);
    return paths;
}

bool Resources::IsRegistered(std::string_view path) {
    return Entries.contains(path);
}

std::shared_ptr<Asset> Resources::LoadAny(std::string_view path) {
    const auto found = Entries.find(path);
    if (found == Entries.end())
        return nullptr;
    // The reference stays valid even if Make registers other paths, as map inserts move no
    // entries. An empty result is not kept: the next load calls Make again.
    Entry& entry = found->second;
    if (!entry.Loaded)
        entry.Loaded = entry.Make();
    return entry.Loaded;
}

void Resources::UnloadUnused() {
    // Freeing a template lets go of its meshes, which the next round then finds unused.
    for (bool freed = true; freed;) {
        freed = false;
        for (auto& [path, entry] : Entries) {
            // A count of 1 is the store's own reference; an entry not loaded counts 0.
            if (entry.Loaded.use_count() == 1) {
                entry.Loaded.reset();
                freed = true;
            }
        }
    }
}

void Resources::Clear() {
    Entries.clear();
}
