#pragma once

#include "engine/render/gl/Gl.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace magpie {

/// Switches of the shaders' sources, each a macro there.
enum ShaderFeature : unsigned {
    kTextured = 1 << 0,
    kEmissionMapped = 1 << 1,
    kBlended = 1 << 2,
    kUnlit = 1 << 3,
    kBaked = 1 << 4,
    kJointed = 1 << 5,
    kShadowed = 1 << 6,
    kGlossy = 1 << 7,
    kOutline = 1 << 8,
    kLiveLamp = 1 << 9,
    kSecondLiveLamp = 1 << 10,
    kVignette = 1 << 11,
    kSmoothEdges = 1 << 12,
    kDistant = 1 << 13,
    kRescaled = 1 << 14,
};

/// A linked pair of shaders from `assets/shaders`.
class Program {
public:
    /// Throws `FatalError` when they do not compile.
    Program(std::string_view name, unsigned features);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }

    // The program must be in use, and `uniform` a literal. One that this variant lacks is ignored. A value that the
    // uniform holds already is not sent again: the device would check it only after the cost of the call.

    void Set(std::string_view uniform, float value) {
        if (const GLint at = Changed(uniform, {&value, 1}); at >= 0) glUniform1f(at, value);
    }
    void Set(std::string_view uniform, Vec2 value) {
        if (const GLint at = Changed(uniform, {&value.x, 2}); at >= 0) glUniform2fv(at, 1, &value.x);
    }
    void Set(std::string_view uniform, Vec3 value) {
        if (const GLint at = Changed(uniform, {&value.x, 3}); at >= 0) glUniform3fv(at, 1, &value.x);
    }
    void Set(std::string_view uniform, Vec4 value) {
        if (const GLint at = Changed(uniform, {&value.x, 4}); at >= 0) glUniform4fv(at, 1, &value.x);
    }
    void Set(std::string_view uniform, Color value) { Set(uniform, Vec4{value.r, value.g, value.b, value.a}); }
    void Set(std::string_view uniform, const Mat3& value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec4> values);

private:
    struct Uniform {
        GLint location = -1;
        std::vector<float> held; ///< What was last sent.
    };

    /// The uniform's location if it exists and `values` differ from what it holds, bit for bit; else -1.
    GLint Changed(std::string_view uniform, std::span<const float> values);
    Uniform& Find(std::string_view uniform);

    GLuint name_;
    std::unordered_map<std::string_view, Uniform> uniforms_;
};

} // namespace magpie
