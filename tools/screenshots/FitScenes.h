#pragma once
// What the text-fit check visits beyond the screenshot tool's shots: texts a few pictures cannot show
// all of, such as every code of the alarm table in the alarm pop-up and in the alarm history. Each scene
// brings its screens up on a rig and grabs the panel (ScreenshotRig::panel) at each step.

#include <vector>

class ScreenshotRig;

struct FitScene {
    const char* name;
    void (*visit)(ScreenshotRig& rig);
};

const std::vector<FitScene>& fitScenes();
