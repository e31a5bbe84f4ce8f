#pragma once
// A label that keeps a picture of each text it has shown and paints a text it has seen again from that
// picture. For the roll gauge: the roll angle's rich text changes a few times a second among a few dozen
// values, and parsing, laying out and filling 96 px glyphs at each change cost more than all the
// gauge's other repaints together; the caption under it is painted again at each of those changes.
// What it paints is what QLabel paints; the text, the font and the other properties behave as QLabel's.
//
// A picture is taken when a text is set or the label is shown while its window is on screen, never
// inside a paint; a text without a picture, and any text painted on a device that is not a raster image,
// is painted by QLabel. Pictures are forgotten when the font, the palette, the style or the
// size changes; alignment, margins, indent, text format and word wrap are part of a picture's key.

#include <QCache>
#include <QLabel>
#include <QPixmap>
#include <QPoint>

class CachedTextLabel : public QLabel {
    Q_OBJECT

public:
    explicit CachedTextLabel(QWidget* parent = nullptr);

    /// QLabel::setText, and a picture of the text when the label is on screen and has none yet.
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Picture {
        QPixmap pixmap; ///< the painted part only, in device pixels
        QPoint offset;  ///< where that part lies in the label
    };
    /// What a picture depends on besides the font, the palette, the style and the size.
    struct Key {
        int alignment;
        int margin;
        int indent;
        int format;
        bool wordWrap;
        qreal ratio;
        QString text;
        bool operator==(const Key& other) const;
    };
    friend uint qHash(const Key& key, uint seed);
    Key key() const;
    void takePicture();

    QCache<Key, Picture> m_pictures;
    bool m_taking = false; ///< QLabel paints into a picture
};
