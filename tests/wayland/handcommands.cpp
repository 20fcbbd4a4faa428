// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handcommands.h"

#include <iostream>

void HandCommands::serve()
{
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        const std::string error = run(line);
        std::cout << (error.empty() ? "ok" : "error " + error) << std::endl;
    }
}

std::string HandCommands::run(const std::string &line)
{
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    const std::string rest =
        line.size() > verb.size() + 1 ? line.substr(verb.size() + 1) : std::string();
    std::string error;
    if (verb == "move") {
        double x = -1, y = -1;
        words >> x >> y;
        error = x < 0 || y < 0 ? "outside the screen" : move(x, y);
    } else if (verb == "down" || verb == "up") {
        error = button(verb == "down");
    } else if (verb == "key") {
        error = chord(rest);
    } else if (verb == "type") {
        error = text(rest);
    } else {
        error = command(verb, words);
    }
    return error.empty() ? taken() : error;
}

std::string HandCommands::chord(const std::string &name)
{
    const auto strokes = m_map.chordStrokes(name);
    return strokes ? press(*strokes) : "no such key: " + name;
}

std::string HandCommands::text(const std::string &text)
{
    const auto strokes = m_map.textStrokes(text);
    return strokes ? press(*strokes) : "cannot type: " + text;
}

std::string HandCommands::keyCode(uint32_t, bool)
{
    return "this device takes no plain key codes";
}

std::string HandCommands::command(const std::string &verb, std::istringstream &)
{
    return "unknown command: " + verb;
}

std::string HandCommands::press(const std::vector<KeyboardMap::Stroke> &strokes)
{
    std::string error;
    for (const KeyboardMap::Stroke &stroke : strokes) {
        for (const uint32_t k : stroke.held)
            error += keyCode(k, true);
        error += keyCode(stroke.key, true);
        error += keyCode(stroke.key, false);
        for (auto k = stroke.held.rbegin(); k != stroke.held.rend(); ++k)
            error += keyCode(*k, false);
        if (!error.empty())
            return error;
    }
    return error;
}
