// The start-up chime: a rising major arpeggio of soft bell tones, written as
// an uncompressed AIFF file (16-bit, mono, 22050 Hz).
#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <vector>

#include "Art.h"

namespace artgen {

namespace {

// At 22050 frames a second, two seconds gives 44100 frames, so the sample data written below is
// 88200 bytes.
constexpr int sampleRate = 22050;
constexpr double seconds = 2.0;

// Writes the high byte first; every multi-byte number in the AIFF header and sample data is
// big-endian.
void putU16(QByteArray& out, quint16 v) {
  out.append(char(v >> 8)).append(char(v & 0xff));
}

void putU32(QByteArray& out, quint32 v) {
  putU16(out, quint16(v >> 16));
  putU16(out, quint16(v & 0xffff));
}

// The 80-bit IEEE extended number that AIFF uses for its sample rate.
void putExtended(QByteArray& out, quint32 value) {
  // The value is first placed in the top 32 bits of the 64-bit mantissa, so it starts with
  // exponent bias 16383 plus 31, and each left shift that brings its top bit to bit 63 takes one
  // off. For example, 22050 has its top bit at bit 14 and needs 17 shifts, which leaves exponent
  // 16383 + 14.
  int exponent = 16383 + 31;
  quint64 mantissa = quint64(value) << 32;
  while (!(mantissa & (quint64(1) << 63))) {
    mantissa <<= 1;
    --exponent;
  }
  putU16(out, quint16(exponent));
  putU32(out, quint32(mantissa >> 32));
  putU32(out, quint32(mantissa & 0xffffffffu));
}

std::vector<double> chime() {
  const int frames = int(sampleRate * seconds);
  std::vector<double> s(frames, 0.0);
  const double notes[] = {659.26, 830.61, 987.77, 1318.51};  // E, G sharp, B, E
  const struct { double ratio, gain; } partials[] = {{1.0, 1.0}, {2.0, 0.35}, {3.01, 0.12}, {4.2, 0.05}};
  for (int n = 0; n < 4; ++n) {
    // Each note starts 0.13 s after the one before, at frames 0, 2866, 5733 and 8599, and rings to
    // the end.
    const int start = int(sampleRate * 0.13 * n);
    for (int i = start; i < frames; ++i) {
      const double t = double(i - start) / sampleRate;
      // The tone ramps linearly from silence over the first 6 ms of each note.
      const double attack = std::min(1.0, t / 0.006);
      double v = 0;
      for (const auto& part : partials)
        v += part.gain * std::sin(2 * M_PI * notes[n] * part.ratio * t) *
             std::exp(-t * (1.6 + 1.2 * part.ratio));
      s[i] += attack * v;
    }
  }
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::fabs(v));
  // The sum is scaled so its loudest sample is 0.7. The last fifth of a second (4410 frames) fades
  // linearly to exactly zero on the final frame.
  const int fade = sampleRate / 5;
  for (int i = 0; i < frames; ++i) {
    const double tail = i >= frames - fade ? double(frames - 1 - i) / fade : 1.0;
    s[i] = s[i] / peak * 0.7 * tail;
  }
  return s;
}

}  // namespace

bool writeChime(const QString& path) {
  const std::vector<double> samples = chime();
  const quint32 frames = quint32(samples.size());
  const quint32 dataBytes = frames * 2;
  QByteArray out;
  out.append("FORM");
  // The FORM size counts the "AIFF" tag, the COMM chunk (8 header bytes plus an 18-byte body) and
  // the SSND chunk (8 header bytes, 8 for offset and block size, then the samples).
  putU32(out, 4 + (8 + 18) + (8 + 8 + dataBytes));
  out.append("AIFF");
  out.append("COMM");
  putU32(out, 18);
  putU16(out, 1);   // channels
  putU32(out, frames);
  putU16(out, 16);  // bits per sample
  putExtended(out, sampleRate);
  out.append("SSND");
  putU32(out, 8 + dataBytes);
  putU32(out, 0);  // offset
  putU32(out, 0);  // block size
  // Samples lie within plus or minus 0.7, so they scale to at most 22937 in size and fit 16 bits.
  // The unsigned cast keeps the two's-complement bit pattern.
  for (double v : samples) putU16(out, quint16(qint16(std::lround(v * 32767))));
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}

}  // namespace artgen
