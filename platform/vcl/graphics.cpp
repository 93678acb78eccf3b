#include "platform/vcl/graphics.h"

#include <QApplication>
#include <QPalette>

#include "platform/common/fonts.h"

namespace vcl {

QColor toQColor(TColor color) {
    const QPalette palette = QApplication::palette();
    switch (color) {
        case clWindow:
            return palette.color(QPalette::Base);
        case clWindowText:
            return palette.color(QPalette::WindowText);
        case clBtnFace:
            return palette.color(QPalette::Button);
        default:
            break;
    }
    const unsigned bgr = color;
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QFont toQFont(const TFont& font) {
    return platform::fontWithFallback(QString::fromStdString(font.name), font.height, font.bold);
}

}  // namespace vcl
