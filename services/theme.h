#pragma once

#include <QPalette>
#include <QString>

class QWidget;

// Makes Fusion the application style, once: later calls keep the style
// object installed, also while a style sheet hides its name.
void ensureFusionStyle();

QPalette darkPalette();
// Fusion's standard palette (the application's palette when Fusion is missing).
QPalette lightPalette();

// The font families, in order, for an interface language code: the CJK
// variant of that language first (fontconfig picks none by locale, so the
// family is named), else the desktop's Latin default with the Simplified
// Chinese variant behind it.
QString interfaceFontFamilies(const QString &languageCode);

// Applies the theme the setting appTheme names ("dark" exactly: dark; any
// other text: light): palette, style sheet and the title bars of the visible
// windows. The caller hands in the setting's value; the sheet's fonts are
// those of the interface language applied last.
void applyTheme(const QString &appTheme);

// Colours a window's native title bar where the window system allows it;
// nothing for a null pointer or a widget that is no window.
void applyTitleBarTheme(QWidget *window, bool dark);

// Installs, once per process, the application-wide filter that colours the
// title bar of every window when it is shown, after the theme applied last;
// nothing where the title-bar backend wants no attributes.
void installShowCaptionHook();
