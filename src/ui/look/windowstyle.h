// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace ui
{

// The one style the game window draws with, whatever the desktop's: Fusion,
// whose compact controls the twips layout fits, and which paints with the
// palette it is given. Its focus frame shows on every control that has the
// focus, in a colour that stands out from the palette's backgrounds.
class WindowStyle : public QProxyStyle
{
    Q_OBJECT
public:
    WindowStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    static QColor focusColour(const QPalette &palette);
    // The line round a control that carries no text: preferred, or as near to
    // it as stands out from what is outside and what is inside the line.
    static QColor outline(const QColor &outside, const QColor &inside, const QColor &preferred);
    // The desktop's palette with the text colours the window needs: text that
    // reads on its background, and disabled text that still reads but looks
    // plainly different.
    static QPalette readable(QPalette palette);

private:
    static void drawFocusFrame(const QStyleOption *option, QPainter *painter);
    static void drawOptionIndicator(const QStyleOption *option, QPainter *painter);
    void drawGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const;
};

} // namespace ui
