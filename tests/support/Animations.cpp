#include "Animations.h"

#include <QAbstractAnimation>
#include <QObject>

namespace testsupport {

void finishRunningAnimations(QObject* root) {
    for (QAbstractAnimation* animation : root->findChildren<QAbstractAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running && !animation->group() &&
            animation->totalDuration() >= 0)
            animation->setCurrentTime(animation->totalDuration());
    }
}

} // namespace testsupport
