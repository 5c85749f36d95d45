/*
 * Builds shader programs from asset files and keeps each for the rest of the run. `Use` looks one
 * up by file and macros, compiles it if it is new, and makes it current. The setters and
 * `FillViewport` act on whichever program is current, so they belong after the `Use` of their own
 * program and before the next one. Uniform locations are cached in each program.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Application.h"
#include "engine/core/FatalError.h"
#include "engine/render/gl/GlName.h"

#include <fmt/format.h>

#include <ranges>
#include <utility>

#include <malloc.h>

namespace {

// Set by each successful build and cleared by `ReleaseCompiler`, so that calling the latter often
// costs nothing.
bool CompilerIsLoaded = false;

/// The text of a file, with the files that it includes put in.
std::string ReadShader(std::string_view file) {
    constexpr std::string_view Include = "#include \"";
    std::string text = Application::ReadAsset(fmt::format("shaders/{}", file));
    // The search resumes at the start of the inserted text, whose own includes the recursion has
    // already replaced. A file included twice is put in twice.
    for (std::size_t at = 0; (at = text.find(Include, at)) != text.npos;) {
        const std::size_t name = at + Include.size();
        const std::size_t end = text.find('"', name);
        text.replace(at, end + 1 - at, ReadShader(text.substr(name, end - name)));
    }
    return text;
}

// `read` is the log function for a shader or for a program, which share a signature. An empty log
// gives an empty string.
std::string FirstLogLine(GLuint object, decltype(glGetShaderInfoLog)* read) {
    std::string log(512, '\0');
    read(object, GLsizei(log.size()), nullptr, log.data());
    // The explicit length of 2 makes the terminating zero one of the characters searched for; a
    // plain literal would end before it.
    return log.substr(0, log.find_first_of(std::string_view("\n\0", 2)));
}

/// Returns the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& body) {
    // The version has to be the first line, so the macros can only follow it. The stage's define
    // picks its half of the file.
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string complaint = FirstLogLine(shader, glGetShaderInfoLog);
    // Only marks the shader for deletion: it lives on while attached, and `DetachShaders` lets it
    // go after linking.
    glDeleteShader(shader);
    return complaint;
}

/// A linked program has no more use for them, and they are far larger than it is.
void DetachShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, GLsizei(shaders.size()), nullptr, shaders.data());
    for (const GLuint shader : shaders)
        glDetachShader(program, shader);
}

} // namespace

Program::Program(std::string_view file, std::string_view macros) : Name(glCreateProgram()) {
    std::string body;
    // Each name becomes a line of its own, and the empty pieces between doubled spaces are
    // dropped.
    for (const auto macro : std::views::split(macros, ' '))
        if (!macro.empty())
            body += fmt::format("#define {}\n", std::string_view(macro.begin(), macro.end()));
    body += ReadShader("common.glsl") + ReadShader(fmt::format("{}.glsl", file));

    std::string complaint = Attach(Name, GL_VERTEX_SHADER, body);
    complaint += Attach(Name, GL_FRAGMENT_SHADER, body);
    // Linking fails if either stage did not compile, so this one status covers all three steps. A
    // complaint from a stage that compiled is thereby ignored.
    glLinkProgram(Name);
    GLint linked = 0;
    glGetProgramiv(Name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw FatalError(fmt::format("the graphics driver refuses the {} shader ({}); try a newer driver", file,
                                     complaint.empty() ? FirstLogLine(Name, glGetProgramInfoLog) : complaint));

    DetachShaders(Name);
    CompilerIsLoaded = true;

    // `glUniform1i` writes to the current program. The samplers' units never change afterwards, so
    // setting them once is enough.
    glUseProgram(Name);
    glUniform1i(Locate("Picture"), int(Unit::Picture));
    glUniform1i(Locate("Shadows"), int(Unit::Shadows));
    glUniform1i(Locate("_Bloom"), int(Unit::Bloom));
}

Program& Program::Use(std::string_view file, std::string_view macros) {
    static std::map<std::string, Program> programs;
    // The macros' order counts: "A B" and "B A" are compiled as two programs.
    const std::string key = fmt::format("{} {}", file, macros);
    auto found = programs.find(key);
    if (found == programs.end())
        found = programs.emplace(key, Program(file, macros)).first;
    glUseProgram(found->second.Name);
    // The reference stays valid as more programs are added, since a map does not move its
    // elements.
    return found->second;
}

void Program::ReleaseCompiler() {
    if (!std::exchange(CompilerIsLoaded, false))
        return;
    glReleaseShaderCompiler();
#ifdef __GLIBC__
    // glibc may keep freed memory for itself; this returns it to the system.
    malloc_trim(0);
#endif
}

int Program::Locate(const char* name) {
    auto found = Locations.find(name);
    // A name that the program does not use is cached as -1, which the `glUniform` calls silently
    // ignore.
    if (found == Locations.end())
        found = Locations.emplace(name, glGetUniformLocation(Name, name)).first;
    return found->second;
}

void Program::Set(const char* name, float value) {
    glUniform1f(Locate(name), value);
}

void Program::Set(const char* name, Vector2 value) {
    glUniform2fv(Locate(name), 1, &value.x);
}

void Program::Set(const char* name, Vector4 value) {
    glUniform4fv(Locate(name), 1, &value.x);
}

void Program::Set(const char* name, std::span<const Vector4> values) {
    // Reads the address of the first element, so the span must not be empty.
    glUniform4fv(Locate(name), GLsizei(values.size()), &values[0].x);
}

void Program::Set(const char* name, std::span<const Matrix4> values) {
    glUniformMatrix4fv(Locate(name), GLsizei(values.size()), GL_FALSE, &values[0][0].x);
}

void Program::FillViewport() {
    // No vertex data is bound: the vertex shader has to place the three corners itself. Culling
    // stays off afterwards.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
