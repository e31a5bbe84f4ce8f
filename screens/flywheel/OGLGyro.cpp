#include "OGLGyro.h"

#include "AppController.h"
#include "Camera.h"
#include "DeviceRoot.h"
#include "FlywheelMesh.h"
#include "Light.h"
#include "Obj.h"
#include "ShaderLib.h"
#include "VertexArrayObject.h"

#include <QImage>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QTimerEvent>

#include <cstdio>

namespace {

constexpr const char* VERTEX_SHADER_FILE = "/app/bin/Shaders/vertex_brdf.glsl";
constexpr const char* FRAGMENT_SHADER_FILE = "/app/bin/Shaders/pixel_brdf.glsl";
constexpr const char* MODEL_FILE = "/app/bin/models/flywheel.obj";
constexpr const char* NORMAL_MAP_FILE = "/app/bin/textures/NormalMap.png";

const QString PROGRAM = QStringLiteral("TextureShader");
const QString VERTEX = QStringLiteral("Vertex");
const QString FRAGMENT = QStringLiteral("Fragment");

/// The shaders' vertex attributes and where each sits in a record.
struct AttributeSlot {
    const char* name;
    int index;
    int components;
    int offsetFloats;
};
constexpr AttributeSlot ATTRIBUTES[] = {
    {"inVert", 0, 3, flywheel::POSITION_OFFSET},
    {"inUV", 1, 2, flywheel::UV_OFFSET},
    {"inNormal", 2, 3, flywheel::NORMAL_OFFSET},
    {"inTangent", 3, 3, flywheel::TANGENT_OFFSET},
};

constexpr float CLEAR_GREY = 18.0f / 255.0f;
constexpr ngl::Vec3 EYE{0.0f, 0.32f, 1.5f};
constexpr ngl::Vec3 LOOK{0.0f, 0.0f, 0.0f};
constexpr ngl::Vec3 UP{0.0f, 1.0f, 0.0f};
constexpr float FIELD_OF_VIEW = 40.0f; // degrees, vertical
constexpr float NEAR_PLANE = 0.0001f;
constexpr float FAR_PLANE = 10000.0f;
constexpr ngl::Vec4 LIGHT_POSITION{2.0f, 4.0f, 6.0f, 1.0f};
constexpr ngl::Vec4 LIGHT_COLOUR{0.356506f, 0.408200f, 0.436720f, 0.0f};
constexpr float MODEL_SCALE = 0.3f;
constexpr int FRAME_MS = 60; // about 16 frames a second

QString devicePath(const char* path) {
    return QString::fromStdString(VUZO::host::devicePath(path));
}

/// Width over height; a view without height is drawn as square rather than divided by zero.
float aspectOf(int width, int height) {
    return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

bool drawsOn(int screen) {
    return screen == AppController::SCREENID_V2_GAUGE || screen == AppController::SCREENID_V2_GRAPH ||
           screen == AppController::SCREENID_V2_SERVICE_MAIN;
}

} // namespace

OGLGyro::OGLGyro(QWidget* parent, AppController* controller)
    : QOpenGLWidget(parent), m_controller(controller) {
    // A 24-bit depth buffer: with the near plane this close, 16 bits would not keep the wheel's faces apart.
    QSurfaceFormat surface = format();
    surface.setDepthBufferSize(24);
    setFormat(surface);
}

OGLGyro::~OGLGyro() {
    // The base class destroys the context after this object is gone: nothing may then call back here.
    disconnect(m_contextEnds);
    if (context()) {
        makeCurrent();
        releaseGL();
        doneCurrent();
    }
}

void OGLGyro::SetRotationAngleX(float degrees) {
    QMutexLocker lock(&m_mutex);
    m_angles.setRealAngle(degrees);
}

void OGLGyro::ResetToDefaultAngleX() {
    QMutexLocker lock(&m_mutex);
    m_angles.resetToDefault();
}

void OGLGyro::RotateToRealAngle() {
    QMutexLocker lock(&m_mutex);
    m_angles.rotateToReal();
}

void OGLGyro::SetRotationAngleYSpeedFactor(float degreesPerFrame) {
    QMutexLocker lock(&m_mutex);
    m_angles.setSpinSpeed(degreesPerFrame);
}

FlywheelAngles::Pose OGLGyro::pose() const {
    QMutexLocker lock(&m_mutex);
    return m_angles.pose();
}

void OGLGyro::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_frameTimer.timerId())
        update();
}

void OGLGyro::initializeGL() {
    initializeOpenGLFunctions();
    // A widget moved to another window gets a new context: what lived in the old one goes with it.
    disconnect(m_contextEnds);
    m_contextEnds = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        releaseGL();
        doneCurrent();
    });

    glClearColor(CLEAR_GREY, CLEAR_GREY, CLEAR_GREY, 1.0f);
    glEnable(GL_DEPTH_TEST);

    m_camera = std::make_unique<ngl::Camera>(EYE, LOOK, UP);
    m_camera->setShape(FIELD_OF_VIEW, aspectOf(width(), height()), NEAR_PLANE, FAR_PLANE);

    buildShaders();
    m_shaders->use(PROGRAM);
    LoadGyroModel();
    glActiveTexture(GL_TEXTURE0);
    LoadGyroTexture(QString::fromLatin1(NORMAL_MAP_FILE));

    // The view matrix transposed puts the light in eye space (Light.h).
    m_light = std::make_unique<ngl::Light>(LIGHT_POSITION, LIGHT_COLOUR);
    m_light->setTransform(m_camera->viewMatrix().transpose());
    m_light->enable();
    m_light->loadToShader(*m_shaders, QStringLiteral("light[0]"));

    m_frameTimer.start(FRAME_MS, this);
}

