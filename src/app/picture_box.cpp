/*
 * Shows a resource picture, loaded once at construction, anchored at the box's top left and sized
 * by the chosen rule; it paints with smooth scaling and emits clicked on a left-button release
 * inside the box.
 */
#include "app/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString &objectName, const QString &resource, Scaling scaling, QWidget *parent)
    : QWidget(parent), m_pixmap(resource), m_scaling(scaling)
{
    setObjectName(objectName);
}

QRect PictureBox::pictureRect() const
{
    // A missing or unreadable resource gives a null pixmap and an empty rect, so nothing is drawn.
    if (m_pixmap.isNull())
        return {};
    const QSize box = size();
    QSize picture = m_pixmap.size();
    switch (m_scaling) {
    case Scaling::Fill:
        picture = box;
        break;
    case Scaling::Fit:
        picture.scale(box, Qt::KeepAspectRatio);
        break;
    case Scaling::Shrink:
        // A 120 x 90 picture in a 105 x 89 box becomes 105 x 78; a 60 x 40 one keeps its size.
        if (picture.width() > box.width() || picture.height() > box.height())
            picture.scale(box, Qt::KeepAspectRatio);
        break;
    }
    return {QPoint(0, 0), picture};
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), m_pixmap);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A release after dragging out of the box emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}
