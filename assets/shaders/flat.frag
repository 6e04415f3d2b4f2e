uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;

out vec4 oColor;

void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(uTexture, vUv);
#endif
}
