#pragma once
// The display backlight on PWM chip 2 (period 100 us).

#include <memory>

namespace VUZO {

class BacklightDriverPrivate;

class BacklightDriver {
public:
    /// Levels run from 0 (dark) to LEVEL_MAX (full), in hundredths of a percent of the PWM period.
    static constexpr int LEVEL_MAX = 10000;

    BacklightDriver();
    virtual ~BacklightDriver();
    BacklightDriver(const BacklightDriver&) = delete;
    BacklightDriver& operator=(const BacklightDriver&) = delete;

    int getDisplayLevel() const;
    /// Clamps to 0..LEVEL_MAX; an unchanged level writes nothing. Leaving 0 first drives the backlight full
    /// for 1 ms, which its converter needs to start.
    void setDisplayLevel(int level);

private:
    std::unique_ptr<BacklightDriverPrivate> d;
};

} // namespace VUZO
