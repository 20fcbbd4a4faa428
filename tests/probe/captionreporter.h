// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

// After the game window paints, writes where each shown caption lands
// (captionFits, one line each) to a file, whole, so that the end-to-end looks
// test can check from outside that no caption is cut off in the look at hand.
// A first line, starting with #, names the style the desktop set. Only the
// test's probe build of the game has it; the shipped game writes no file.
// It reports once installed as the application's event filter.
class CaptionReporter : public QObject
{
    Q_OBJECT
public:
    // The environment variable that names the file; unset, there is no report.
    static constexpr const char *variable = "VORNAK_CAPTION_REPORT";

    CaptionReporter(QString path, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void write();

    QPointer<QWidget> m_window;
    QString m_path;
    QTimer m_pending;
};
