#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

/// The texture units, named like the samplers that read them.
enum class Unit { Picture, Shadows, Bloom };

inline Vector4 ToVector(Color color) {
    return {color.R, color.G, color.B, color.A};
}

/// A shader file of assets/shaders, compiled with some macros defined. The file holds both stages, and common.glsl is
/// put before it.
class Program {
public:
    /// Makes the program current, compiling it the first time. `macros` are names, separated by spaces.
    /// One that the driver refuses is a `FatalError`.
    static Program& Use(std::string_view file, std::string_view macros = {});

    /// Gives back the memory that compiling took, if anything was compiled since the last call.
    static void ReleaseCompiler();

    void Set(const char* name, float value);
    void Set(const char* name, Vector2 value);
    void Set(const char* name, Vector4 value);
    void Set(const char* name, Color value) { Set(name, ToVector(value)); }
    void Set(const char* name, std::span<const Vector4> values);
    void Set(const char* name, std::span<const Matrix4> values);
    void Set(const char* name, const Matrix4& value) { Set(name, std::span(&value, 1)); }

    /// Runs the current program once for every pixel of the viewport.
    static void FillViewport();

private:
    Program(std::string_view file, std::string_view macros);
    int Locate(const char* name);

    unsigned Name = 0;
    std::map<std::string, int, std::less<>> Locations;
};