void OGLGyro::resizeGL(int width, int height) {
    if (m_camera)
        m_camera->setShape(FIELD_OF_VIEW, aspectOf(width, height), NEAR_PLANE, FAR_PLANE);
}

void OGLGyro::buildShaders() {
    m_shaders = std::make_unique<ngl::ShaderLib>();
    m_shaders->createShaderProgram(PROGRAM);
    m_shaders->attachShader(VERTEX, QOpenGLShader::Vertex);
    m_shaders->attachShader(FRAGMENT, QOpenGLShader::Fragment);
    bool ready = m_shaders->loadShaderSource(VERTEX, devicePath(VERTEX_SHADER_FILE)) &&
                 m_shaders->loadShaderSource(FRAGMENT, devicePath(FRAGMENT_SHADER_FILE)) &&
                 m_shaders->compileShader(VERTEX) && m_shaders->compileShader(FRAGMENT) &&
                 m_shaders->attachShaderToProgram(PROGRAM, VERTEX) &&
                 m_shaders->attachShaderToProgram(PROGRAM, FRAGMENT);
    for (const AttributeSlot& a : ATTRIBUTES)
        ready = ready && m_shaders->bindAttribute(PROGRAM, a.index, QLatin1String(a.name));
    m_shadersReady = ready && m_shaders->linkProgramObject(PROGRAM);
}

void OGLGyro::LoadGyroModel() {
    if (m_mesh)
        return;
    const ngl::Obj model = ngl::Obj::load(devicePath(MODEL_FILE));
    if (!model.isValid()) {
        qWarning("flywheel model refused: %s", qPrintable(model.error()));
        return;
    }
    if (!model.isTriangular()) {
        qWarning("flywheel model refused: %s has faces that are not triangles", MODEL_FILE);
        return;
    }
    const std::vector<VertData> records = flywheel::vertexRecords(model);
    m_mesh = std::make_unique<ngl::VertexArrayObject>(GL_TRIANGLES);
    m_mesh->bind();
    m_mesh->setData(static_cast<int>(records.size() * sizeof(VertData)), records.data());
    for (const AttributeSlot& a : ATTRIBUTES)
        m_mesh->setVertexAttributePointer(static_cast<GLuint>(a.index), a.components, GL_FLOAT,
                                          sizeof(VertData), a.offsetFloats);
    m_mesh->setNumIndices(static_cast<int>(records.size()));
    m_mesh->unbind();
}

void OGLGyro::LoadGyroTexture(const QString& path) {
    if (m_texture != 0)
        return;
    const QImage image(QString::fromStdString(VUZO::host::devicePath(path.toStdString())));
    if (image.isNull()) {
        std::printf("Texture not found: %s\n", qPrintable(path));
        std::fflush(stdout);
    }
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.isNull() ? nullptr : rgba.constBits());
    if (!rgba.isNull())
        glGenerateMipmap(GL_TEXTURE_2D);
}

void OGLGyro::paintGL() {
    if (!drawsOn(m_controller->getScreen()) || !m_shaders)
        return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_shaders->use(PROGRAM);
    m_shaders->setShaderParam1i("NormalMap", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    updateAngles();
}

void OGLGyro::updateAngles() {
    FlywheelAngles::Pose pose;
    {
        QMutexLocker lock(&m_mutex);
        pose = m_angles.advance();
    }
    ngl::Mat4 spin;
    spin.rotateY(pose.spin);
    ngl::Mat4 tilt;
    tilt.rotateX(pose.tilt);
    m_rotation = spin * tilt;
    m_transform.reset();
    m_transform.setPosition({0, 0, 0});
    m_transform.setScale({MODEL_SCALE, MODEL_SCALE, MODEL_SCALE});
    if (!m_mesh || !m_shadersReady)
        return;
    loadMatricesToShader();
    m_light->loadToShader(*m_shaders, QStringLiteral("light[0]"));
    m_mesh->bind();
    m_mesh->draw();
    m_mesh->unbind();
}

void OGLGyro::loadMatricesToShader() {
    m_shaders->use(PROGRAM);
    const ngl::Mat4 model = m_transform.matrix() * m_rotation;
    m_shaders->setShaderParamFromMatrix("ModelMatrix", model);
    m_shaders->setShaderParamFromMatrix("modelMatrixInverse", model.inverse());
    m_shaders->setShaderParamFromMatrix("ViewMatrix", m_camera->viewMatrix());
    m_shaders->setShaderParamFromMatrix("ProjectionMatrix", m_camera->projectionMatrix());
    m_shaders->setShaderParamFromMatrix("NormalMatrix", model * m_camera->viewMatrix());
    const ngl::Vec3& eye = m_camera->eye();
    m_shaders->setShaderParam3f("CameraPosition", eye.x, eye.y, eye.z);
}

void OGLGyro::releaseGL() {
    m_mesh.reset();
    if (m_texture != 0)
        glDeleteTextures(1, &m_texture);
    m_texture = 0;
    m_shaders.reset();
    m_shadersReady = false;
    if (m_light)
        m_light->disable();
    m_light.reset();
    m_camera.reset();
}
