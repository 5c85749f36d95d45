/*
 * Gives a renderer its own material on first request, and again once `Mat` is replaced.
 */
#include "engine/render/Renderer.h"

Material& Renderer::OwnMaterial() {
    if (!Mat || Mat != OwnCopy.lock()) {
        Mat = Mat ? std::make_shared<Material>(*Mat) : Material::Make();
        OwnCopy = Mat;
    }
    return *Mat;
}
