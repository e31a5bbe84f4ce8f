#pragma once
// The 3-D flywheel view: the gyro's flywheel on its gimbal, textured and normal-mapped, spinning about its
// vertical axis at a settable speed and tilted about the horizontal axis by an angle that follows the
// gyro's real angle, with animated moves between the real angle and a default tilt of 15 degrees
// (FlywheelAngles). It draws about 16 frames a second, and only while the current screen is the gauge,
// the graph or the service main page; on other screens nothing is drawn and neither angle moves.
//
// Its device files: "/app/bin/Shaders/vertex_brdf.glsl" and "pixel_brdf.glsl" (GLSL ES 1.00),
// "/app/bin/models/flywheel.obj" (triangles only; another model is refused with a log line and nothing
// of it is drawn) and "/app/bin/textures/NormalMap.png" (a missing one is reported on standard output and
// leaves an empty texture). Everything GL lives with the widget's context and is released with it.
//
// Threads: the four angle operations may be called from any thread (they take the view's mutex); the
// rest runs in the GUI thread.

#include "FlywheelAngles.h"
#include "Mat4.h"
#include "Transformation.h"

#include <QBasicTimer>
#include <QMutex>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <memory>

class AppController;
namespace ngl {
class Camera;
class Light;
class ShaderLib;
class VertexArrayObject;
} // namespace ngl

class OGLGyro : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT

public:
    OGLGyro(QWidget* parent, AppController* controller);
    ~OGLGyro() override;

    /// The gyro's real angle, degrees.
    void SetRotationAngleX(float degrees);
    /// Starts the move back to the default tilt of 15 degrees.
    void ResetToDefaultAngleX();
    /// Starts the move from the default tilt to the last real angle.
    void RotateToRealAngle();
    /// Degrees of spin added each frame drawn.
    void SetRotationAngleYSpeedFactor(float degreesPerFrame);
    /// The spin and tilt of the last frame drawn.
    FlywheelAngles::Pose pose() const;

protected:
    void timerEvent(QTimerEvent* event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void updateAngles();
    void loadMatricesToShader();
    void LoadGyroModel();
    void LoadGyroTexture(const QString& devicePath);
    void buildShaders();
    /// Frees what lives in the GL context; its context is current.
    void releaseGL();

    AppController* m_controller;
    mutable QMutex m_mutex; ///< guards m_angles
    FlywheelAngles m_angles;

    ngl::Transformation m_transform;
    ngl::Mat4 m_rotation;
    std::unique_ptr<ngl::Camera> m_camera;
    std::unique_ptr<ngl::Light> m_light;
    std::unique_ptr<ngl::ShaderLib> m_shaders;
    std::unique_ptr<ngl::VertexArrayObject> m_mesh; ///< none while no model was accepted
    GLuint m_texture = 0;
    bool m_shadersReady = false;
    QMetaObject::Connection m_contextEnds;
    QBasicTimer m_frameTimer;
};
