/*
 * Reads only an image's header to learn its size, then works out from the source size, box size
 * and scaling rule where the picture goes. It decodes the image at exactly that size in device
 * pixels into a cached pixmap, which paintEvent draws unscaled at the top-left. The caches are
 * mutable so const accessors can fill them. After a read or decode failure, m_unreadable stops
 * further reads and warnings.
 */
#include "ui/picture_box.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

PictureBox::PictureBox(const QString &objectName, const QString &resource, Scaling scaling, QWidget *parent)
    : QWidget(parent), m_resource(resource), m_scaling(scaling)
{
    setObjectName(objectName);
}

QSize PictureBox::sourceSize() const
{
    // The header is read once; after a failure it is not read again.
    if (!m_sourceSize.isValid() && !m_unreadable) {
        // The header alone: nothing is decoded here.
        QImageReader reader(m_resource);
        m_sourceSize = reader.size();
        if (!m_sourceSize.isValid()) {
            m_unreadable = true;
            qWarning("Picture %s cannot be read: %s", qPrintable(m_resource), qPrintable(reader.errorString()));
        }
    }
    // Once unreadable, the size is empty, so pictureRect is empty and pixmap is null.
    return m_unreadable ? QSize() : m_sourceSize;
}

QRect PictureBox::pictureRect(QSize source, QSize box, Scaling scaling)
{
    // isEmpty covers both the unread (-1, -1) size and zero sizes.
    if (source.isEmpty())
        return {};
    QSize picture = source;
    switch (scaling) {
    case Scaling::Fill:
        picture = box;
        break;
    case Scaling::Fit:
        // Example: a 200×100 source in a 50×50 box becomes 50×25. Under Shrink, a 40×20 source
        // would stay 40×20.
        picture.scale(box, Qt::KeepAspectRatio);
        break;
    case Scaling::Shrink:
        if (picture.width() > box.width() || picture.height() > box.height())
            picture.scale(box, Qt::KeepAspectRatio);
        break;
    }
    return {QPoint(0, 0), picture};
}

QRect PictureBox::pictureRect() const { return pictureRect(sourceSize(), size(), m_scaling); }

const QPixmap &PictureBox::pixmap() const
{
    const QSize shown = pictureRect().size();
    const qreal ratio = devicePixelRatioF();
    // Example: 50×25 shown at ratio 1.5 gives 75×38 pixels, since 37.5 rounds up.
    const QSize pixels(qRound(shown.width() * ratio), qRound(shown.height() * ratio));
    if (pixels.isEmpty()) {
        m_pixmap = QPixmap();
    } else if (m_pixmap.size() != pixels || m_pixmap.devicePixelRatio() != ratio) {
        // libjpeg decodes straight at a reduced scale; the rest of the way
        // is a smooth scale of that, done here once rather than at each paint.
        QImageReader reader(m_resource);
        reader.setScaledSize(pixels);
        QImage image = reader.read();
        if (image.isNull()) {
            qWarning("Picture %s cannot be decoded: %s", qPrintable(m_resource), qPrintable(reader.errorString()));
            // Marking the picture unreadable makes sourceSize empty, so later calls skip decoding
            // entirely.
            m_unreadable = true;
            m_pixmap = QPixmap();
        } else {
            m_pixmap = QPixmap::fromImage(std::move(image));
            // The ratio makes drawPixmap draw the pixmap at its logical size, one pixel per device
            // pixel.
            m_pixmap.setDevicePixelRatio(ratio);
        }
    }
    return m_pixmap;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const QPixmap &picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only for a left-button release inside the widget, so dragging off before
    // releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace ui
