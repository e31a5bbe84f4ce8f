#pragma once
// The buzzer on PWM chip 0 (period 680 us). Created with the platform; the application does not sound it.

#include <memory>

namespace VUZO {

class BuzzerDriverPrivate;

class BuzzerDriver {
public:
    BuzzerDriver();
    virtual ~BuzzerDriver();
    BuzzerDriver(const BuzzerDriver&) = delete;
    BuzzerDriver& operator=(const BuzzerDriver&) = delete;

    bool isOutputEnabled() const;
    /// Enabled drives the PWM at about half duty (the tone), disabled at 0; an unchanged flag writes nothing.
    void setOutputEnabled(bool enabled);

private:
    std::unique_ptr<BuzzerDriverPrivate> d;
};

} // namespace VUZO
