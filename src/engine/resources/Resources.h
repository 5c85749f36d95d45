#pragma once

#include "engine/resources/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The store of assets by path. Content registers how each is made; it is made at its first load and then shared.
class Resources {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    static void Register(std::string path, Factory factory);
    /// The registered paths that begin with `prefix`, in alphabetical order.
    static std::vector<std::string> Paths(std::string_view prefix);

    /// The asset at `path`; empty, without a word, when there is none of that type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path));
    }

    /// The asset at `path`, registering `factory` for it if it is the first to ask. For parts that templates share.
    template <class T>
    static std::shared_ptr<T> Shared(std::string_view path, Factory factory) {
        if (!IsRegistered(path))
            Register(std::string(path), std::move(factory));
        return Load<T>(path);
    }

    /// Frees every loaded asset that nobody holds.
    static void UnloadUnused();

private:
    friend class Runtime;

    static bool IsRegistered(std::string_view path);
    static std::shared_ptr<Asset> LoadAny(std::string_view path);
    static void Clear();
};
