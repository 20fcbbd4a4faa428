// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keyboardmap.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// What a hand helper (virtualinput, fakeinput, remotedesktop) takes on its
// standard input, one command a line, each answered "ok" once the
// compositor has taken it, or "error ..." when it cannot be done:
//   move X Y        the pointer to that place of the screen (logical pixels)
//   down | up       the left button
//   key [MOD+]NAME  one key by its keysym name, as in alt+e or super+Prior
//   type TEXT       the text, key by key
// Each helper works them through its own desktop's input device.
class HandCommands
{
public:
    virtual ~HandCommands() = default;
    // Says "ready", then answers each line until the input ends.
    void serve();
    // Runs one command line; the answer's text, empty when it went well.
    std::string run(const std::string &line);

protected:
    // Each of these gives the answer's text, empty when it went well.
    virtual std::string move(double x, double y) = 0;
    virtual std::string button(bool down) = 0;
    // A chord and a text, for a device that sends plain key codes: each key
    // with the modifier keys held down around it, as a hand holds them.
    virtual std::string chord(const std::string &name);
    virtual std::string text(const std::string &text);
    // One key of such a device, down or up.
    virtual std::string keyCode(uint32_t code, bool down);
    // A helper's own command, with the rest of its line.
    virtual std::string command(const std::string &verb, std::istringstream &words);
    // Once a command has been sent: waits until the compositor has taken it.
    virtual std::string taken() { return {}; }

    KeyboardMap m_map;

private:
    std::string press(const std::vector<KeyboardMap::Stroke> &strokes);
};
