#pragma once
// What the screenshot tool draws: one row per picture, each a name and how to bring that picture on a
// rig (a controller as on the panel, in one language and mode). A new screen adds one row in Shots.cpp.

#include <QImage>

#include <vector>

class ScreenshotRig;

struct Shot {
    const char* name;                   ///< the file's name before "_<mode>_<language>.png"
    QImage (*take)(ScreenshotRig& rig); ///< the 800 x 480 picture
};

const std::vector<Shot>& shots();
