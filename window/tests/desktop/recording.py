# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The test sound server's monitor, recorded by parec while a check runs."""

import os
import signal
import subprocess
import threading
import time

import numpy as np

from atspi_support import Failure

RATE = 48000
# Below this a sample is silence.
QUIET = 0.003


def sound_after(samples, start):
    """The first and last sample louder than the noise floor after start."""
    loud = np.nonzero(np.abs(samples[start:]) > QUIET)[0]
    if len(loud) == 0:
        return None, None
    return start + loud[0], start + loud[-1]


class Recording:
    """The sink's monitor, recorded from before the program starts; the wall
    time of its first sample is found from how it grows."""

    def __init__(self, folder, channels=1):
        self.path = os.path.join(folder, "monitor.raw")
        self.channels = channels
        self.output = open(self.path, "wb")
        self.process = subprocess.Popen(["parec", "--device=vlnoplet.monitor", "--format=s16le", "--rate=48000",
                                         "--channels=%d" % channels, "--latency-msec=5"], stdout=self.output)
        self.origin = None
        self.running = True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        while self.running:
            size = os.path.getsize(self.path)
            if size > 0:
                # Bytes arrive after they were played, never before: the
                # earliest estimate is the nearest.
                estimate = time.time() - size / (2.0 * self.channels * RATE)
                self.origin = estimate if self.origin is None else min(self.origin, estimate)
            time.sleep(0.003)

    def wait_started(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if self.origin is not None and os.path.getsize(self.path) > RATE * self.channels:
                return
            time.sleep(0.05)
        raise Failure("parec recorded nothing within 10 s")

    def samples(self):
        """The samples, full scale 1: one row a channel when there are two."""
        self.output.flush()
        samples = np.fromfile(self.path, dtype="<i2").astype(float) / 32768
        if self.channels == 1:
            return samples
        frames = len(samples) // self.channels
        return samples[:frames * self.channels].reshape(frames, self.channels).T

    def index(self, wall):
        return int((wall - self.origin) * RATE)

    def stop(self):
        self.running = False
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(5)
