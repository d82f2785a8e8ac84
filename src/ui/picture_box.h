#pragma once
// A picture placed at the top-left of its box and scaled by one of three rules.
// It is decoded once, straight at the size it is shown (in device pixels), and
// drawn 1:1; it is decoded again only when the box or the screen's pixel
// ratio changes.

#include <QPixmap>
#include <QWidget>

namespace ui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Scaling {
        Fit,    // scaled to the box keeping proportions, shrunk or enlarged
        Shrink, // scaled down keeping proportions only when larger than the box
        Fill,   // stretched to fill the box exactly
    };

    PictureBox(const QString &objectName, const QString &resource, Scaling scaling, QWidget *parent);

    Scaling scaling() const { return m_scaling; }
    // The picture as drawn: decoded at pictureRect()'s size times the
    // device pixel ratio (null when the resource cannot be read).
    const QPixmap &pixmap() const;
    // The picture's size as stored (empty when the resource cannot be read).
    QSize sourceSize() const;
    // Where the picture is drawn inside the box.
    QRect pictureRect() const;
    // The rule alone: where a picture of `source` pixels goes in a box of `box`.
    static QRect pictureRect(QSize source, QSize box, Scaling scaling);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_resource;
    Scaling m_scaling;
    // Read from the file's header on first use; (-1, -1) until then.
    mutable QSize m_sourceSize{-1, -1};
    mutable QPixmap m_pixmap;
    mutable bool m_unreadable = false;
};

} // namespace ui
