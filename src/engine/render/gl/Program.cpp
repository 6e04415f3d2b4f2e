/*
 * Builds a shader variant from assets and feature bits, then filters the uniforms sent to it. Each
 * Set asks Changed, which looks the uniform up through Find, compares the new values with those
 * last sent, and returns a location only if a call is needed. The device keeps uniforms per
 * program, so the held values stay right while other programs are in use. Sending them past Set
 * would break that.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Fault.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>

#include <cstring>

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
    // The version must be the very first line of the source, so the macros can only follow it.
    std::string source = "#version 300 es\nprecision highp float;\n";
    // Features of 9, which is `kTextured | kUnlit`, define TEXTURED and UNLIT. The list and the
    // enum have to change together.
    for (std::size_t bit = 0; bit < std::size(kMacros); ++bit)
        if (features >> bit & 1) source += fmt::format("#define {}\n", kMacros[bit]);
    // Restarting the line count makes the compiler's messages fit the asset's own lines. The
    // directive needs a line to itself, so `lamp.glsl` must end with a line break.
    source += Assets::ReadText("shaders/lamp.glsl") + "#line 1\n" + Assets::ReadText(asset);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: being attached keeps it alive for the status query below
    // and until the program goes.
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
    // Uniform calls act on the program in use, so this comes before the samplers get their units.
    // A sampler that the variant lacks has location -1, which the device ignores.
    Use();
    for (const auto& [sampler, unit] : kSamplers) glUniform1i(Find(sampler).location, unit);
}

void Program::Set(std::string_view uniform, const Mat3& value) {
    if (const GLint at = Changed(uniform, {&value[0].x, 9}); at >= 0) glUniformMatrix3fv(at, 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    if (const GLint at = Changed(uniform, {&value[0].x, 16}); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
    // There is no first element to point at in an empty span.
    if (values.empty()) return;
    if (const GLint at = Changed(uniform, {&values[0].x, values.size() * 4}); at >= 0)
        glUniform4fv(at, GLsizei(values.size()), &values[0].x);
}

// Records the values as sent before the caller sends them, so a returned location must be used at
// once.
GLint Program::Changed(std::string_view uniform, std::span<const float> values) {
    Uniform& entry = Find(uniform);
    if (entry.location < 0) return -1;
    // Bit for bit, since -0 and 0 compare equal yet may not shade the same.
    if (entry.held.size() == values.size() && std::memcmp(entry.held.data(), values.data(), values.size_bytes()) == 0)
        return -1;
    entry.held.assign(values.begin(), values.end());
    return entry.location;
}

Program::Uniform& Program::Find(std::string_view uniform) {
    const auto [entry, isNew] = uniforms_.try_emplace(uniform);
    // A missing uniform's -1 is remembered as well, so the device is asked once per name. The
    // temporary string supplies the terminating null that a view need not have.
    if (isNew) entry->second.location = glGetUniformLocation(name_, std::string(uniform).c_str());
    return entry->second;
}

} // namespace magpie
