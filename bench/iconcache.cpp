// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's part of the memory that many rounds used to take, alone:
// creates, paints and destroys a button box with OK and Cancel many times,
// as the word prompt did once a round, and prints the heap in use. With a
// fresh box each time the heap grows, because every fresh standard icon loads
// its pictures anew and the pixmap cache keeps what is drawn from them under
// the new pictures' keys; clearing that cache gives the memory back. Boxes
// that reuse one icon per button stay flat.
//   iconcache [BOXES]
#include <QApplication>
#include <QDialogButtonBox>
#include <QPixmapCache>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace
{

constexpr int reportEvery = 100;

double heapKiB()
{
    return double(mallinfo2().uordblks) / 1024;
}

// Makes and paints one box; with shared icons, its buttons get the icons kept in them.
void paintBox(QHash<int, QIcon> *shared)
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    if (shared) {
        for (QAbstractButton *button : box.buttons()) {
            const int which = box.standardButton(button);
            if (!shared->contains(which))
                shared->insert(which, button->icon());
            button->setIcon(shared->value(which));
        }
    }
    box.grab();
}

void series(const char *what, int boxes, QHash<int, QIcon> *shared)
{
    std::printf("%s\n  %6s %12s\n", what, "boxes", "heap KB");
    double first = 0;
    for (int i = 1; i <= boxes; ++i) {
        paintBox(shared);
        if (i % reportEvery == 0)
            std::printf("  %6d %12.0f\n", i, heapKiB());
        if (i == reportEvery)
            first = heapKiB();
    }
    if (boxes > reportEvery)
        std::printf("  growth after box %d: %.2f KB a box\n", reportEvery,
                    (heapKiB() - first) / (boxes - reportEvery));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int boxes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    {
        QDialogButtonBox probe(QDialogButtonBox::Ok);
        std::printf("Button boxes show icons here: %s; the pixmap cache holds up to %d KB\n",
                    probe.buttons().value(0)->icon().isNull() ? "no" : "yes",
                    QPixmapCache::cacheLimit());
    }
    paintBox(nullptr); // the first paint's one-time allocations
    series("Fresh icons in every box", boxes, nullptr);
    QPixmapCache::clear();
    std::printf("  after clearing the pixmap cache: %.0f heap KB\n", heapKiB());
    QHash<int, QIcon> shared;
    series("One icon per button, shared by every box", boxes, &shared);
    return 0;
}
