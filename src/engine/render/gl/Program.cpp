#include "engine/render/gl/Program.h"

#include "engine/core/Fault.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>

namespace magpie {
namespace {

/// In the order of `ShaderFeature`'s bits.
constexpr std::string_view kMacros[] = {"TEXTURED",         "EMISSION_MAPPED", "BLENDED",      "UNLIT",   "BAKED",
                                        "JOINTED",          "SHADOWED",        "GLOSSY",       "OUTLINE", "LIVE_LAMP",
                                        "SECOND_LIVE_LAMP", "VIGNETTE",        "SMOOTH_EDGES", "DISTANT", "RESCALED"};
constexpr std::pair<const char*, TextureUnit> kSamplers[] = {{"uTexture", kMainUnit},
                                                             {"uEmissionMap", kEmissionUnit},
                                                             {"uLightMap", kLightMapUnit},
                                                             {"uShadowMap", kShadowUnit}};

/// The first line of a compiler's or linker's log.
std::string Complaint(decltype(glGetShaderInfoLog) read, GLuint name) {
    char log[512] = "";
    read(name, sizeof log, nullptr, log);
    const std::string_view text = log;
    return std::string(text.substr(0, text.find('\n')));
}

void Compile(GLuint program, GLenum stage, const std::string& asset, unsigned features) {
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (std::size_t bit = 0; bit < std::size(kMacros); ++bit)
        if (features >> bit & 1) source += fmt::format("#define {}\n", kMacros[bit]);
    source += Assets::ReadText("shaders/lamp.glsl") + "#line 1\n" + Assets::ReadText(asset);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw FatalError(fmt::format("{}: {}", asset, Complaint(glGetShaderInfoLog, shader)));
}

} // namespace

Program::Program(std::string_view name, unsigned features) : name_(glCreateProgram()) {
    Compile(name_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), features);
    Compile(name_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), features);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) throw FatalError(fmt::format("shaders/{}: {}", name, Complaint(glGetProgramInfoLog, name_)));
    Use();
    for (const auto& [sampler, unit] : kSamplers) glUniform1i(Location(sampler), unit);
}

void Program::Set(std::string_view uniform, const Mat3& value) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
    if (!values.empty()) glUniform4fv(Location(uniform), GLsizei(values.size()), &values[0].x);
}

GLint Program::Location(std::string_view uniform) {
    const auto [entry, isNew] = locations_.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name_, std::string(uniform).c_str());
    return entry->second;
}

} // namespace magpie
