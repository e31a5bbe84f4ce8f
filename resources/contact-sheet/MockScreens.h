#pragma once
// The display's pictures put together as the screens place them (positions and sizes as the screens
// use them), so that the look and the alignment of marks, rings and buttons can be judged by eye.
// These are sketches for the art only: the real screens are built elsewhere.

#include <QImage>
#include <QString>
#include <QVector>

struct MockScreen {
    QString title;
    QImage image; // 800 x 480
};

QVector<MockScreen> mockScreens();
