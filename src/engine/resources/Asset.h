#pragma once

/// The base of whatever can be loaded by path: templates, meshes, clips, curves and the game's own data.
class Asset {
public:
    virtual ~Asset() = default;
};
