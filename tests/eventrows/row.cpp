// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One row of the event table, its control and event given by the build
// (ROW_CONTROL, ROW_EVENT): it compiles only where the window has the control
// and the control raises the event.

#include "app/bindings.h"
#include "ui/controls/letterslot.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"

#include <QLabel>
#include <QPushButton>

namespace
{

void procedure(game::FormCode &, const ui::EventArgs &) {}

} // namespace

constexpr app::Binding row = app::on<&ui::Window::ROW_CONTROL, ui::Event::ROW_EVENT>(procedure);
