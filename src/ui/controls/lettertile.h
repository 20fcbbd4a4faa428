// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

namespace ui
{

// A bordered letter square that drags itself: press on it and move, and its
// image follows the pointer until it is dropped. Without a pointer it takes
// the keyboard focus, and Space or Return drops it on the word.
//
// It draws its caption itself, as a label that takes the focus would, but
// builds no text document for it: its caption is one letter, never selected
// or edited. A focusable label's document, some 16 KB of heap each and Qt's
// document code besides, cost 876 KB at start for the 26 tiles
// (docs/memory-at-start.md).
class LetterTile : public QFrame
{
    Q_OBJECT
public:
    static constexpr const char *mimeType = "application/x-vornak-letter-tile";

    explicit LetterTile(QWidget *parent = nullptr);

    // A tile carries one capital letter A to Z.
    static bool isLetter(const QString &caption);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // Asks for the tile to be dropped on the word; an enabled, shown tile only.
    void dropOnWord();

signals:
    void dropOnWordRequested(ui::LetterTile *tile);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawCaption(QPainter &painter) const;

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPoint m_pressPos;
    bool m_pressed = false;
};

} // namespace ui
