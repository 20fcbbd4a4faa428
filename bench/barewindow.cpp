// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a window of the game's size needs: one button, and one hidden
// text box so that Qt sets up text input as it does for the game.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(482, 456);
    auto *button = new QPushButton(QStringLiteral("&Exit"), &window);
    button->setGeometry(16, 400, 97, 33);
    auto *edit = new QLineEdit(&window);
    edit->hide();
    QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);
    window.show();
    return app.exec();
}
