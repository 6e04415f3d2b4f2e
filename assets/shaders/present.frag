uniform sampler2D uTexture;
uniform vec2 uTexel;
uniform vec3 uVignette; // Where the darkening starts, where it is complete, and the saturation.

in vec2 vUv;

out vec4 oColor;

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

#ifdef SMOOTH_EDGES
float BrightnessAt(vec2 offset) { return Brightness(texture(uTexture, vUv + offset * uTexel).rgb); }

// Blurs along an edge, never across it.
vec3 Picture() {
    float rising = BrightnessAt(vec2(0.5, 0.5)) - BrightnessAt(vec2(-0.5, -0.5));
    float falling = BrightnessAt(vec2(0.5, -0.5)) - BrightnessAt(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.3 * uTexel;
    return (texture(uTexture, vUv + reach).rgb + texture(uTexture, vUv - reach).rgb) * 0.5;
}
#else
vec3 Picture() { return texture(uTexture, vUv).rgb; }
#endif

void main() {
    vec3 color = Picture();
#ifdef VIGNETTE
    float radius = length(vUv - 0.5) * sqrt(2.0);
    color = mix(vec3(Brightness(color)), color, uVignette.z);
    color *= 1.0 - smoothstep(uVignette.x, max(uVignette.y, uVignette.x + 0.001), radius);
#endif
    oColor = vec4(color, 1.0);
}
