// Deterministic noise for surfaces and shapes. Every value is a pure
// function of its arguments and a seed, so the pictures come out the same on
// every run; nothing here draws from a global random generator.
#pragma once

#include <cstdint>

// A pseudo-random value in [0, 1) for the integer point (x, y).
double hashUnit(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1) with one random value per integer lattice
// point, repeating every `period` units along x and along y.
double periodicNoise(double x, double y, int period, std::uint32_t seed);

// Sum of `octaves` layers of periodicNoise, each of twice the frequency and
// half the weight of the one before, scaled back into [0, 1). It repeats
// every `period` units like its first layer.
double fractalNoise(double x, double y, int period, int octaves, std::uint32_t seed);
