// The engine's small math helpers: rounding up to a power of two, powers that every machine
// computes to the same bits, and the table of sines in whole degrees that start-up fills once
// before anything reads it.
//
// The table feeds the simulation where angles matter, so it is built by
// one fixed rule: sin(i * 3.1415927f * 0.0055555557f) with both constants in single
// precision, the product and the sine in double, stored as float.
#pragma once

#include <cstdint>

// The smallest power of two not below n; 1 for n below 2. Above 2^31 there is none in 32
// bits, and the answer is 0.
std::uint32_t NextPowerOfTwo(std::uint32_t n);

// 0.5 to the power x within a few units in the last place: 0 once the result lies below the
// smallest double, infinity once it lies above the largest, exact for whole x. Built from the basic operations of IEEE arithmetic alone, in
// a fixed order, so that the simulation gets the same bits on every machine, which the C
// library's pow does not promise.
double HalfToThePower(double x);
// The base multiplied by itself n times, left to right; 1 for n <= 0.
double RaiseToInteger(double fBase, int n);

constexpr int SINE_TABLE_SIZE = 450;

// Entry i is the sine of i degrees; the 90 entries past 359 let cos(d) be read as entry
// d + 90. Callers reduce their angle to 0..359 first.
extern float SineTable[SINE_TABLE_SIZE];

// Fills SineTable; start-up calls it once, before anything reads the table.
void FillSineTable();
