#include "FlywheelAngles.h"

#include <cmath>

namespace {

constexpr float END_WINDOW = 1.0f; // degrees around a transition's target that end it

/// Moves `tilt` by `delta` towards `target`; true (and the tilt on the target) when the move has ended.
bool moveTowards(float& tilt, float delta, float target) {
    tilt += delta;
    const bool within = std::fabs(tilt - target) <= END_WINDOW;
    const bool reachedOrPassed = (target - tilt) * delta <= 0.0f;
    if (!within && !reachedOrPassed)
        return false;
    tilt = target;
    return true;
}

} // namespace

void FlywheelAngles::setRealAngle(float degrees) {
    m_resetToDefault = false;
    if (m_rotateToReal)
        return;
    if (m_lastReal == 0.0f) {
        m_lastReal = degrees;
        return;
    }
    if (degrees != 0.0f)
        m_pose.tilt = degrees - AIM_OFFSET;
    m_followStep = (degrees - m_lastReal) / FOLLOW_STEPS;
    m_lastReal = degrees;
    m_target = degrees;
    m_followFrame = 0;
}

void FlywheelAngles::resetToDefault() {
    if (m_resetToDefault)
        return;
    m_resetToDefault = true;
    m_increment = (DEFAULT_TILT - (m_pose.tilt - AIM_OFFSET)) / RESET_FRAMES;
}

void FlywheelAngles::rotateToReal() {
    if (m_rotateToReal)
        return;
    m_pose.tilt = DEFAULT_TILT;
    m_rotateToReal = true;
    // A reset that has ended would otherwise carry the tilt back to the default after the rotation.
    m_resetToDefault = false;
    m_increment = (DEFAULT_TILT - (m_target - AIM_OFFSET)) / ROTATE_FRAMES;
}

FlywheelAngles::Pose FlywheelAngles::advance() {
    // Kept within a turn, so that a long run loses no precision.
    m_pose.spin = std::fmod(m_pose.spin + m_spinSpeed, 360.0f);
    if (m_rotateToReal) {
        if (m_pose.tilt == m_target || moveTowards(m_pose.tilt, -m_increment, m_target)) {
            m_pose.tilt = m_target;
            m_rotateToReal = false;
        }
    } else if (m_resetToDefault) {
        if (m_pose.tilt != DEFAULT_TILT)
            moveTowards(m_pose.tilt, m_increment, DEFAULT_TILT);
    } else if (m_followFrame <= FOLLOW_STEPS) {
        if (m_followFrame > 0)
            m_pose.tilt += m_followStep;
        ++m_followFrame;
    }
    return m_pose;
}
