// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionreporter.h"

#include "captionfit.h"
#include "ui/layout.h"

#include <QApplication>
#include <QEvent>
#include <QSaveFile>
#include <QStyle>
#include <QWidget>

CaptionReporter::CaptionReporter(QString path, QObject *parent)
    : QObject(parent), m_path(std::move(path))
{
    // One report after a burst of paints.
    m_pending.setSingleShot(true);
    m_pending.setInterval(20);
    connect(&m_pending, &QTimer::timeout, this, &CaptionReporter::write);
}

bool CaptionReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window->objectName() == QLatin1String(ui::windowName)) {
            m_window = window;
            m_pending.start();
        }
    }
    return false;
}

void CaptionReporter::write()
{
    if (!m_window)
        return;
    // First the style the desktop gave, which the window draws over.
    QStringList lines = {QStringLiteral("#desktop style\t") + QApplication::style()->name()};
    for (const CaptionFit &fit : captionFits(*m_window))
        lines << fit.line();
    // Written aside and renamed, so a reader never sees half a report.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        file.commit();
    }
}
