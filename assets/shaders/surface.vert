// Everything in the world. As much as possible is worked out here, since pixels far outnumber vertices.
// BAKED geometry is already in world space and brings its light along.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aLightUv;
layout(location = 5) in vec4 aLight;
layout(location = 6) in vec2 aGlowAndJoint;
layout(location = 7) in vec4 aDistantColor;

uniform mat4 uToClip;
uniform mat4 uToShadow;
uniform float uShadowTexel;
uniform vec3 uEye;
uniform vec3 uToMoon;
uniform vec4 uFogPlane;

#ifdef JOINTED
uniform vec4 uPose[96]; // Three matrix rows for each joint.
#else
uniform vec4 uPose[3];
#endif
uniform mat3 uNormalMatrix;
uniform vec4 uSkyLight;
uniform vec4 uGroundLight;
uniform vec4 uLamps[12];

uniform vec4 uColor;
uniform vec4 uEmission; // Alpha is how strongly the surface glows in its own colour.
uniform vec4 uUvTransform;
uniform vec2 uOutline;

out vec4 vColor;
out vec4 vLight; // Alpha is the moon's share.
out vec4 vUvs;   // The texture's, then the light map's.
out vec4 vShadowAndFog;
out vec3 vPosition;
out vec3 vNormal;

void Place(out vec3 position, out vec3 normal) {
#if defined(BAKED)
    position = aPosition;
    normal = aNormal;
#elif defined(JOINTED)
    int row = min(int(aGlowAndJoint.y * 255.0 + 0.5), 31) * 3;
    mat3x4 pose = mat3x4(uPose[row], uPose[row + 1], uPose[row + 2]);
    position = vec4(aPosition, 1.0) * pose;
    normal = normalize(vec4(aNormal, 0.0) * pose + 1e-9);
#else
    position = vec4(aPosition, 1.0) * mat3x4(uPose[0], uPose[1], uPose[2]);
    normal = normalize(uNormalMatrix * aNormal + 1e-9);
#endif
}

vec4 Light(vec3 position, vec3 normal) {
#ifdef BAKED
    return vec4(aLight.rgb * 2.0, aLight.a);
#else
    vec3 lamps = LampLight(uLamps[0], uLamps[1], uLamps[2], position, normal) +
                 LampLight(uLamps[3], uLamps[4], uLamps[5], position, normal) +
                 LampLight(uLamps[6], uLamps[7], uLamps[8], position, normal) +
                 LampLight(uLamps[9], uLamps[10], uLamps[11], position, normal);
    // What moves matters to the player: the side turned to the camera is never left in the dark.
    float towardsEye = max(dot(normal, normalize(uEye - position)), 0.0);
    vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5);
    ambient += towardsEye * 0.4 * max(0.75 - ambient, 0.0);
    // The same balance as in `LightField::Sample`.
    float night = 1.0 / (1.0 + max(lamps.r, max(lamps.g, lamps.b)));
    return vec4(ambient * (0.3 + 0.7 * night * night) + lamps * (0.45 + 1.1 * night), night * night);
#endif
}

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uToClip * vec4(position, 1.0);
    vPosition = position;
    vNormal = normal;
    vUvs = vec4(aUv * uUvTransform.xy + uUvTransform.zw, aLightUv);

#ifdef OUTLINE
    vec4 outward = uToClip * vec4(normal, 0.0);
    vec2 onScreen = (outward.xy * gl_Position.w - gl_Position.xy * outward.w) / uOutline;
    gl_Position.xy += normalize(onScreen + 1e-9) * uOutline * gl_Position.w;
    vColor = uColor;
#elif defined(DISTANT)
    vColor = aDistantColor;
#else
    vColor = aColor * uColor;
#endif

    vec4 light = Light(position, normal);
    float moon = clamp(dot(normal, uToMoon) * 1.2, 0.0, 1.0);
    vLight = mix(vec4(light.rgb + uEmission.a, light.a * moon), vec4(1.0, 1.0, 1.0, 0.0), aGlowAndJoint.x);

    // Looking the shadow up a little off the surface keeps it from shading itself.
    vec3 lifted = position + (normal * 1.6 + uToMoon * 0.6) * uShadowTexel;
    vShadowAndFog.xyz = (uToShadow * vec4(lifted, 1.0)).xyz;
    vShadowAndFog.w = dot(vec4(position, 1.0), uFogPlane);
}
