// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace ui
{

// A bordered letter square that drags itself: press on it and move, and its
// image follows the pointer until it is dropped. Without a pointer it takes
// the keyboard focus, and Space or Return drops it on the word.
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

signals:
    void dropOnWordRequested(ui::LetterTile *tile);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_pressPos;
    bool m_pressed = false;
};

} // namespace ui
