#pragma once
// Answers the modal dialogs that open while it lives (a test's taps, an alert from the store): one answer
// each in the order given, `otherwise` for any dialog beyond them, and records what each dialog said.
// `look`, where given, reads each dialog before it is answered.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

class DialogAnswers : public QObject {
public:
    enum Answer { Accept, Reject };

    explicit DialogAnswers(QList<Answer> answers = {}, Answer otherwise = Reject,
                           std::function<void(QDialog*)> look = {})
        : m_answers(std::move(answers)), m_otherwise(otherwise), m_look(std::move(look)) {
        connect(&m_poll, &QTimer::timeout, this, &DialogAnswers::answer);
        m_poll.start(10);
    }

    /// One line per dialog answered: a message box's text, or the dialog's class name.
    QStringList seen;

private:
    void answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return; // an answered dialog is hidden at once, so each is answered once
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            seen << box->text();
        else
            seen << QString::fromLatin1(dialog->metaObject()->className());
        if (m_look)
            m_look(dialog);
        const Answer a = m_answers.isEmpty() ? m_otherwise : m_answers.takeFirst();
        a == Accept ? dialog->accept() : dialog->reject();
    }

    QList<Answer> m_answers;
    Answer m_otherwise;
    std::function<void(QDialog*)> m_look;
    QTimer m_poll;
};
