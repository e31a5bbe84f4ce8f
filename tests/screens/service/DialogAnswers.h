#pragma once
// Answers the modal dialogs that a test's taps open (confirmations, warnings), one answer each in the
// order given, and records what each dialog said. A dialog beyond the answers given is rejected.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class DialogAnswers : public QObject {
public:
    enum Answer { Accept, Reject };

    explicit DialogAnswers(QList<Answer> answers = {}) : m_answers(std::move(answers)) {
        connect(&m_poll, &QTimer::timeout, this, &DialogAnswers::answer);
        m_poll.start(10);
    }

    /// One line per dialog answered: a message box's text, or the dialog's class name.
    QStringList seen;

private:
    void answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            seen << box->text();
        else
            seen << QString::fromLatin1(dialog->metaObject()->className());
        const Answer a = m_answers.isEmpty() ? Reject : m_answers.takeFirst();
        a == Accept ? dialog->accept() : dialog->reject();
    }

    QList<Answer> m_answers;
    QTimer m_poll;
};
