#pragma once

#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>

/// Owns one object of the driver. It may outlive the context, which then has freed the object already.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &Name); }
    GlName(const GlName&) = delete;
    ~GlName() {
        if (GlContext::IsAlive())
            Delete(1, &Name);
    }

    operator GLuint() const { return Name; }

private:
    GLuint Name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}
