// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardmap.h"

#include <linux/input-event-codes.h>

#include <cstdlib>
#include <cstring>

// Compiles a US layout with libxkbcommon and searches it backwards, from a keysym to the key that
// types it. The modifier masks come from the compiled keymap and stay 0 if there is none. text and
// the searches hand m_keymap to xkb unchecked, so isValid must hold before they are called.
// findCharacter and chord turn their input into a keysym and leave the search to find.
KeyboardMap::KeyboardMap()
{
    m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    m_keymap = m_context ? xkb_keymap_new_from_names(m_context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                         : nullptr;
    if (!m_keymap)
        return;
    m_shift = 1u << xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_SHIFT);
    m_alt = 1u << xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_ALT);
    m_control = 1u << xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_CTRL);
    m_super = 1u << xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_LOGO);
}

KeyboardMap::~KeyboardMap()
{
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    if (m_context)
        xkb_context_unref(m_context);
}

std::string KeyboardMap::text() const
{
    char *text = xkb_keymap_get_as_string(m_keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

std::optional<KeyboardMap::Place> KeyboardMap::find(xkb_keysym_t sym) const
{
    // The lowest key code wins, and on one key the plain level comes before the shifted one. Codes
    // in xkb lie 8 above evdev's: an exclamation mark is found at code 10 on level 1, which gives
    // key 2 with Shift.
    for (xkb_keycode_t code = xkb_keymap_min_keycode(m_keymap);
         code <= xkb_keymap_max_keycode(m_keymap); ++code)
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const xkb_keysym_t *syms = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(m_keymap, code, 0, level, &syms);
            for (int i = 0; i < count; ++i)
                if (syms[i] == sym)
                    return Place{code - 8, level == 1};
        }
    return std::nullopt;
}

std::optional<KeyboardMap::Place> KeyboardMap::findCharacter(char c) const
{
    // Through uint8_t a char above 127 stays a Latin-1 code point, where a signed char would widen
    // to a huge number.
    return find(xkb_utf32_to_keysym(uint32_t(uint8_t(c))));
}

std::optional<KeyboardMap::Chord> KeyboardMap::chord(const std::string &name) const
{
    struct Modifier {
        const char *name;
        uint32_t key;
        uint32_t mask;
    };
    const Modifier known[] = {
        {"alt+", KEY_LEFTALT, m_alt},
        {"shift+", KEY_LEFTSHIFT, m_shift},
        {"ctrl+", KEY_LEFTCTRL, m_control},
        {"super+", KEY_LEFTMETA, m_super},
    };
    Chord chord;
    std::string rest = name;
    // Prefixes may come in any order, so passes repeat until one strips nothing: shift+alt+e loses
    // shift+ in the first pass and alt+ in the second, and held keeps that order.
    for (bool more = true; more;) {
        more = false;
        for (const Modifier &m : known)
            if (rest.rfind(m.name, 0) == 0) {
                rest.erase(0, std::strlen(m.name));
                chord.modifiers |= m.mask;
                chord.held.push_back(m.key);
                more = true;
            }
    }
    const xkb_keysym_t sym = xkb_keysym_from_name(rest.c_str(), XKB_KEYSYM_NO_FLAGS);
    const std::optional<Place> place = sym == XKB_KEY_NoSymbol ? std::nullopt : find(sym);
    if (!place)
        return std::nullopt;
    // Only place.shifted tells that the key itself needs Shift: alt+E leaves Shift out of held and
    // modifiers.
    chord.place = *place;
    return chord;
}
