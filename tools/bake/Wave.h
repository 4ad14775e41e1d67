#pragma once

#include "Text.h"

namespace lumo::bake {

// Sound as samples, with its channels interleaved.
struct Wave {
    static constexpr int rate = 48000;

    int channels = 1;
    std::vector<float> samples;

    // What sox makes of an `input` (a file, or -n for nothing) and a chain of effects.
    static Wave fromSox(const std::string& input, const Words& effects, int channels = 1);

    double seconds() const { return double(samples.size()) / channels / rate; }
    // Brings the RMS of its audible stretches to `decibels`, as far as its peaks allow.
    void level(double decibels);
    void trimStart();
    void trimEnd();
    void add(const Wave& other, double at);
    // Two ways to make a seamless loop: a steady sound fades its end into its start, and a tune lets what rings on
    // after its last bar sound over its first.
    void crossFade();
    void foldAt(double time);
    std::string opus(int kilobitsPerSecond) const;

private:
    size_t sampleAt(double time) const;
    float peak() const;
};

}  // namespace lumo::bake
