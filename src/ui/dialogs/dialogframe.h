// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace ui
{

// A dialog of the game window: a title and a close box, no minimise or
// maximise, whoever draws the title bar. Window managers and Qt's own title
// bar read these hints; a window that could be minimised apart from the game
// window, or maximised, would no longer sit over it.
void frameAsDialog(QWidget &dialog);

} // namespace ui
