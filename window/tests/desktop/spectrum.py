# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the sound checks measure in a recording's spectrum."""

import numpy as np


def peak_near(spectrum, freqs, low, high):
    """The frequency of the strongest peak between low and high."""
    band = np.nonzero((freqs >= low) & (freqs <= high))[0]
    top = band[np.argmax(spectrum[band])]
    # A parabola through the top three bins.
    a, b, c = np.log(spectrum[top - 1:top + 2] + 1e-12)
    shift = 0.5 * (a - c) / (a - 2 * b + c)
    return freqs[top] + shift * (freqs[1] - freqs[0])
