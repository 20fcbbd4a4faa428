// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the window styles of the visible top-level window of the given
// title, as Windows holds them, with the names of the frame's bits:
//   windowstyles TITLE
// Run under wine beside the game, in its prefix; status 1 if no such window.

#include <windows.h>

#include <cstdio>

namespace
{

struct Bit
{
    LONG_PTR mask;
    const char *name;
};

constexpr Bit frameBits[] = {
    {WS_CAPTION, "WS_CAPTION"},         {WS_DLGFRAME, "WS_DLGFRAME"},
    {WS_THICKFRAME, "WS_THICKFRAME"},   {WS_SYSMENU, "WS_SYSMENU"},
    {WS_MINIMIZEBOX, "WS_MINIMIZEBOX"}, {WS_MAXIMIZEBOX, "WS_MAXIMIZEBOX"},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: windowstyles TITLE\n");
        return 2;
    }
    HWND window = FindWindowA(nullptr, argv[1]);
    while (window && !IsWindowVisible(window))
        window = FindWindowExA(nullptr, window, nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "windowstyles: no window \"%s\"\n", argv[1]);
        return 1;
    }
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    std::printf("0x%08llx", static_cast<unsigned long long>(style));
    for (const Bit &bit : frameBits)
        if ((style & bit.mask) == bit.mask)
            std::printf(" %s", bit.name);
    std::printf("\n");
    return 0;
}
