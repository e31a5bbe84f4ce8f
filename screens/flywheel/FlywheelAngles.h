#pragma once
// The 3-D flywheel view's angles, without GL: the spin about the wheel's vertical axis and the tilt about
// the horizontal one, which follows the gyro's real angle or moves between it and the default of 15
// degrees. Not locked: the view guards it with its mutex.
//
// Tilt modes, the first that applies:
//  - rotating to the real angle (rotateToReal()): from 15 to the last real angle;
//  - at or moving to the default (resetToDefault()): back to 15, held until the next real angle;
//  - following: a real angle after the first sets the tilt to the angle - 5, and the tilt then moves by a
//    third of the change from the angle before on the second, third and fourth frame, and holds.
// A transition moves by its increment each frame (aimed 5 degrees beyond its target) and ends on its
// target once the tilt is within a degree of it, or has reached or passed it: also when its increment
// points away from the target (a real angle of 15 to 20, a reset from a tilt of 16 to 20) or is zero.

class FlywheelAngles {
public:
    static constexpr float DEFAULT_TILT = 15.0f;
    /// Degrees between the angle a real angle sets and the angle itself, and between a transition's aim
    /// and its target.
    static constexpr float AIM_OFFSET = 5.0f;
    /// Frames a reset to the default and a rotation to the real angle are spread over.
    static constexpr float RESET_FRAMES = 31.0f;
    static constexpr float ROTATE_FRAMES = 9.0f;
    /// Frames of a following step after a real angle (after one frame without).
    static constexpr int FOLLOW_STEPS = 3;

    /// Degrees: the spin about the vertical axis (within one turn) and the tilt about the horizontal one.
    struct Pose {
        float spin = 0;
        float tilt = DEFAULT_TILT;
    };

    /// The gyro's real angle (degrees). The first one, and any after a real angle of 0, is only kept.
    /// Ignored during a rotation to the real angle; ends a reset to the default.
    void setRealAngle(float degrees);
    /// Starts the move back to the default tilt, unless one is on.
    void resetToDefault();
    /// Starts the move from the default tilt to the last real angle, unless one is on.
    void rotateToReal();
    /// Degrees of spin added each frame.
    void setSpinSpeed(float degreesPerFrame) { m_spinSpeed = degreesPerFrame; }

    /// One frame: the spin and the tilt move on; the pose to draw.
    Pose advance();
    Pose pose() const { return m_pose; }

private:
    Pose m_pose;
    float m_lastReal = 0;   ///< 0: no real angle kept yet
    float m_target = 0;     ///< the real angle a rotation ends on
    float m_increment = 0;  ///< of the transition on, degrees per frame
    float m_followStep = 0; ///< of the following mode, degrees per frame
    int m_followFrame = 0;  ///< frames since the last real angle, up to FOLLOW_STEPS + 1
    float m_spinSpeed = 0;
    bool m_resetToDefault = false;
    bool m_rotateToReal = false;
};
