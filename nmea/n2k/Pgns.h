#pragma once

#include "CanFrame.h"
#include "ComputedWind.h"
#include "Readings.h"

#include <cstdint>
#include <vector>

// The parameter groups read and written.
inline constexpr std::uint32_t kWindDataPgn = 130306;

// Reads a frame of a parameter group this program knows: kUsed with its reading, or the
// reason there is none; kUnknownFrame for any other group, or for a wind referenced to north.
LineVerdict DecodeFrame(const SCanFrame& frame, Reading& reading);

// Whether the frame is the instruments' own true wind: wind data referenced otherwise than to
// the apparent wind.
bool IsTrueWindFrame(const SCanFrame& frame);

// The true wind as wind data from source, all with the sequence number given: referenced to
// the boat (its speed, and the angle clockwise from the bow unless in a calm), and when the
// ground wind is known, referenced to the ground and true north (its speed and direction).
std::vector<SCanFrame> TrueWindFrames(
    const SComputedWind& computed, unsigned sequence, unsigned source);
