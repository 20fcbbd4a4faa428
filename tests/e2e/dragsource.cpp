// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for another program on the desktop. "source text|file" shows a
// square to drag plain text or a file URL from, and prints how the drag ended;
// "target" shows a text box that takes drops and prints when a drag is over
// it and what it got.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

namespace
{

class Source : public QLabel
{
public:
    explicit Source(bool file) : m_file(file)
    {
        setText(file ? "file" : "text");
        setAlignment(Qt::AlignCenter);
        setFixedSize(120, 120);
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || m_dragging)
            return;
        m_dragging = true;
        auto *mime = new QMimeData;
        if (m_file)
            mime->setUrls({QUrl::fromLocalFile("/etc/hostname")});
        else
            mime->setText("E");
        QDrag drag(this);
        drag.setMimeData(mime);
        const Qt::DropAction result = drag.exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        std::printf("drag ended: %s\n", result == Qt::IgnoreAction ? "refused" : "accepted");
        std::fflush(stdout);
        m_dragging = false;
    }

private:
    bool m_file;
    bool m_dragging = false;
};

class Target : public QLineEdit
{
protected:
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        std::printf("target drag over\n");
        std::fflush(stdout);
        QLineEdit::dragMoveEvent(event);
    }
    void dropEvent(QDropEvent *event) override
    {
        std::printf("target got: %s\n", qPrintable(event->mimeData()->text()));
        std::fflush(stdout);
        QLineEdit::dropEvent(event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? argv[1] : "source";
    QWidget *window = nullptr;
    if (mode == "target") {
        auto *target = new Target;
        target->setFixedSize(200, 60);
        window = target;
    } else {
        window = new Source(argc > 2 && QString(argv[2]) == "file");
    }
    window->setWindowTitle("Drag helper " + mode);
    window->show();
    return app.exec();
}
