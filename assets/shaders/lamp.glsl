// Put before every shader.

// The light that a lamp gives to a surface; `Lamp::StrengthAt` is its twin. A lamp is its position and one over its
// range squared, its colour, and the plane equation of its cone.
vec3 LampLight(vec4 place, vec4 color, vec4 cone, vec3 position, vec3 normal) {
    vec3 offset = position - place.xyz;
    float squared = dot(offset, offset);
    vec3 direction = offset * inversesqrt(squared + 1e-6);
    float strength = max(1.0 - squared * place.w, 0.0) * clamp(dot(direction, cone.xyz) + cone.w, 0.0, 1.0);
    return color.rgb * (strength * strength * max(0.35 - 0.65 * dot(direction, normal), 0.0));
}
