#include "sound/midi.h"

#include <algorithm>
#include <map>

namespace nursery::bake {
namespace {

/// Reads a MIDI file's numbers; throws at its end.
struct Reader {
    std::string_view bytes;
    size_t at = 0;

    long fixed(long length) {
        long value = 0;
        while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at++));
        return value;
    }

    long variable() {
        long value = 0;
        for (long byte = 0x80; byte & 0x80;) {
            byte = fixed(1);
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    }
};

/// Returns the track's last tick, and notes its tempos in microseconds to the beat.
long readTrack(Reader& in, std::map<long, long>& tempos) {
    in.at += 4;
    const long length = in.fixed(4);
    long tick = 0;
    for (const size_t end = in.at + length; in.at < end;) {
        tick += in.variable();
        const long status = in.fixed(1);
        if (status == 0xff) {
            const long type = in.fixed(1);
            const long size = in.variable();
            if (type == 0x51) tempos[tick] = Reader(in).fixed(size);
            in.at += size;
        } else {
            in.at += (status & 0xe0) == 0xc0 ? 1 : 2;
        }
    }
    return tick;
}

} // namespace

double writtenSeconds(std::string_view midi) {
    Reader in{midi, 10};
    const long tracks = in.fixed(2);
    const long beat = in.fixed(2);
    std::map<long, long> tempos{{0, 500000}};
    long end = 0;
    for (long track = 0; track < tracks; ++track) end = std::max(end, readTrack(in, tempos));
    // abc2midi ends each track a few ticks after its last note.
    end = (end + beat / 16) / (beat / 4) * (beat / 4);

    double seconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const long start = std::min(end, tempo->first);
        seconds += static_cast<double>((end - start) * tempo->second) / beat / 1e6;
        end = start;
    }
    return seconds;
}

} // namespace nursery::bake
