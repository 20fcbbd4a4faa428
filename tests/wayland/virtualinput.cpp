// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a wlroots virtual pointer and a virtual keyboard on the compositor's
// seat and works them as a hand would, with the commands and answers of
// handcommands.h. The keyboard sends each key with its modifiers' mask.
//   virtualinput WIDTH HEIGHT    the screen's size in pixels

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include "handcommands.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace
{

// Binds the seat and the two virtual-device managers from the registry, makes a pointer and a
// keyboard on them, hands over a keymap, then answers commands until standard input ends. The
// registry listener fills this struct during one roundtrip in main, and a Hand is built only when
// all three pointers are set. The keymap goes out before any key, since the key codes and modifier
// masks sent later are looked up in the same KeyboardMap. Requests are only queued as they are
// made; the roundtrip that ends a successful command sends them and waits for the compositor.
struct Globals {
    wl_seat *seat = nullptr;
    zwlr_virtual_pointer_manager_v1 *pointers = nullptr;
    zwp_virtual_keyboard_manager_v1 *keyboards = nullptr;
};

// Called once for each global while main's roundtrip runs. The first seat is kept and a further
// one matches no branch; of several managers of one kind the last wins. Binding at version 1
// limits the proxies to that version's requests and events.
void announce(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    const std::string_view kind(interface);
    if (kind == wl_seat_interface.name && !globals->seat)
        globals->seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (kind == zwlr_virtual_pointer_manager_v1_interface.name)
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (kind == zwp_virtual_keyboard_manager_v1_interface.name)
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

// libwayland aborts on an event whose listener entry is null, so removal needs a handler even
// though it is ignored.
void withdraw(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announce, withdraw};

// Event timestamps in milliseconds from a clock that never steps back. The cast keeps the low 32
// bits, so the value wraps after about 49.7 days.
uint32_t now()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class Hand : public HandCommands
{
public:
    // Both managers and the seat must be non-null, which main checks first. The display is
    // borrowed and must outlive this object.
    Hand(wl_display *display, const Globals &globals, uint32_t width, uint32_t height)
        : m_display(display), m_width(width), m_height(height)
    {
        m_pointer =
            zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
        m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards,
                                                                             globals.seat);
    }

    ~Hand()
    {
        zwlr_virtual_pointer_v1_destroy(m_pointer);
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
    }

    // A copy would destroy the same two proxies a second time.
    Hand(const Hand &) = delete;
    Hand &operator=(const Hand &) = delete;

    // The keymap is handed to the compositor, which gives it to the clients.
    bool loadKeymap()
    {
        if (!m_map.isValid())
            return false;
        const std::string text = m_map.text();
        // The terminating null is part of the keymap's size: a text of 5 bytes is sent as 6.
        const size_t size = text.size() + 1;
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        // A short write counts as failure, so a truncated keymap is never announced.
        const bool written = fd >= 0 && write(fd, text.c_str(), size) == ssize_t(size);
        if (written)
            zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                           uint32_t(size));
        // libwayland duplicates the descriptor when it queues the request, so this one can be
        // closed before anything is sent.
        if (fd >= 0)
            close(fd);
        return written;
    }

protected:
    std::string move(double x, double y) override
    {
        if (x >= m_width || y >= m_height)
            return "outside the screen";
        zwlr_virtual_pointer_v1_motion_absolute(m_pointer, now(), uint32_t(x), uint32_t(y),
                                                m_width, m_height);
        zwlr_virtual_pointer_v1_frame(m_pointer);
        return {};
    }

    std::string button(bool down) override
    {
        zwlr_virtual_pointer_v1_button(m_pointer, now(), BTN_LEFT,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED
                                            : WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(m_pointer);
        return {};
    }

    std::string chord(const std::string &name) override
    {
        return pressChord(name) ? std::string() : "no such key: " + name;
    }

    std::string text(const std::string &text) override
    {
        for (const char c : text)
            if (!typeCharacter(c))
                return std::string("cannot type: ") + c;
        return {};
    }

    std::string taken() override
    {
        return wl_display_roundtrip(m_display) < 0 ? "the compositor went away" : "";
    }

private:
    void press(uint32_t key, uint32_t modifiers)
    {
        // The mask goes ahead of the key so that it applies to the press, and is cleared
        // afterwards so that it does not reach the next key.
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, modifiers, 0, 0, 0);
        zwp_virtual_keyboard_v1_key(m_keyboard, now(), key, WL_KEYBOARD_KEY_STATE_PRESSED);
        zwp_virtual_keyboard_v1_key(m_keyboard, now(), key, WL_KEYBOARD_KEY_STATE_RELEASED);
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
    }

    bool typeCharacter(char c)
    {
        const std::optional<KeyboardMap::Place> place = m_map.findCharacter(c);
        if (!place)
            return false;
        // A shifted character is sent with the mask alone; no Shift key is pressed.
        press(place->key, place->shifted ? m_map.shiftMask() : 0);
        return true;
    }

    // Modifier keys are held down around the key, as a hand holds them.
    bool pressChord(const std::string &name)
    {
        const std::optional<KeyboardMap::Chord> chord = m_map.chord(name);
        // An unknown name returns before any event is sent, so no modifier is left held.
        if (!chord)
            return false;
        for (const uint32_t key : chord->held)
            zwp_virtual_keyboard_v1_key(m_keyboard, now(), key, WL_KEYBOARD_KEY_STATE_PRESSED);
        press(chord->place.key, chord->modifiers | (chord->place.shifted ? m_map.shiftMask() : 0));
        // Released in reverse order: keys held as a, b come up as b, a.
        for (auto key = chord->held.rbegin(); key != chord->held.rend(); ++key)
            zwp_virtual_keyboard_v1_key(m_keyboard, now(), *key, WL_KEYBOARD_KEY_STATE_RELEASED);
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
        return true;
    }

    wl_display *m_display;
    uint32_t m_width;
    uint32_t m_height;
    zwlr_virtual_pointer_v1 *m_pointer = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: virtualinput WIDTH HEIGHT\n");
        return 2;
    }
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtualinput: no compositor to connect to\n");
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    int status = 0;
    if (!globals.seat || !globals.pointers || !globals.keyboards) {
        std::fprintf(stderr,
                     "virtualinput: the compositor offers no virtual pointer or keyboard\n");
        status = 1;
    } else {
        Hand hand(display, globals, uint32_t(std::strtoul(argv[1], nullptr, 10)),
                  uint32_t(std::strtoul(argv[2], nullptr, 10)));
        if (!hand.loadKeymap() || wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "virtualinput: no keymap\n");
            status = 1;
        } else {
            hand.serve();
        }
    }
    if (globals.pointers)
        zwlr_virtual_pointer_manager_v1_destroy(globals.pointers);
    if (globals.keyboards)
        zwp_virtual_keyboard_manager_v1_destroy(globals.keyboards);
    if (globals.seat)
        wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
