// Copies the picture of the world to the window.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;

out vec2 vUv;

void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUv = aUv;
}
