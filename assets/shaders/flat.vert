// Coloured, perhaps textured triangles: the UI, the sky and the shadow map.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uToClip;

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
