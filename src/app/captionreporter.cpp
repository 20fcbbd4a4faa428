// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/captionreporter.h"

#include "ui/captionfit.h"

#include <QApplication>
#include <QEvent>
#include <QSaveFile>
#include <QStyle>
#include <QWidget>

namespace app
{

CaptionReporter::CaptionReporter(QWidget &window, QString path)
    : m_window(window), m_path(std::move(path))
{
    // One report after a burst of paints.
    m_pending.setSingleShot(true);
    m_pending.setInterval(20);
    connect(&m_pending, &QTimer::timeout, this, &CaptionReporter::write);
    QApplication::instance()->installEventFilter(this);
}

bool CaptionReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == &m_window || m_window.isAncestorOf(widget))
            m_pending.start();
    }
    return false;
}

void CaptionReporter::write()
{
    // First the style the desktop gave, which the window draws over.
    QStringList lines = {QStringLiteral("#desktop style\t") + QApplication::style()->name()};
    for (const ui::CaptionFit &fit : ui::captionFits(m_window))
        lines << fit.line();
    // Written aside and renamed, so a reader never sees half a report.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        file.commit();
    }
}

} // namespace app
