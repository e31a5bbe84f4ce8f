#pragma once
// The text-fit check: every text a widget tree shows, painted as the widgets paint it, and the texts
// whose glyphs are cut by their widget (its bounds, or the clip it draws within: a label's contents
// rectangle, a button's face, a painted list row's cell; and the part of it that its parents leave in
// view) or elided by it. Labels, buttons and every other widget that paints text are painted as they
// stand; a list's rows are painted one by one, also those scrolled out of sight; a combo box's entries
// are painted both in its field, each as the current entry, and as rows of its list. Text that scrolls (a
// text area's lines below its bottom) is not cut. A widget that elides on purpose says so with the dynamic
// property "elidesOnPurpose" set true.
//
// Also the texts that run into each other, where both can be seen: their glyphs' outlines share area
// (more than half a pixel each way, so anti-aliasing does not count), or, texts of two widgets on one
// line, they are closer than a blank of their fonts, so that they read as one ("192-1234HEURES"). What
// can be seen of a text is what its widget's clip and its parents leave in view, less what widgets
// painted above it cover with opaque painting (a background, a filled shape, an opaque picture), as the
// keyboard or the alarm pop-up covers the screen beneath. The glyphs of one widget's texts are compared
// too (lines of a label, texts a widget paints), and so are those of one list row, painted alone; the
// runs of one line of a label may touch.
//
// And the texts that run under another widget of their own form: glyphs that the opaque painting of a
// widget of the same screen, overlay or dialog, painted above, hides (a wrapped line of the alarm
// pop-up's name under its help text), by more than half a pixel each way; what is of one form is told in
// TextForms.h. An overlay of its own over a screen, or over another overlay, hides on purpose.
//
// And the lines that a word-wrapped label breaks badly: inside a word, where neither a blank nor a
// punctuation mark stands (Japanese and Chinese wrap between any two characters: "くだ|さい。"), or, in a
// text that breaks its lines itself (the network screen's warnings), anywhere: its lines are laid out by
// the text, and a wrap within one leaves a word or two alone below it ("valide"). A translation mends
// them with line breaks of its own.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

struct TextOverflow {
    QString widget;    ///< where: class and object names from the inspected widget down
    QString text;      ///< the line or run that does not fit, as drawn
    QStringList shown; ///< the widget's whole texts (a label's, a button's, a row's data), where known
    QRect ink;         ///< where its glyphs lie, in the widget's coordinates
    QRect visible;     ///< what the widget lets be seen there
    bool elided = false;

    /// "cut at the right by 12 px", "elided".
    QString how() const;
};

/// Two texts whose glyphs overlap where both can be seen, or a text that runs under the opaque painting
/// of another widget of its form.
struct TextOverlap {
    QString widget;      ///< where the text painted first (beneath) is: class and object names
    QString text;        ///< that text, as drawn
    QStringList shown;   ///< its widget's whole texts, where known
    QString otherWidget; ///< what hides it: the outermost widget of those whose painting does
    QString otherText;   ///< the text painted after it, over it or beside it; what hides it draws there
                         ///< (else its first text, or none)
    QStringList otherShown;
    QRect common;             ///< where both meet, in the inspected widget's coordinates
    std::optional<int> apart; ///< px between the two texts when their glyphs do not share area
    bool under = false;       ///< the text runs under the other widget's opaque painting, hidden there

    /// "runs into Screen/QLabel#b "HOURS"", with " (3 px apart, less than a blank)" where they do not touch;
    /// "runs under Screen/QTextEdit#help "Call your dealer."".
    QString how() const;
};

/// A break that a label's word wrap put where it reads badly (see above).
struct TextWrap {
    QString widget;    ///< where: class and object names from the inspected widget down
    QString text;      ///< the line that the wrap broke, as the text has it
    QStringList shown; ///< the label's whole text
    QString before;    ///< the end of the line before the break, from its last blank
    QString after;     ///< the start of the line after it, to its first blank
    bool splitsWord;   ///< else it breaks one of the text's own lines between two words

    /// "splits a word: "くだ|さい。"", "breaks a line of its own before "valide"".
    QString how() const;
};

namespace textfit {

struct Findings {
    QList<TextOverflow> overflows;
    QList<TextOverlap> overlaps;
    QList<TextWrap> wraps;
};

/// What does not fit in `top` and its visible descendants, and the texts there that run into each other
/// or under another widget.
Findings check(QWidget* top);

/// What does not fit in `top` and its visible descendants, as they are now.
QList<TextOverflow> inspect(QWidget* top);

/// Every line or run of text that `top` and its visible descendants draw, as they are now, measured the
/// same way (list rows and combo box entries included).
QStringList drawnTexts(QWidget* top);

} // namespace textfit
