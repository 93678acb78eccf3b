#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>

#include "platform/dialog/afx.h"

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

bool CBitmap::LoadBitmap(int resourceId) {
    QSvgRenderer renderer(QStringLiteral(":/bitmap/%1.svg").arg(resourceId));
    if (!renderer.isValid()) return false;
    const QSize size = renderer.defaultSize();
    // Rendered at the screen's pixel density so the artwork stays crisp on
    // high-DPI screens; its size in logical pixels is the bitmap's size.
    const qreal ratio = qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
    auto image = std::make_unique<QImage>(size * ratio, QImage::Format_RGB32);
    image->setDevicePixelRatio(ratio);
    image->fill(Qt::black);
    QPainter painter(image.get());
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    image_ = std::move(image);
    return true;
}

bool CBitmap::GetObject(BITMAP& info) const {
    if (!image_) return false;
    const QSizeF size = image_->deviceIndependentSize();
    info.bmWidth = qRound(size.width());
    info.bmHeight = qRound(size.height());
    return true;
}

void CBitmap::DeleteObject() { image_.reset(); }

void CPaintDC::StretchBlt(int x, int y, int width, int height, const CBitmap& source, int sx,
                          int sy, int sourceWidth, int sourceHeight) {
    const QImage* image = source.image();
    if (!image || sourceWidth <= 0 || sourceHeight <= 0) return;
    if (!update_.intersects(QRect(x, y, width, height))) return;
    const QRectF target(x, y, width, height);
    // The part of the source rectangle beyond the bitmap is black.
    painter_.fillRect(target, Qt::black);
    const QSizeF bitmapSize = image->deviceIndependentSize();
    const double scaleX = double(width) / sourceWidth;
    const double scaleY = double(height) / sourceHeight;
    const QRectF visible = QRectF(QPointF(sx, sy), QSizeF(sourceWidth, sourceHeight))
                               .intersected(QRectF(QPointF(0, 0), bitmapSize));
    if (visible.isEmpty()) return;
    const QRectF dest(x + (visible.x() - sx) * scaleX, y + (visible.y() - sy) * scaleY,
                      visible.width() * scaleX, visible.height() * scaleY);
    const qreal ratio = image->devicePixelRatio();
    const QRectF sourcePixels(visible.x() * ratio, visible.y() * ratio, visible.width() * ratio,
                              visible.height() * ratio);
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(dest, *image, sourcePixels);
    painter_.restore();
}
