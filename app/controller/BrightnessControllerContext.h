#pragma once
// What the brightness-slider strategies need from their owner: apply a display brightness and send an
// LED brightness to the gyro, at once or through the throttle. AppController is the one implementation.

class BrightnessControllerContext {
public:
    /// Apply a display brightness, percent 0 to 100.
    virtual void setBacklightScreenLevel(unsigned int percent) = 0;
    /// Send an LED brightness (percent) to the gyro at once.
    virtual void setQxLedBrightness(int percent) = 0;
    /// Send an LED brightness (percent) to the gyro through the 100 ms throttle.
    virtual void SendThrottledLedBrightnessRequest(int percent) = 0;

protected:
    // Strategies never own or delete their context.
    ~BrightnessControllerContext() = default;
};
