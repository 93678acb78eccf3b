#pragma once
// Colours, fonts and places of the form controls, given the way a form
// designer lists them: pixels relative to the parent at 96 dpi.

#include <QColor>
#include <QFont>
#include <string>

namespace vcl {

using String = std::string;  // UTF-8

// Plain colours are 0x00BBGGRR; the high bit marks a colour of the desktop
// scheme, looked up when the control is painted.
enum TColor : unsigned {
    clBlack = 0x000000,
    clAqua = 0xFFFF00,
    clWindow = 0x80000005,
    clWindowText = 0x80000008,
    clBtnFace = 0x8000000F,
};

QColor toQColor(TColor color);

struct TFont {
    String name;
    int height = 11;  // pixels
    bool bold = false;
    TColor color = clWindowText;
};

// The named face at its pixel height, falling back to an installed face that
// can show Chinese text.
QFont toQFont(const TFont& font);

struct TBounds {
    int left;
    int top;
    int width;
    int height;
};

}  // namespace vcl
