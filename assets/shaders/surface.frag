uniform sampler2D uTexture;
uniform sampler2D uEmissionMap;
uniform sampler2D uLightMap;
uniform highp sampler2DShadow uShadowMap;

uniform vec3 uEye;
uniform vec3 uToMoon;
uniform vec4 uMoonlight;
uniform vec4 uFogColor;
uniform vec4 uLiveLamps[6];
uniform vec4 uEmission;
uniform vec4 uRim; // Alpha is the exponent.
uniform float uShine;

in vec4 vColor;
in vec4 vLight;
in vec4 vUvs;
in vec4 vShadowAndFog;
in vec3 vPosition;
in vec3 vNormal;

out vec4 oColor;

vec3 Light() {
    vec3 light = vLight.rgb;
    float moon = vLight.a;
#ifdef BAKED
    vec4 baked = texture(uLightMap, vUvs.zw);
    light += baked.rgb * 2.0;
    moon *= baked.a;
#endif
#ifdef SHADOWED
    moon *= texture(uShadowMap, vShadowAndFog.xyz);
#endif
    light += uMoonlight.rgb * moon;
#ifdef LIVE_LAMP
    vec3 live = LampLight(uLiveLamps[0], uLiveLamps[1], uLiveLamps[2], vPosition, vNormal);
#ifdef SECOND_LIVE_LAMP
    live += LampLight(uLiveLamps[3], uLiveLamps[4], uLiveLamps[5], vPosition, vNormal);
#endif
    // It adds less where it is bright already.
    light += live * max(1.2 - 0.6 * light, 0.2);
#endif
    return light;
}

// The rim's glow, a highlight from the moon, and a band of reflected sky that makes curves read as polished.
vec3 Gloss(vec3 albedo, vec3 light) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uEye - vPosition);
    float rim = pow(clamp(1.0 - abs(dot(normal, toEye)), 0.001, 1.0), uRim.a);
    float highlight = pow(max(dot(normal, normalize(toEye + uToMoon)), 0.001), 40.0);
    float sky = smoothstep(-0.15, 0.45, reflect(-toEye, normal).y) - 0.45;
    return uRim.rgb * rim + uShine * light * (highlight * (0.35 + 0.5 * albedo) + sky * 0.45 * albedo);
}

void main() {
    vec4 albedo = vColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUvs.xy);
#endif
#ifdef UNLIT
    vec3 color = albedo.rgb;
#else
    vec3 light = Light();
    vec3 color = albedo.rgb * light;
#ifdef GLOSSY
    color += Gloss(albedo.rgb, light);
#endif
#endif
#ifdef EMISSION_MAPPED
    color += uEmission.rgb * texture(uEmissionMap, vUvs.xy).rgb;
#else
    color += uEmission.rgb;
#endif
    color = mix(color, uFogColor.rgb, clamp(vShadowAndFog.w, 0.0, 1.0));
#ifdef BLENDED
    oColor = vec4(color, albedo.a);
#else
    oColor = vec4(color, 1.0);
#endif
}
