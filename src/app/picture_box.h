#pragma once
// A picture placed at the top-left of its box and scaled by one of three rules.

#include <QPixmap>
#include <QWidget>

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
    const QPixmap &pixmap() const { return m_pixmap; }
    // Where the picture is drawn inside the box.
    QRect pictureRect() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    Scaling m_scaling;
};
