#pragma once

#include "engine/render/DynamicRenderer.h"

/// A ribbon through points that always shows its face to the camera. A texture runs along it in u and across it in v.
class LineRenderer : public DynamicRenderer {
public:
    std::vector<Vector3> Points{Vector3(0), Vector3(0)};
    bool WorldSpace = true; ///< Otherwise the points are relative to the object.
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;

protected:
    void Build(DrawList& list, const View& view) override;
};
