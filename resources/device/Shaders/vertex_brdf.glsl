// The flywheel view's vertex stage. GLSL ES 1.00: OpenGL ES 2.0 compiles it as it stands and desktop
// OpenGL as GLSL 1.10, so it has no #version line.
//
// Matrices follow the view's convention: a point is a row vector multiplied on the left, so
// p * ModelMatrix * ViewMatrix * ProjectionMatrix takes model space to clip space. NormalMatrix is
// ModelMatrix * ViewMatrix; the model is scaled evenly, so it carries normals and tangents into eye space
// too. The shading is done in eye space, where the camera is the origin: modelMatrixInverse and
// CameraPosition are given by the view and not needed here.

attribute vec3 inVert;
attribute vec2 inUV;
attribute vec3 inNormal;
attribute vec3 inTangent;

uniform mat4 ModelMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ProjectionMatrix;
uniform mat4 NormalMatrix;
uniform mat4 modelMatrixInverse;
uniform vec3 CameraPosition;

varying vec3 eyePosition;
varying vec3 eyeNormal;
varying vec3 eyeTangent;
varying vec2 texCoord;

void main() {
    vec4 eye = vec4(inVert, 1.0) * ModelMatrix * ViewMatrix;
    eyePosition = eye.xyz;
    eyeNormal = (vec4(inNormal, 0.0) * NormalMatrix).xyz;
    eyeTangent = (vec4(inTangent, 0.0) * NormalMatrix).xyz;
    texCoord = inUV;
    gl_Position = eye * ProjectionMatrix;
}
