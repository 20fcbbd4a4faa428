// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace app
{

// A test hook: after the window paints, writes where each shown caption lands
// (ui::captionFits, one line each) to a file, whole, so that the end-to-end
// tests can check from outside that no caption is cut off in the look at hand.
// A first line, starting with #, names the style the desktop set.
class CaptionReporter : public QObject
{
    Q_OBJECT
public:
    // The environment variable that names the file; unset, there is no report.
    static constexpr const char *variable = "VORNAK_CAPTION_REPORT";

    CaptionReporter(QWidget &window, QString path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void write();

    QWidget &m_window;
    QString m_path;
    QTimer m_pending;
};

} // namespace app
