// The flywheel view's fragment stage: a microfacet BRDF (GGX distribution, Smith visibility, Schlick
// Fresnel) lit by one point light and by the reflection of a dim wheelhouse. GLSL ES 1.00, no #version
// line (see vertex_brdf.glsl).
//
// NormalMap: RGB is the surface normal in tangent space (tangent, bitangent = normal x tangent, normal),
// A is the material: 1 bare steel, 0 the gimbal's paint. A corner without a tangent keeps its normal.

#ifdef GL_ES
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#endif

struct Light {
    vec4 position; // eye space; w = 0 for a direction
    vec4 colour;
    float enabled;
};
uniform Light light[1];
uniform sampler2D NormalMap;

varying vec3 eyePosition;
varying vec3 eyeNormal;
varying vec3 eyeTangent;
varying vec2 texCoord;

const float PI = 3.14159265;
const float LIGHT_POWER = 9.0;
const vec3 STEEL = vec3(0.62, 0.64, 0.66);      // reflectance at normal incidence
const float STEEL_ROUGHNESS = 0.32;
const vec3 PAINT = vec3(0.05, 0.16, 0.24);      // a deep navy
const float PAINT_ROUGHNESS = 0.55;
const vec3 ACCENT = vec3(0.071, 0.659, 0.878);  // the display's blue, #12a8e0

vec3 shadingNormal(vec3 n, vec3 mapped) {
    vec3 t = eyeTangent - n * dot(n, eyeTangent);
    float length_t = length(t);
    if (length_t < 0.0001)
        return n;
    t /= length_t;
    vec3 b = cross(n, t);
    return normalize(t * mapped.x + b * mapped.y + n * mapped.z);
}

float distribution(float nh, float alpha) {
    float a2 = alpha * alpha;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    return a2 / (PI * d * d);
}

float visibility(float nl, float nv, float alpha) {
    float k = alpha * 0.5;
    return 0.25 / ((nl * (1.0 - k) + k) * (nv * (1.0 - k) + k));
}

vec3 fresnel(float cosine, vec3 f0) {
    return f0 + (1.0 - f0) * pow(1.0 - cosine, 5.0);
}

// What the surfaces mirror: a grey sky above, a dark deck below and a band of the display's blue at the
// horizon, blurred by roughness.
vec3 surroundings(vec3 direction, float roughness) {
    float up = direction.y;
    vec3 sky = mix(vec3(0.26, 0.30, 0.35), vec3(0.85, 0.89, 0.93), clamp(up, 0.0, 1.0));
    vec3 deck = vec3(0.12, 0.13, 0.15);
    vec3 seen = up >= 0.0 ? sky : mix(sky, deck, clamp(-up * 5.0, 0.0, 1.0));
    float band = exp(-abs(up + 0.05) * mix(16.0, 5.0, roughness));
    return seen + ACCENT * 0.45 * band;
}

void main() {
    vec4 texel = texture2D(NormalMap, texCoord);
    vec3 n = shadingNormal(normalize(eyeNormal), texel.rgb * 2.0 - 1.0);
    vec3 v = normalize(-eyePosition);
    float steel = texel.a;
    vec3 f0 = mix(vec3(0.04), STEEL, steel);
    vec3 albedo = mix(PAINT, vec3(0.0), steel);
    float roughness = mix(PAINT_ROUGHNESS, STEEL_ROUGHNESS, steel);
    float alpha = roughness * roughness;
    float nv = max(dot(n, v), 0.001);

    vec3 toLight = light[0].position.xyz - eyePosition * light[0].position.w;
    vec3 l = normalize(toLight);
    vec3 h = normalize(l + v);
    float nl = max(dot(n, l), 0.0);
    float nh = max(dot(n, h), 0.0);
    vec3 radiance = light[0].colour.rgb * light[0].enabled * LIGHT_POWER;
    vec3 specular = distribution(nh, alpha) * visibility(nl, nv, alpha) * fresnel(max(dot(v, h), 0.0), f0);
    vec3 colour = (albedo / PI + specular) * radiance * nl;

    vec3 reflected = reflect(-v, n);
    colour += surroundings(reflected, roughness) * fresnel(nv, f0);
    colour += albedo * surroundings(n, 1.0) * 0.35;

    gl_FragColor = vec4(colour, 1.0);
}
