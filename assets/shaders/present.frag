uniform sampler2D uTexture;
uniform vec2 uTexel;
uniform vec3 uVignette; // Where the darkening starts, where it is complete, and the saturation.

in vec2 vUv;

out vec4 oColor;

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

#if defined(SMOOTH_EDGES) && defined(RESCALED)
float BrightnessAt(vec2 offset) { return Brightness(texture(uTexture, vUv + offset * uTexel).rgb); }

// Blurs along an edge, never across it.
vec3 Picture() {
    float rising = BrightnessAt(vec2(0.5, 0.5)) - BrightnessAt(vec2(-0.5, -0.5));
    float falling = BrightnessAt(vec2(0.5, -0.5)) - BrightnessAt(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.3 * uTexel;
    return (texture(uTexture, vUv + reach).rgb + texture(uTexture, vUv - reach).rgb) * 0.5;
}
#elif defined(SMOOTH_EDGES)
vec3 At(ivec2 texel) { return texelFetch(uTexture, texel, 0).rgb; }

// The same filter as above for a picture the size of the window. A software device fetches single texels for a
// fraction of what filtered reads cost, so it reads the pixel's four nearest neighbours once and filters here.
vec3 Picture() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 low = max(at - 1, 0);
    ivec2 high = min(at + 1, textureSize(uTexture, 0) - 1);
    vec3 c = At(at);
    vec3 n = At(ivec2(at.x, high.y)), s = At(ivec2(at.x, low.y)), e = At(ivec2(high.x, at.y)), w = At(ivec2(low.x, at.y));
    float rising = (Brightness(e + n) - Brightness(w + s)) * 0.5;
    float falling = (Brightness(e + s) - Brightness(w + n)) * 0.5;
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 share = abs(clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.3);
    // Both reads stay within a pixel of this one, on opposite sides, so together they take the same share of
    // either neighbour across and of either neighbour above and below.
    vec3 across = (e + w) * 0.5, upright = (n + s) * 0.5;
    return mix(mix(c, across, share.x), mix(upright, (across + upright) * 0.5, share.x), share.y);
}
#elif defined(RESCALED)
vec3 Picture() { return texture(uTexture, vUv).rgb; }
#else
vec3 Picture() { return texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0).rgb; }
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
