#pragma once

namespace runtime
{

// Source of single-precision values r with 0 <= r < 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

} // namespace runtime
