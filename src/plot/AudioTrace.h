// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunReadings.h"

#include <vector>

namespace tavrolin {

// A curve as sound: a tone whose pitch follows one gas's concentration over
// the steps the plot shows, and a click at each hour mark, so that a student
// who cannot see the plot hears it rise, fall and settle.
struct ToneSetting {
    int SampleRate = 44100;
    double Seconds = 5.0;  // for every twenty hours; a shorter run takes its share
    double LowHz = 220.0;  // at 0 mol/L
    double HighHz = 880.0; // at the highest concentration any gas reaches
    double Loudness = 0.25;
};

// Mono samples in [-1, 1] for species 0 (H2), 1 (I2) or 2 (HI). The pitch
// goes up by octaves in proportion to the concentration, so equal steps of
// concentration sound as equal steps of pitch; the scale is shared by the
// three gases, so a gas with less sounds lower.
std::vector<float> ToneSamples(const RunReadings& readings, int species,
                               const ToneSetting& setting = {});

// The pitch for a concentration on a scale up to highest.
double TonePitch(double concentration, double highest, const ToneSetting& setting);

} // namespace tavrolin
