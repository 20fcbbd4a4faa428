// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: packs PNG pictures, as they are, into one Windows icon file,
// which the program's resources take as its icon in Explorer and the Start
// menu. Windows reads PNG entries of any size up to 256 pixels.
//   icofile OUTPUT PNG...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

void put16(Bytes &out, std::uint32_t value)
{
    out.push_back(value & 0xff);
    out.push_back((value >> 8) & 0xff);
}

void put32(Bytes &out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A PNG's width or height, from its header chunk (big-endian, at 16 and 20).
std::uint32_t pngSide(const Bytes &png, std::size_t at)
{
    return std::uint32_t(png[at]) << 24 | std::uint32_t(png[at + 1]) << 16 |
           std::uint32_t(png[at + 2]) << 8 | png[at + 3];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT PNG...\n", argv[0]);
        return 2;
    }
    std::vector<Bytes> pictures;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        Bytes png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (png.size() < 24 ||
            !std::equal(std::begin(signature), std::end(signature), png.begin()) ||
            pngSide(png, 16) > 256 || pngSide(png, 20) > 256) {
            std::fprintf(stderr, "icofile: %s is no PNG of at most 256 x 256 pixels\n", argv[i]);
            return 1;
        }
        pictures.push_back(std::move(png));
    }

    constexpr std::uint32_t headerSize = 6;
    constexpr std::uint32_t entrySize = 16;
    Bytes out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, std::uint32_t(pictures.size()));
    std::uint32_t offset = headerSize + entrySize * std::uint32_t(pictures.size());
    for (const Bytes &png : pictures) {
        // 256 is written as 0, as the byte holds no more.
        out.push_back(std::uint8_t(pngSide(png, 16)));
        out.push_back(std::uint8_t(pngSide(png, 20)));
        out.push_back(0); // no palette
        out.push_back(0); // reserved
        put16(out, 1);    // colour planes
        put16(out, 32);   // bits per pixel
        put32(out, std::uint32_t(png.size()));
        put32(out, offset);
        offset += std::uint32_t(png.size());
    }
    for (const Bytes &png : pictures)
        out.insert(out.end(), png.begin(), png.end());

    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char *>(out.data()), std::streamsize(out.size()));
    return file.good() ? 0 : 1;
}
