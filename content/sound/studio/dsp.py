"""Arithmetic on arrays of samples: one column for mono, two for stereo."""

import zlib

import numpy as np

RATE = 44100

# The two biquads of ITU-R BS.1770, which are given for 48 kHz.
K_WEIGHTING = [([1.53512485958697, -2.69169618940638, 1.19839281085285], [1, -1.69065929318241, 0.73248077421585]),
               ([1, -2, 1], [1, -1.99004745483398, 0.99007225036621])]


def frames(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def chance(*seed):
    """Random numbers that are the same in every build."""
    return np.random.default_rng(zlib.crc32(repr(seed).encode()))


def curve(points, count):
    """`count` values along a number, or along several that are spaced evenly."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def glide(hertz, count):
    return np.exp(curve(np.log(hertz), count))


def faded(samples, rise, fall):
    place = np.arange(len(samples))
    ramp = np.minimum(place / max(frames(rise), 1), place[::-1] / max(frames(fall), 1))
    return samples * np.sin(np.minimum(ramp, 1) * np.pi / 2)[:, None] ** 2


def mixed(placed):
    """The sum of (second, samples) pairs."""
    length = max(frames(start) + len(samples) for start, samples in placed)
    total = np.zeros((length, max(samples.shape[1] for _, samples in placed)))
    for start, samples in placed:
        total[frames(start):frames(start) + len(samples)] += samples
    return total


def folded(samples, seconds):
    """One turn of a loop: what rings on past its end is heard at its start."""
    length = frames(seconds)
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def convolved(samples, response):
    """Overlap-add, since transforms of a whole tune are slow."""
    size = 1 << (2 * len(response)).bit_length()
    step = size - len(response)
    spectrum = np.fft.rfft(response, size, axis=0)
    total = np.zeros((len(samples) + size, max(samples.shape[1], response.shape[1])))
    for start in range(0, len(samples), step):
        block = np.fft.rfft(samples[start:start + step], size, axis=0)
        total[start:start + size] += np.fft.irfft(block * spectrum, size, axis=0)
    return total[:len(samples) + len(response)]


def room(seconds, channels):
    """The echo of a soft room, with unit energy."""
    time = times(seconds)[:, None]
    noise = chance("room").standard_normal((len(time), channels))
    dull = convolved(noise, np.hanning(9)[:, None])[:len(time)]
    echo = dull * gain(-60 * time / seconds) * (time > 0.015)
    return echo / np.sqrt((echo ** 2).sum(axis=0))


def _block_powers(samples):
    """The weighted power of each 400 ms. Mono counts twice, as it comes from both speakers."""
    delay = np.exp(-2j * np.pi * np.fft.rfftfreq(2048, 1 / RATE) / 48000)
    weights = np.prod([np.polyval(b[::-1], delay) / np.polyval(a[::-1], delay) for b, a in K_WEIGHTING], axis=0)
    power = 2 * (convolved(samples, np.fft.irfft(weights)[:, None]) ** 2).mean(axis=1)
    block = frames(0.4)
    energy = np.cumsum(np.pad(power, (1, max(block - len(power), 0))))
    return (energy[block:] - energy[:-block])[::frames(0.1)] / block


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(samples):
    """Integrated loudness in LUFS."""
    powers = _block_powers(samples)
    return _lufs(powers[powers > powers.mean() / 10].mean())


def loudest_moment(samples):
    """The highest momentary loudness in LUFS, which says more of a short sound."""
    return _lufs(_block_powers(samples).max())


def true_peak(samples):
    """The highest level in dB, between the samples too."""
    taps = np.arange(-12, 13)
    between = [np.sinc(taps + offset) * np.hanning(len(taps)) for offset in (0, 0.25, 0.5, 0.75)]
    return 20 * np.log10(max(np.abs(np.convolve(channel, kernel)).max() for channel in samples.T for kernel in between))
