// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KWin's fake input device, worked as a hand would, with the commands and
// answers of handcommands.h. KWin reads the keys with its own keymap, a plain US one as here.
//   fakeinput

#include "fake-input-client-protocol.h"

#include "handcommands.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstdio>
#include <string>

namespace
{

struct Globals {
    org_kde_kwin_fake_input *input = nullptr;
};

// Version 4 brings the keyboard.
constexpr uint32_t keyboardVersion = 4;

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::string_view(interface) == org_kde_kwin_fake_input_interface.name &&
        version >= keyboardVersion)
        globals->input = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, keyboardVersion));
}

void withdraw(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announce, withdraw};

class Hand : public HandCommands
{
public:
    Hand(wl_display *display, org_kde_kwin_fake_input *input) : m_display(display), m_input(input)
    {
        org_kde_kwin_fake_input_authenticate(m_input, "Vornak tests", "plays the game");
    }

    bool isReady() const { return m_map.isValid(); }

protected:
    std::string move(double x, double y) override
    {
        org_kde_kwin_fake_input_pointer_motion_absolute(m_input, wl_fixed_from_double(x),
                                                        wl_fixed_from_double(y));
        return {};
    }

    std::string button(bool down) override
    {
        org_kde_kwin_fake_input_button(m_input, BTN_LEFT,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED
                                            : WL_POINTER_BUTTON_STATE_RELEASED);
        return {};
    }

    std::string keyCode(uint32_t code, bool down) override
    {
        org_kde_kwin_fake_input_keyboard_key(m_input, code,
                                             down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                  : WL_KEYBOARD_KEY_STATE_RELEASED);
        return {};
    }

    std::string taken() override
    {
        return wl_display_roundtrip(m_display) < 0 ? "the compositor went away" : "";
    }

private:
    wl_display *m_display;
    org_kde_kwin_fake_input *m_input;
};

} // namespace

int main(int argc, char **)
{
    if (argc != 1) {
        std::fprintf(stderr, "usage: fakeinput\n");
        return 2;
    }
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "fakeinput: no compositor to connect to\n");
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    int status = 0;
    if (!globals.input) {
        std::fprintf(stderr, "fakeinput: the compositor offers no fake input with a keyboard "
                             "(KWin without KWIN_WAYLAND_NO_PERMISSION_CHECKS?)\n");
        status = 1;
    } else {
        Hand hand(display, globals.input);
        if (!hand.isReady() || wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "fakeinput: no keymap\n");
            status = 1;
        } else {
            hand.serve();
        }
        org_kde_kwin_fake_input_destroy(globals.input);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
