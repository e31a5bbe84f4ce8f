#pragma once
// The screenshot tool's text-fit mode: every visit (a shot or a fit scene) in every language, on a rig
// whose inspector measures each grabbed widget's texts (textfit::check), and one line per text that
// does not fit, runs into another or runs under another widget, or that its label's wrap breaks badly,
// with the text of the code it comes from (context and source), its language and the mode.

#include "ScreenshotRig.h"

#include <QList>
#include <QString>

#include <functional>

struct Visit {
    QString name;
    std::function<void(ScreenshotRig&)> run;
};

/// Prints what does not fit or overlaps and returns the number of texts listed. `translations` is the folder
/// of the translation sources that tell a text's context.
int runTextFit(const QList<Visit>& visits, const QList<ScreenshotRig::Language>& languages,
               ScreenshotRig::Mode mode, const QString& modeName, const QString& translations);
