// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A plain US keymap, as the test hands type keys: where each key sits on it
// and which modifier keys a chord such as alt+e holds around its key.
class KeyboardMap
{
public:
    // Where a keysym sits: its evdev key code, and whether it needs Shift.
    struct Place {
        uint32_t key;
        bool shifted;
    };
    // A chord's modifier keys, held down in order, with their mask, and its key.
    struct Chord {
        std::vector<uint32_t> held;
        uint32_t modifiers = 0;
        Place place;
    };

    KeyboardMap();
    ~KeyboardMap();
    KeyboardMap(const KeyboardMap &) = delete;
    KeyboardMap &operator=(const KeyboardMap &) = delete;

    bool isValid() const { return m_keymap != nullptr; }
    // The keymap in xkb's text form, for a compositor that takes the client's.
    std::string text() const;
    uint32_t shiftMask() const { return m_shift; }

    std::optional<Place> find(xkb_keysym_t sym) const;
    std::optional<Place> findCharacter(char c) const;
    // "alt+e", "shift+Tab", "super+Prior": modifiers by name, the key by its keysym name.
    std::optional<Chord> chord(const std::string &name) const;

private:
    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    uint32_t m_shift = 0;
    uint32_t m_alt = 0;
    uint32_t m_control = 0;
    uint32_t m_super = 0;
};
