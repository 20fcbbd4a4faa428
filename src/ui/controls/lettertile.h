// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace ui
{

// A bordered letter square that drags itself: press on it and move, and its
// image follows the pointer until it is dropped. Without a pointer it takes
// the keyboard focus, and Space or Return drops it on the word.
//
// A label that can take the focus builds a text document of its own (some
// 16 KB a tile) to draw its caption with. A tile draws its letter itself, in
// the place and colour that document gives it, and builds none.
class LetterTile : public QLabel
{
    Q_OBJECT
public:
    static constexpr const char *mimeType = "application/x-vornak-letter-tile";

    explicit LetterTile(QWidget *parent = nullptr);

    // A tile carries one capital letter A to Z.
    static bool isLetter(const QString &caption);

    // Asks for the tile to be dropped on the word; an enabled, shown tile only.
    void dropOnWord();

    // The label's caption, set while the label sees no focus policy, so that
    // it builds no document for it.
    void setText(const QString &text);

signals:
    void dropOnWordRequested(ui::LetterTile *tile);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawCaption(QPainter &painter) const;

    QPoint m_pressPos;
    bool m_pressed = false;
};

} // namespace ui
