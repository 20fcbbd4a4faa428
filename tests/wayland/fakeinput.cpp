// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KWin's fake input device, worked as a hand would, one command a line from
// standard input, with the same commands and answers as virtualinput:
//   move X Y        the pointer to that place of the screen (logical pixels)
//   down | up       the left button
//   key [MOD+]NAME  one key by its keysym name, as in alt+e or super+Prior
//   type TEXT       the text, key by key
// KWin reads the keys with its own keymap, a plain US one as here.
//   fakeinput

#include "fake-input-client-protocol.h"

#include "keyboardmap.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstdio>
#include <iostream>
#include <sstream>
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

class Hand
{
public:
    Hand(wl_display *display, org_kde_kwin_fake_input *input) : m_display(display), m_input(input)
    {
        org_kde_kwin_fake_input_authenticate(m_input, "Vornak tests", "plays the game");
    }

    bool isReady() const { return m_map.isValid(); }

    // Runs one command line; the answer's text, empty when it went well.
    std::string run(const std::string &line)
    {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "move") {
            double x = -1, y = -1;
            words >> x >> y;
            if (x < 0 || y < 0)
                return "outside the screen";
            org_kde_kwin_fake_input_pointer_motion_absolute(m_input, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
        } else if (verb == "down" || verb == "up") {
            org_kde_kwin_fake_input_button(m_input, BTN_LEFT,
                                           verb == "down" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                          : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (verb == "key") {
            std::string name;
            words >> name;
            const std::optional<KeyboardMap::Chord> chord = m_map.chord(name);
            if (!chord)
                return "no such key: " + name;
            std::vector<uint32_t> held = chord->held;
            if (chord->place.shifted)
                held.push_back(KEY_LEFTSHIFT);
            press(held, chord->place.key);
        } else if (verb == "type") {
            const std::string text = line.size() > 5 ? line.substr(5) : std::string();
            for (const char c : text) {
                const std::optional<KeyboardMap::Place> place = m_map.findCharacter(c);
                if (!place)
                    return std::string("cannot type: ") + c;
                press(place->shifted ? std::vector<uint32_t>{KEY_LEFTSHIFT}
                                     : std::vector<uint32_t>{},
                      place->key);
            }
        } else {
            return "unknown command: " + verb;
        }
        return wl_display_roundtrip(m_display) < 0 ? "the compositor went away" : "";
    }

private:
    // Modifier keys are held down around the key, as a hand holds them.
    void press(const std::vector<uint32_t> &held, uint32_t key)
    {
        for (const uint32_t k : held)
            org_kde_kwin_fake_input_keyboard_key(m_input, k, WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(m_input, key, WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(m_input, key, WL_KEYBOARD_KEY_STATE_RELEASED);
        for (auto k = held.rbegin(); k != held.rend(); ++k)
            org_kde_kwin_fake_input_keyboard_key(m_input, *k, WL_KEYBOARD_KEY_STATE_RELEASED);
    }

    wl_display *m_display;
    org_kde_kwin_fake_input *m_input;
    KeyboardMap m_map;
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
            std::cout << "ready" << std::endl;
            for (std::string line; std::getline(std::cin, line);) {
                const std::string error = hand.run(line);
                std::cout << (error.empty() ? "ok" : "error " + error) << std::endl;
            }
        }
        org_kde_kwin_fake_input_destroy(globals.input);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
